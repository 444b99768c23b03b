#pragma once

#include "platform/base/asset.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace brinko {

class Image;
class Sprite;

/// A hand that comes up from the bottom edge and shows where to touch: it taps or peels at its
/// target, or drags from a first target to the final one until it is hidden.
class UIHandMove final : public Component {
 public:
  enum class DISPLAY_INITIAL { BOTTOM_RIGHT, BOTTOM_LEFT, BOTTOM_MIDLE };
  enum class MODE_INTERACTION { PEELING, TOUCH, DRAG };

  DISPLAY_INITIAL enterFrom = DISPLAY_INITIAL::BOTTOM_MIDLE;
  MODE_INTERACTION interaction = MODE_INTERACTION::TOUCH;
  Ref<Object> finalTargetHand;
  Ref<Object> firstTargetHand;
  Ref<Object> targetInUI;
  /// Where the hand rests from the middle of the final target, in its parent's units: beside it,
  /// with the fingertip on its rim, where the hand would hide what it points at.
  Vec2 restBeside{0};
  Ref<Object> handToMove;
  Ref<Image> handImage;
  Asset<Sprite> handNormalImage;
  Asset<Sprite> handTouchImage;
  float width = 0;
  float height = 0;
  float sizeHand = 0;
  Vec3 lastPosition{0};
  float currentSpeed = 0;
  float speedNormal = 900;
  float speedDrag = 800;
  float step = 0;
  bool movingHand = false;
  bool movingHandFirstTarget = false;
  bool notMore = false;
  bool readyCallHideHand = false;
  bool showOnlyFirstTime = false;
  bool showed = false;
  /// The animator's two states, kept here: the hand presses while either is set.
  bool peeling = false;
  bool touch = false;

  void Start() override;
  void Update() override;

  void ResizeHand();
  void SetInitialPosition();
  Task ShowHandHint(int seconds);
  Task ShowHandHintDrag(int seconds);
  void MoveHandToTarget();
  void MoveHandToFirstTarget();
  void HideHand();
  Task HideHindInTime(float seconds);
  void EnableAgainHint() { showed = false; }
  void ResetHand();
  void RunAnimPeeling(bool on) { peeling = on; }
  void RunAnimTouch(bool on) { touch = on; }

 private:
  /// Moves towards the target by at most this frame's step; true once it has not moved since the
  /// last test.
  bool Glide(const Object& target, float speed, Vec2 beside = Vec2(0));
  Task DragRepeat();
  Task DoHideHand();

  float pressClock = 0;
};

}  // namespace brinko
