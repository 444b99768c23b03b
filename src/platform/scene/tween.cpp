/*
 * Moves values over time. `Drive` adds a state to the `Tweens` service, and `Animate` advances
 * each running one, then drops those that have ended or lost their object. A `Tween` holds its
 * state weakly, so changing one that is gone does nothing.
 */
#include "platform/scene/tween.h"

#include "platform/scene/easing.h"
#include "platform/scene/guarded.h"
#include "platform/scene/signal.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace brinko {

struct detail::TweenState {
  // `Drive` fills the first three fields by position, so their order matters.
  Ref<Object> object;
  float seconds = 0;
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  Ease ease = Ease::Linear;
  /// Negative while the delay lasts.
  double elapsed = 0;
  /// How often the way is covered, in either direction; negative for ever.
  int legs = 1;
  bool pingPong = false;
  bool unscaled = false;
  bool paused = false;
  bool ended = false;
  Signal<> completed;

  bool IsRunning() const { return !ended && object; }
};

namespace {

using detail::TweenState;

constexpr double kTolerance = 1e-5;

void Advance(TweenState& tween) {
  tween.elapsed += tween.unscaled ? Time::kFrame : Time::Delta();
  if (tween.elapsed < 0) return;
  // The start is put off until the delay is over, so `begin` sees the object as it is then.
  if (!tween.apply) tween.apply = tween.begin();

  // The lower bound keeps a tween of zero seconds from dividing by zero.
  const double length = std::max<double>(tween.seconds, kTolerance);
  // With 0.5 seconds and `PingPong(1)` there are two legs. At 0.6 the leg is 1 and the share 0.2,
  // applied as 0.8. At 1.0 it is finished: the leg stays 1 with share 1, applied as 0, so the
  // value ends exactly where it began.
  const bool finished = tween.legs >= 0 && tween.elapsed + kTolerance >= length * tween.legs;
  const auto leg = finished ? tween.legs - 1 : static_cast<int64_t>(tween.elapsed / length);
  const float share = finished ? 1 : static_cast<float>(tween.elapsed / length - leg);
  tween.apply(Eased(tween.ease, tween.pingPong && leg % 2 == 1 ? 1 - share : share));
  // If `apply` cancelled the tween, `ended` is already true and nothing is emitted. Otherwise it
  // is set first, so listeners see the tween as no longer running.
  if (finished && !std::exchange(tween.ended, true)) tween.completed.Emit();
}

class Tweens final : public Service {
 public:
  std::vector<std::shared_ptr<TweenState>> all;

  void Animate() override {
    // Tweens added during the loop wait for the next call. The list may grow meanwhile, but each
    // state stays in place behind its pointer.
    for (size_t index = 0, count = all.size(); index < count; ++index) {
      TweenState& tween = *all[index];
      if (!tween.IsRunning() || tween.paused) continue;
      try {
        Advance(tween);
      } catch (const std::exception& error) {
        ReportException(typeid(Tween), error);
        // A tween that throws ends without emitting `completed`.
        tween.ended = true;
      }
    }
    std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
  }
};

}  // namespace

Tween Tween::Drive(Ref<Object> object, float seconds, std::function<Apply()> begin) {
  Tween tween;
  // Dereferencing an absent handle throws here, before a tween is added.
  tween.state = World::Get<Tweens>().all.emplace_back(
      std::make_shared<TweenState>(*object, seconds, std::move(begin)));
  return tween;
}

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto tween = state.lock()) change(*tween);
  return *this;
}

Tween Tween::Easing(Ease ease) const {
  return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  // This overwrites the elapsed time, so on a tween under way it goes back to before the first
  // leg.
  return With([&](TweenState& tween) { tween.elapsed = -seconds; });
}

Tween Tween::Loop(int count) const {
  return With([&](TweenState& tween) { tween.legs = count; });
}

Tween Tween::PingPong(int count) const {
  // There and back are two legs, so a count of 3 gives 6, and a negative count still means for
  // ever.
  return Loop(count * 2).With([](TweenState& tween) { tween.pingPong = true; });
}

Tween Tween::IgnoreTimeScale() const {
  return With([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::Then(Referable& owner, std::function<void()> action) const {
  return With([&](TweenState& tween) { tween.completed.Connect(owner, std::move(action)); });
}

bool Tween::IsRunning() const {
  const auto tween = state.lock();
  return tween && tween->IsRunning();
}

void Tween::Cancel() const {
  With([](TweenState& tween) { tween.ended = true; });
}

void Tween::SetPaused(bool paused) const {
  With([&](TweenState& tween) { tween.paused = paused; });
}

Wait Tween::operator co_await() const {
  // Cancelling the tween or destroying its object also ends this wait.
  return Until([tween = *this] { return !tween.IsRunning(); });
}

bool Tween::IsTweening(Ref<Object> object) {
  return std::ranges::any_of(World::Get<Tweens>().all, [&](const auto& tween) {
    return tween->IsRunning() && tween->object == object;
  });
}

void Tween::Cancel(Ref<Object> object) {
  for (const auto& tween : World::Get<Tweens>().all) {
    // Only marked, not erased, so this may be called while `Animate` walks the list.
    if (tween->object == object) tween->ended = true;
  }
}

void Tween::SetPaused(Ref<Object> object, bool paused) {
  for (const auto& tween : World::Get<Tweens>().all) {
    if (tween->object == object) tween->paused = paused;
  }
}

void Tween::CancelAll() {
  for (const auto& tween : World::Get<Tweens>().all) {
    tween->ended = true;
  }
}

void Tween::SetAllPaused(bool paused) {
  for (const auto& tween : World::Get<Tweens>().all) {
    tween->paused = paused;
  }
}

}  // namespace brinko
