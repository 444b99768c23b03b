#pragma once

#include "challenges/kit/turn_game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "games/grammar/body/boy_view.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::body {

struct FaceWord {
  int level;
  std::string id;
  /// How far from its middle a touch counts, in the model's units.
  Vec2 reach;
};

/// The child touches the part of the boy's face that is named.
class Challenge_LIN_VIS_Face_Parts_1 final : public kit::TurnGame, public PointerDownHandler {
 public:
  Ref<BoyView> boy;
  Ref<Object> plate;
  Ref<Image> partIndicator;
  Ref<UIParticleSystemFX> uiParticleSystemFX;
  std::string currentWord;

  /// The model's object for a part; of a pair, one of the two.
  Object& FacePart(std::string_view id) const;

  /// The part that a touch there is for, the nearest by its reach.
  Ref<Object> FacePartAt(Vec2 pixel) const;
  void OnPointerDown(const PointerEvent& event) override;
  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  Task RequestFacePartCR(float delay);
  void CheckFacePart(Object& facePart);

  Ref<Object> faceParts;
  Ref<Object> touchedFacePart;
  /// Those of the level that are still to be asked.
  std::vector<std::string> currentWords;
  int colorIndex = 0;
};

std::span<const FaceWord> FaceWords();

}  // namespace brinko::body
