#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "games/grammar/body/boy_view.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace brinko::body {

struct BodyPart {
  int level;
  std::string id;
  /// Its label's side of the boy (-1 or 1), and its height as a share of his.
  float side;
  float height;
};

/// The child drags the names of body parts onto the labels that point at them.
class Challenge_LIN_VIS_Body_Parts_1 final : public kit::TurnGame {
 public:
  Ref<BoyView> boy;
  /// These two have a child for each part, named by its id.
  Ref<Object> lines;
  Ref<Object> bodyPartsUI;
  Ref<kit::Dealer> pills;
  Ref<Object> zoomParent;
  Ref<BoyView> zoom;

  void PlayBodyPartAudio(const std::string& id);
  void OnDrop(kit::Piece& pill, Object& label);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void ShowPair(const std::string& id);
  void CompletePair(Object& label);
  Task OnDropCorrectCR(std::string id);

  TaskHandle closeUp;
};

std::span<const BodyPart> Parts();

}  // namespace brinko::body
