#include <thread>

#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/video/camera_feed.h"
#include "platform/video/video_player.h"
#include "tests/platform/render/pixels.h"
#include "tests/support/heap_held.h"
#include "tests/support/temp_folder.h"

namespace brinko {
namespace {

/// A second long: red and then green, under blue.
std::string Movie() {
  const std::vector frames{TwoTone(kRed, kBlue)->EncodeJpeg(),
                           TwoTone(kGreen, kBlue)->EncodeJpeg()};
  return VideoClip::Encode(16, 16, 2, frames);
}

TEST(VideoPlayer, FollowsTheGameClockAndKeepsItsLastFrame) {
  World world;
  auto& player = Object::Create("Video").Add<VideoPlayer>();
  player.clip = VideoClip::Decode(Movie());
  player.Play();
  world.StepSeconds(0.4f);
  EXPECT_THAT(player.GetTexture()->GetPixel(8, 1), Shows(kRed, 0.1f));
  world.StepSeconds(0.5f);
  EXPECT_TRUE(player.IsPlaying());
  world.StepSeconds(0.2f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THAT(player.GetTexture()->GetPixel(8, 1), Shows(kGreen, 0.1f));
}

TEST(VideoClip, ACutFileIsAbsent) {
  const std::string file = Movie();
  for (size_t size = 0; size < file.size(); size += 7)
    EXPECT_FALSE(VideoClip::Decode(file.substr(0, size))) << size;
}

TEST(CameraFeed, GivesAPictureOnlyWhileStarted) {
  World world;
  const TempFolder folder;
  WriteFile(folder / "desk.png", TwoTone(kRed, kBlue)->EncodePng());
  auto& feed = World::Get<CameraFeed>();
  ASSERT_TRUE(feed.SetSource(folder / "desk.png"));
  EXPECT_FALSE(feed.Latest());

  feed.Start();
  const auto first = feed.Latest();
  EXPECT_EQ(feed.Picture()->GetPixel(0, 0), kRed);
  feed.SetPicture(TwoTone(kGreen, kBlue));
  EXPECT_EQ(feed.Picture()->GetPixel(0, 0), kGreen);
  EXPECT_GT(feed.Latest()->number, first->number);

  EXPECT_FALSE(feed.SetSource(folder / "absent.avi"));
  EXPECT_FALSE(feed.Picture());
}

TEST(CameraFeed, LoopsAVideoFileThroughTheCaptureModule) {
  World world;
  const TempFolder folder;
  WriteFile(folder / "desk.avi", Movie());
  auto& feed = World::Get<CameraFeed>();
  ASSERT_TRUE(feed.SetSource(folder / "desk.avi"));
  feed.Start();
  const auto hasLooped = [&] { return feed.Latest() && feed.Latest()->number > 2; };
  for (int tries = 0; tries < 3000 && !hasLooped(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(hasLooped());
  EXPECT_THAT(feed.Picture()->GetPixel(8, 14), Shows(kBlue, 0.15f));
}

TEST(CameraFeed, HoldsNoMoreAfterAVideoFileHasLoopedAThousandTimesThanAfterAFew) {
  if (!HeapIsCounted()) GTEST_SKIP() << "the heap does not count what it holds here";
  World world;
  const TempFolder folder;
  // Two frames at 500 a second, as a camera's film that a device plays for hours starts again.
  const std::vector frames{TwoTone(kRed, kBlue)->EncodeJpeg(),
                           TwoTone(kGreen, kBlue)->EncodeJpeg()};
  WriteFile(folder / "desk.avi", VideoClip::Encode(16, 16, 500, frames));
  auto& feed = World::Get<CameraFeed>();
  ASSERT_TRUE(feed.SetSource(folder / "desk.avi"));
  feed.Start();
  const auto until = [&](int64_t number) {
    for (int tries = 0; tries < 6000 && !(feed.Latest() && feed.Latest()->number > number); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return feed.Latest() && feed.Latest()->number > number;
  };
  ASSERT_TRUE(until(200));
  const size_t held = HeldBytes();
  ASSERT_TRUE(until(2200));
  EXPECT_LT(HeldBytes(), held + (256 << 10)) << HeldBytes() - held;
}

TEST(CameraFeed, DrawsItsPictureFromTheFrameItHoldsWithoutACopyOfItsOwn) {
  // A still picture stays for as long as the camera looks at it: a copy of its own, beside the
  // frame that the tracker reads and the GPU's, held a screen's worth of memory for nothing.
  World world;
  auto& feed = World::Get<CameraFeed>();
  feed.SetPicture(TwoTone(kRed, kBlue));
  feed.Start();
  const Asset<Texture> picture = feed.Picture();
  EXPECT_EQ(picture->Pixels().data(), feed.Latest()->pixels.data());
  // Changed, it changes a copy, never the frame that the tracker may be reading.
  const uint64_t stamp = picture->Stamp();
  picture->SetPixel(0, 0, kGreen);
  EXPECT_EQ(picture->GetPixel(0, 0), kGreen);
  EXPECT_EQ(feed.Latest()->pixels.front(), Pixel::From(kRed));
  EXPECT_NE(picture->Stamp(), stamp);
  // A new picture is shown from its own frame.
  feed.SetPicture(TwoTone(kGreen, kBlue));
  EXPECT_EQ(feed.Picture()->Pixels().data(), feed.Latest()->pixels.data());
  EXPECT_EQ(feed.Picture()->GetPixel(0, 0), kGreen);
}

}  // namespace
}  // namespace brinko
