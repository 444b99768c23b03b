#pragma once

#include "challenges/widgets/helpers/callback.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"
#include "platform/scene/signal.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// A piece on an overlay canvas whose target is a tagged graphic under the finger at the release.
class DragUI final : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public DragHandler {
 public:
  /// Free for the game to use.
  std::string id;
  bool haveAnIndex = false;
  int index = 0;

  bool returnToInitialPosOnDrop = false;
  /// In the world; taken at the first frame, unless it is forced.
  Vec3 initialPosition{0};
  bool forcedInitialPosition = false;
  bool dropOnTarget = false;
  std::string targetTag;
  /// Makes every tagged target a wrong one, but that of this name.
  bool validateGameObjectName = false;
  std::string gameObjectName;

  Callback<DragUI&> actionOnPointerDown;
  Callback<DragUI&> actionOnDrag;
  Callback<DragUI&> actionDroppedOnTarget;
  Callback<DragUI&> actionDroppedOnWrongTarget;
  /// After those two.
  Callback<DragUI&> actionOnPointerUp;

  /// The piece's spoken name. Soon after a press it goes to `nameDue`, for a game to play.
  Asset<AudioClip> audioClip;
  float delayToPlayOptionNameClip = 0.25f;
  static inline Signal<Asset<AudioClip>> nameDue;

  /// Of the last release, in pixels.
  Vec2 lastPosition{0};
  /// The last tagged target that this piece was dropped on, and the name of that of any piece.
  Ref<Object> targetDropped;
  static inline std::string optionDragUsed;

  /// Does nothing before the first frame.
  void ResetPosition();
  void SetInitialPosition(Vec2 position) { initialPosition = Vec3(position, 0); }
  /// What lies where it was last dragged to, topmost first.
  std::vector<Ref<Object>> GetRaycastResults() const;

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool FindTarget();

  Uncopied<bool> started;
  Vec2 dragPosition{0};
};

/// Makes a piece of any graphic: it sounds, looks for that tag, and goes back when it finds none.
DragUI& MakeDragUI(Object& piece, std::string targetTag);

}  // namespace brinko
