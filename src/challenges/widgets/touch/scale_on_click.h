#pragma once

#include "challenges/widgets/helpers/callback.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// Grows a flat thing while it is pressed, as a UI element or by its collider.
class ScaleOnClick final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PressHandler {
 public:
  std::string id;
  Vec2 initialScaleSize{1};
  Vec2 scaleSize{1.2f};
  float duration = 0.25f;
  LERP_TYPE scaleType = LERP_TYPE::EASE_OUT;

  Callback<ScaleOnClick&> actionOnPointerDown;
  Callback<ScaleOnClick&> actionOnPointerUp;
  /// Only for a collider.
  Callback<ScaleOnClick&> actionOnPointerClick;

  /// Shrinks it to nothing, for good.
  void ScaleZero();

  void OnPress() override;
  void OnRelease() override;
  void OnPressClick() override { actionOnPointerClick(*this); }
  void OnPointerDown(const PointerEvent&) override { OnPress(); }
  void OnPointerUp(const PointerEvent&) override { OnRelease(); }

 private:
  void Scale(Vec2 from, Vec2 to, LERP_TYPE curve);

  bool scaleZero = false;
  TaskHandle scaleCtrl;
};

}  // namespace brinko
