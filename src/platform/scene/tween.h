#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace brinko {

enum class Ease;

namespace detail {
struct TweenState;
}

/// A handle to a change over time. A tween belongs to the object it moves: it goes on while that is
/// inactive and ends when that is destroyed. It reads its starting value when its delay is over.
///
///     Tween::Scale(card, Vec3(1.1f), 0.2f).Easing(Ease::OutBack).PingPong(1);
///     co_await Tween::Move(card, target, 0.5f);
class Tween final {
 public:
  /// Gets the eased share of the way.
  using Apply = std::function<void(float)>;

  Tween() = default;

  static Tween Move(Ref<Object> object, Vec3 to, float seconds);
  static Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds);
  static Tween MoveAnchored(Ref<Object> object, Vec2 to, float seconds);
  /// These change one axis (0 x, 1 y, 2 z) and leave the others free.
  static Tween MoveAxis(Ref<Object> object, int axis, float to, float seconds);
  static Tween MoveLocalAxis(Ref<Object> object, int axis, float to, float seconds);
  static Tween ScaleAxis(Ref<Object> object, int axis, float to, float seconds);
  /// Along a smooth curve through the points, at an even speed.
  static Tween Spline(Ref<Object> object, std::vector<Vec3> points, float seconds);
  static Tween SplineLocal(Ref<Object> object, std::vector<Vec3> points, float seconds);
  /// To Euler angles, the short way round; an angle of 360 or more is turned in full.
  static Tween Rotate(Ref<Object> object, Vec3 to, float seconds);
  static Tween RotateLocal(Ref<Object> object, Vec3 to, float seconds);
  /// By an angle about one of the object's own axes.
  static Tween Spin(Ref<Object> object, Vec3 axis, float degrees, float seconds);
  static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
  static Tween Resize(Ref<Object> object, Vec2 sizeDelta, float seconds);
  /// Changes nothing: for `Then`.
  static Tween Timer(Ref<Object> object, float seconds);

  /// Hands `set` a number, vector or colour each frame.
  template <class T, class Set>
  static Tween Value(Ref<Object> object, T from, T to, float seconds, Set set) {
    return To(object, [from] { return from; }, to, seconds, std::move(set));
  }
  /// The same, starting from what `get` returns.
  template <class Get, class T, class Set>
  static Tween To(Ref<Object> object, Get get, T to, float seconds, Set set) {
    return Drive(object, seconds, [get, to, set]() -> Apply {
      return [from = T(get()), to, set](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
  }
  /// The general form: `begin` is called once, when the delay is over.
  static Tween Drive(Ref<Object> object, float seconds, std::function<Apply()> begin);

  Tween Easing(Ease ease) const;
  Tween Delay(float seconds) const;
  /// Plays `count` times in all; for ever when negative.
  Tween Loop(int count = -1) const;
  /// Plays there and back `count` times; for ever when negative.
  Tween PingPong(int count = -1) const;
  Tween IgnoreTimeScale() const;
  /// Called when the tween completes, unless it was cancelled or `owner` is gone.
  Tween Then(Referable& owner, std::function<void()> action) const;

  bool IsRunning() const;
  void Cancel() const;
  void SetPaused(bool paused) const;
  Wait operator co_await() const;

  static bool IsTweening(Ref<Object> object);
  static void Cancel(Ref<Object> object);
  static void SetPaused(Ref<Object> object, bool paused);
  static void CancelAll();
  static void SetAllPaused(bool paused);

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<detail::TweenState> state;
};

}  // namespace brinko
