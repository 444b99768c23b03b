#pragma once

#include "platform/base/asset.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"
#include "theme/place.h"

namespace brinko {
class Sprite;
}  // namespace brinko

namespace brinko::theme {

/// Squeezes its object a little while a finger is on it. It takes no pointer events, and works on
/// top of whatever scale a script or tween gives the object.
class PressEffect final : public Component {
 public:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool IsTouched() const;
  void Squeeze(float amount);

  bool held = false;
  float factor = 1;
  Vec3 restScale{1};
};

/// Tilts the object to and fro for half a second, as an answer card does when it is the wrong one,
/// and leaves it at the tilt it had.
Tween Wobble(Object& object);

/// The sign of a wrong answer, the red twin of a right one's check badge: a round red badge with a
/// cross pops up at `place` in `parent`, stays a moment and goes. It takes no touches. A second
/// one on the same parent takes the place of the first.
Object& FlashCross(Object& parent, const Place& place);
/// Its cross, which a faultless play never shows: for a scene to make it ready ahead.
Asset<Sprite> CrossIcon();
/// In the top right corner, where a right answer's check badge shows.
inline constexpr Place kCornerMark{.x = 1, .y = 1, .w = 20, .h = 20, .dx = -6, .dy = -6};
/// A wrong answer that the child touched or dropped: it wobbles, with the cross in its corner.
void MarkWrong(Object& answer);

}  // namespace brinko::theme
