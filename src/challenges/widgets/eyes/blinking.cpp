/*
 * Blinks eyes by scaling them at random intervals. `EyeBlinker` counts down in `Update`, whereas
 * `RandomBlinker2D` keeps one task for the waiting and starts another for each blink.
 */
#include "challenges/widgets/eyes/blinking.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko {

void EyeBlinker::Start() {
  openScales.clear();
  for (const Ref<Object>& eye : eyes) {
    openScales.push_back(eye->LocalScale());
  }
  timeToBlink = Random::Range(blinkTimeRange.x, blinkTimeRange.y);
}

void EyeBlinker::Update() {
  if (blink > 0) {
    blink = std::max(blink - Time::Delta() * blinkSpeed, 0.0f);
    for (int index = 0; index < Count(openScales); ++index) {
      // The factor goes from 1 through 0, when `blink` is 0.5, and back to 1.
      At(eyes, index)->SetLocalScale(openScales[index] * std::abs(2 * blink - 1));
    }
    return;
  }
  timeToBlink -= Time::Delta();
  if (timeToBlink >= 0) return;
  blink = 1;
  timeToBlink = Random::Range(blinkTimeRange.x, blinkTimeRange.y);
}

void RandomBlinker2D::OnEnable() {
  RunInstead(*this, waiting, KeepBlinking());
}

Task RandomBlinker2D::KeepBlinking() {
  // Whoever added it may still be setting its times.
  co_await NextFrame();
  while (true) {
    co_await Seconds(Random::Range(minSecondsToBlink, maxSecondsToBlink));
    // The next wait begins together with this blink, so the intervals count from start to start.
    RunInstead(*this, blinking, Blink());
  }
}

Task RandomBlinker2D::Blink() {
  constexpr std::array kClosedThenOpen{kRight, Vec3(1)};
  for (const Vec3& goal : kClosedThenOpen) {
    co_await OverTime(millisecondsBlinking / 1000, [&](float t) {
      for (const Ref<Object>& eye : eyes) {
        // Mixes from the current scale, not the first one, so the change runs ahead of `t` and
        // reaches the goal at 1.
        eye->SetLocalScale(glm::mix(eye->LocalScale(), goal, t));
      }
    });
  }
}

}  // namespace brinko
