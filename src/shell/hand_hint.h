#pragma once

#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/object.h"

namespace brinko {

class Sprite;

enum class HHMode {
  POINTER,
  /// Taps twice a second.
  CLICK,
  /// Presses for the length of the way.
  DRAG,
  /// Rubs back and forth.
  SCRAP,
};

/// The hand that shows a child which gesture to make. Its fingertip is its position.
class UIHandHint final : public Component {
 public:
  /// From one screen pixel to another in `time` seconds. Without `loop` it then stays invisible.
  void Show(Vec2 from, Vec2 to, HHMode mode, float time, float rotation, bool loop);

  /// The hand's two pictures, for a board that makes them ready before it shows a hint.
  static std::vector<Asset<Sprite>> Pictures();

  void Wake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Pose();
  bool IsPressing(float phase) const;

  Asset<Sprite> spriteNormal;
  Asset<Sprite> spritePressed;
  Vec2 from{0};
  Vec2 to{0};
  HHMode handHintMode = HHMode::POINTER;
  float time = 1;
  bool loop = false;
  float elapsed = 0;
};

namespace UIViewsController {

/// Between two UI elements, on any kind of canvas. The hint lasts until it is hidden or destroyed,
/// or the scene ends. It takes no touches.
Ref<Object> ShowHandHint(Ref<Object> from, Ref<Object> to, float time, float rotate, bool loop,
                         HHMode mode);
/// Between two points of the world, as the main camera sees them.
Ref<Object> ShowHandHint(Vec3 from, Vec3 to, float time, float rotate, bool loop, HHMode mode);
/// Between two screen pixels.
Ref<Object> ShowHandHintOnScreen(Vec2 from, Vec2 to, float time, float rotate, bool loop,
                                 HHMode mode);

/// An absent `hint` stands for whichever one is showing, if any.
void HideHandHint(Ref<Object> hint = {});
void HideHandHint(float delay, Ref<Object> hint = {});

}  // namespace UIViewsController
}  // namespace brinko
