#include <gtest/gtest.h>

#include <thread>

#include "platform/scene/world.h"
#include "platform/tracking/tracker.h"
#include "platform/video/camera_feed.h"
#include "tests/support/heap_held.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"

namespace brinko::drive {
namespace {

constexpr float kSettles = 5;
constexpr float kFirstStretch = 30;
constexpr float kSecondStretch = 60;
constexpr int kMostTries = 4000;
/// Of the heap, in bytes: what a moving picture may leave behind it over a minute.
constexpr size_t kLeeway = 2 << 20;

/// Draws every frame, each over a new picture of the camera's, as the window does while a child
/// moves the device about.
class MovingCamera final {
 public:
  explicit MovingCamera(AppDriver& driver) : driver(driver) {}

  /// What the program holds once that many seconds have gone by in this way.
  size_t HeldAfter(float seconds) {
    FrameMeter meter{.drawing = [this] {
      feed.SetPicture(pictures[++shown % pictures.size()]);
      return true;
    }};
    driver.Meter(&meter);
    driver.Wait(seconds);
    driver.Meter(nullptr);
    // A search under way holds megabytes of its own: it is let finish, as the pictures stand still,
    // and what is to be freed aside is freed.
    for (int tries = 0; tries < kMostTries && !Tracker::Instance().IsSettled(); ++tries) {
      driver.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(Tracker::Instance().IsSettled());
    AsideDone();
    return HeldBytes();
  }

 private:
  AppDriver& driver;
  CameraFeed& feed = World::Get<CameraFeed>();
  const std::vector<Asset<Texture>> pictures = MovingCameraPictures();
  size_t shown = 0;
};

TEST(MovingCamera, TheMainSceneHoldsNoMoreAfterAMinuteAndAHalfOfItThanAfterHalfAMinute) {
  if (!HeapIsCounted()) GTEST_SKIP() << "the heap does not count what it holds here";
  AppDriver driver;
  driver.UntilScene("Main");
  MovingCamera camera(driver);
  camera.HeldAfter(kSettles);
  const size_t first = camera.HeldAfter(kFirstStretch);
  const size_t later = camera.HeldAfter(kSecondStretch);
  EXPECT_LT(later, first + kLeeway) << "grew by " << (later - first) / 1024 << " KB";
}

}  // namespace
}  // namespace brinko::drive
