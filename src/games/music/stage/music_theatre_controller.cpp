/*
 * Slides the curtain to one of two heights, one movement at a time.
 */
#include "games/music/stage/music_theatre_controller.h"

#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr float kLiftSeconds = 3;

}  // namespace

void MusicTheatreController::LiftUpMainCurtain() {
  liftMainCurtain.Stop();
  liftMainCurtain = Run(LiftMainCurtain(liftUpMainCurtainPosition));
}

void MusicTheatreController::LiftDownMainCurtain() {
  liftMainCurtain.Stop();
  liftMainCurtain = Run(LiftMainCurtain(liftDownMainCurtainPosition));
}

Task MusicTheatreController::LiftMainCurtain(float height) {
  const Vec3 start = mainCurtain->Position();
  const Vec3 end(start.x, height, start.z);
  float t = 0;
  // At t = 1 the lerp gives `end` itself, which ends the loop; a curtain already there does not
  // move at all.
  while (glm::distance(mainCurtain->Position(), end) != 0) {
    t = std::min(t + Time::Delta() / kLiftSeconds, 1.0f);
    mainCurtain->SetPosition(Lerp(start, end, t));
    co_await NextFrame();
  }
}

}  // namespace brinko
