/*
 * Tests the tracker inside a running world: a database is written to files, loaded and activated,
 * a staged picture is fed to the camera, and the scene object of the target must appear, move and
 * vanish with it. The fixture records what listeners hear as "+name" for found and "-name" for
 * lost, and NewReports hands over what came since it was last asked. The later tests cover when
 * target data is read from disk, which files are refused, and how the camera background changes
 * hands.
 */
#include "platform/tracking/tracker.h"

#include <gmock/gmock.h>

#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/tracking/tracking_camera.h"
#include "platform/tracking/vision/gray_image.h"
#include "platform/video/camera_feed.h"
#include "platform/video/video_clip.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/tracking/camera_stage.h"
#include "tools/drive/tracking/staging.h"

namespace brinko {
namespace {

using drive::Print;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TrackerTest : public testing::Test {
 protected:
  // The eye gets its components and the tracker its scale before Initialize, and one step lets the
  // start run before a test begins.
  TrackerTest() {
    eye.Add<Camera>();
    eye.Add<TrackingCamera>();
    tracker.worldScale = 50;
    tracker.Initialize();
    driver.Step();
  }
  // Runs after each test of the fixture, so even damaged or missing files must be dealt with
  // without an error being reported.
  ~TrackerTest() override { EXPECT_THAT(driver.Errors(), IsEmpty()); }

  // Every call overwrites the same two files, and the data file is found beside the description.
  // Tests that damage set.dat later rely on these names.
  Tracker::Database Load(const TargetDatabase::Files& files) {
    WriteFile(folder.Path() / "set.xml", files.description);
    WriteFile(folder.Path() / "set.dat", files.data);
    return tracker.Load(folder.Path() / "set.xml");
  }

  Tracker::Database Activate(const TargetDatabase& database) {
    const Tracker::Database loaded = Load(database.Encode());
    EXPECT_TRUE(tracker.Activate(loaded));
    // Listen dereferences what FindTarget returns, so the targets have to be there first.
    for (const TargetModel& target : database.targets)
      Listen(target.name);
    return loaded;
  }

  void Listen(const std::string& name) {
    // The name is captured by value, because the callback outlives this call.
    tracker.FindTarget(name)->Listen(
        eye, [this, name](bool found) { reports.push_back((found ? "+" : "-") + name); });
  }

  TargetDatabase Box() const {
    return {
        "Boxes",
        {TargetModel::Learn("box", GrayImage::From(*box.picture), TargetModel::Detail::Compact)}};
  }
  void ShowBox() {
    drive::SetCameraPicture(driver, drive::Photograph(Texture(640, 480, kWhite), {&box, 1}));
  }
  std::vector<std::string> NewReports() {
    driver.Wait(1);
    // Empties the list while returning it, so an expectation never sees a report twice.
    return std::exchange(reports, {});
  }

  std::vector<std::string> reports;
  TempFolder folder;
  // Members are built in this order: the folder outlives the driver, and the driver is there
  // before the tracker and the eye are fetched.
  drive::Driver driver;
  Tracker& tracker = Tracker::Instance();
  Object& eye = Object::Create("Eye");
  const Print box = Print::Held(drive::SamplePhotograph("box.png"), {350, 200}, 220, 35, 20, 15);
};

TEST_F(TrackerTest, PlacesTheObjectWhereTheBackgroundShowsThePrint) {
  // An eye that is moved and turned shows whether the target is placed relative to it rather than
  // to the origin.
  eye.SetPosition({10, 20, 30});
  eye.SetEuler({40, 70, 0});
  const float ownFieldOfView = eye.Get<Camera>()->fieldOfView;
  Activate(Box());
  ShowBox();

  const ImageTarget& target = *tracker.FindTarget("box");
  // In its own space the target lies flat, one unit wide, with its height along z.
  const Vec3 topLeft = target.object->ToWorld({-0.5f, 0, target.Size().y / 2});
  // Moves the origin to the middle of the frame and flips y to point up, as on the screen. The
  // frame is then scaled by height: on a screen twice as high as the frame, a corner 50 pixels
  // from the middle is expected at 100.
  const Vec2 inFrame = (box.Corners()[0] - drive::kFrameSize / 2.0f) * Vec2(1, -1);
  const Vec2 screen(Screen::Width(), Screen::Height());
  EXPECT_LT(glm::distance(Vec2(eye.Get<Camera>()->WorldToScreen(topLeft)),
                          screen / 2.0f + inFrame * screen.y / drive::kFrameSize.y),
            4);
  // The target's upper side has to face the eye, which the corner's place on the screen alone
  // would not show.
  EXPECT_GT(glm::dot(target.object->Up(), eye.Position() - topLeft), 0);
  EXPECT_EQ(target.object->LocalScale(), Vec3(50));

  drive::SetCameraPicture(driver, nullptr);
  // Nothing has collected reports since the target was activated, so the find and the loss arrive
  // together.
  EXPECT_THAT(NewReports(), ElementsAre("+box", "-box"));
  EXPECT_EQ(eye.Get<Camera>()->fieldOfView, ownFieldOfView);
}

TEST_F(TrackerTest, StoppingUnloadingAndClosingTheCameraEachEndASighting) {
  const Tracker::Database database = Activate(Box());
  const Ref<ImageTarget> target = tracker.FindTarget("box");
  // Pairs of one way to interrupt tracking and the way to resume it. Destroy has to stand last: it
  // ends the handle that the second pair uses, and its counterpart loads the files as a new
  // database.
  const std::pair<std::function<void()>, std::function<void()>> breaks[] = {
      {[&] { tracker.Stop(); }, [&] { tracker.Start(); }},
      {[&] { tracker.Deactivate(database); }, [&] { tracker.Activate(database); }},
      {[&] { eye.SetActive(false); }, [&] { eye.SetActive(true); }},
      {[&] { tracker.Destroy(database); }, [&] { tracker.Activate(Load(Box().Encode())); }}};
  ShowBox();
  EXPECT_THAT(NewReports(), ElementsAre("+box"));
  for (const auto& [interrupt, resume] : breaks) {
    interrupt();
    EXPECT_THAT(NewReports(), ElementsAre("-box"));
    resume();
    EXPECT_THAT(NewReports(), ElementsAre("+box"));
  }
  // The target object outlives its database: the pointer is unchanged, and the listener added at
  // the start went on reporting after the reload. The old handle can no longer be activated.
  EXPECT_EQ(tracker.FindTarget("box"), target);
  EXPECT_FALSE(tracker.Activate(database));
  EXPECT_TRUE(tracker.IsSettled());

  Listen("box");
  // Checked without a step in between, so Listen itself must make the call.
  EXPECT_THAT(reports, ElementsAre("+box")) << "a late listener hears the present state";
}

TEST_F(TrackerTest, ReportsEachOfSeveralTargetsOnceAndLossesFirst) {
  TargetDatabase ours = drive::PackedTargets();
  ASSERT_GE(ours.targets.size(), 5);
  ours.targets.resize(5);
  const auto name = [&](int index) { return ours.targets[index].name; };
  Activate(ours);

  drive::ShowTargets(driver, {name(0), name(1)});
  EXPECT_THAT(NewReports(), UnorderedElementsAre("+" + name(0), "+" + name(1)));
  drive::ShowTargets(driver, {name(1), name(2)});
  // The order is strict here: the loss comes before the find, and the target visible in both
  // pictures reports nothing. Where reports are all of one kind, their order is left open.
  EXPECT_THAT(NewReports(), ElementsAre("-" + name(0), "+" + name(2)));
  drive::ShowTargets(driver, {});
  EXPECT_THAT(NewReports(), UnorderedElementsAre("-" + name(1), "-" + name(2)));
  drive::ShowTargets(driver, {name(0), name(2), name(3), name(4)});
  EXPECT_EQ(NewReports().size(), 4);
}

TEST_F(TrackerTest, FollowsAPrintThroughARunningVideo) {
  constexpr int kFrames = 24;
  std::vector<std::string> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    // One full sine wave: the print is furthest right at frame 6, x = 420, and furthest left at
    // frame 18, x = 220. Frame 24 would equal frame 0.
    const float swing = std::sin(2 * kPi * frame / kFrames);
    const Print print = Print::Held(box.picture, {320 + 100 * swing, 240}, 220, 20, 0, 15 * swing);
    frames.push_back(drive::Photograph(Texture(640, 480, kWhite), {&print, 1})->EncodeJpeg());
  }
  WriteFile(folder.Path() / "swing.avi", VideoClip::Encode(640, 480, 30, frames));
  Activate(Box());
  ASSERT_TRUE(World::Get<CameraFeed>().SetSource(folder.Path() / "swing.avi"));

  // The video runs on the wall clock, and no frame waits for the tracker.
  const auto comesTo = [&](float side) {
    const auto isThere = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // At a scale of 50 a print 220 pixels wide is 50 units, so a swing of 100 pixels reaches
      // about 23 units and 15 lies well on the way.
      return tracker.FindTarget("box")->object->Position().x * side > 15;
    };
    return driver.WaitFor(isThere, 60);
  };
  EXPECT_TRUE(comesTo(1));
  // Having been on the right, the target must cross to the left, which a single lucky sighting
  // could not show.
  EXPECT_TRUE(comesTo(-1));
}

// While the camera's picture changes, the search keeps large pictures from frame to frame; once
// it has settled on a still one, it keeps nothing.
TEST_F(TrackerTest, KeepsNoPicturesForTheNextFramesOnceSettled) {
  Activate(Box());
  ShowBox();
  EXPECT_THAT(NewReports(), ElementsAre("+box"));
  ASSERT_TRUE(driver.WaitFor([&] { return tracker.IsSettled(); }, 60));
  EXPECT_EQ(tracker.KeptBytes(), 0);
}

TEST_F(TrackerTest, HoldsOnlyTheNamesOfItsTargetsUntilTheCameraLooksForThem) {
  const Tracker::Database database = Activate(Box());
  ASSERT_EQ(database->targets.size(), 1);
  EXPECT_EQ(database->targets[0].name, "box");
  EXPECT_FLOAT_EQ(database->targets[0].height, Box().targets[0].height);
  // The loaded database has no features, yet the box is found below: they are read from the files
  // once there is a picture to search.
  EXPECT_THAT(database->targets[0].features, IsEmpty());
  EXPECT_THAT(database->targets[0].thumbnail, IsEmpty());
  ShowBox();
  EXPECT_THAT(NewReports(), ElementsAre("+box"));
}

TEST_F(TrackerTest, ADatabaseDamagedAfterItWasLoadedFindsNothingAndIsRefused) {
  Activate(Box());
  // Written after loading but before the first picture, so the first search is what meets the
  // damage.
  WriteFile(folder.Path() / "set.dat", "damaged");
  ShowBox();
  EXPECT_THAT(NewReports(), IsEmpty());
}

// What a scene that will look for a database's targets had read ahead is what the camera's first
// search finds them with: it does not read the files again.
TEST_F(TrackerTest, FindsTargetsWithWhatWasReadAheadOfTheirDatabase) {
  Activate(Box());
  // Waits for the reading to end; otherwise the next line could replace the file while it is still
  // being read.
  ASSERT_TRUE(tracker.ReadAhead(folder.Path() / "set.xml").get());
  WriteFile(folder.Path() / "set.dat", "damaged");
  ShowBox();
  EXPECT_THAT(NewReports(), ElementsAre("+box"));
}

TEST_F(TrackerTest, RefusesADamagedDatabase) {
  const auto [xml, data] = Box().Encode();
  std::string flipped = data;
  flipped[100] ^= 1;
  // One fault per entry: an empty description, one cut in half, data short of a byte, a single
  // flipped bit, a feature count that is far too high, a negative height and another format
  // number.
  const TargetDatabase::Files damaged[] = {
      {"", data},
      {xml.substr(0, xml.size() / 2), data},
      {xml, data.substr(1)},
      {xml, flipped},
      {ReplaceAll(xml, "features=\"", "features=\"9999999"), data},
      {ReplaceAll(xml, "height=\"", "height=\"-"), data},
      {ReplaceAll(xml, "format=\"", "format=\"9"), data}};
  for (const TargetDatabase::Files& files : damaged)
    EXPECT_FALSE(Load(files)) << files.description;
  EXPECT_FALSE(tracker.Load(folder.Path() / "absent.xml"));
  // A refused load must leave no entry behind.
  EXPECT_THAT(tracker.Databases(), IsEmpty());
}

TEST(Tracker, StartsWithoutACamera) {
  World world;
  std::string heard;
  Tracker::Instance().initialized.Connect([&] { heard += "initialized "; });
  Tracker::Instance().started.Connect([&] { heard += "started"; });
  // The eye has no Camera component, and the tracker must start all the same.
  Object::Create("Eye").Add<TrackingCamera>();
  Tracker::Instance().Initialize();
  world.StepFrames(3);
  // The exact text shows that each signal came once, and in this order.
  EXPECT_EQ(heard, "initialized started");
  EXPECT_TRUE(Tracker::Instance().IsRunning());
}

TEST(TrackingCamera, ACoverHidesTheDevicePictureWhileItsObjectIsActive) {
  World world;
  Object& eye = Object::Create("Eye");
  Camera& camera = eye.Add<Camera>();
  const auto calm = MakeAsset<Texture>(4, 4, kWhite);
  const auto sea = MakeAsset<Texture>(4, 4, Color::Hex(0x2277CC));
  eye.Add<TrackingCamera>().calmBackground = calm;
  // At 8 by 4 the device's picture differs in size from the calm and cover pictures of 4 by 4,
  // which is how it is recognized later.
  World::Get<CameraFeed>().SetPicture(MakeAsset<Texture>(8, 4, kBlack));
  World::Get<CameraFeed>().Start();
  world.StepFrames(1);
  // Keeps its own hold on the texture, so that the count below can come down to one.
  const Asset<Texture> seen = camera.background;
  ASSERT_TRUE(seen && seen != calm) << "the device's picture";
  const float fieldOfView = camera.fieldOfView;

  Object& backdrop = eye.AddChild("Backdrop");
  backdrop.Add<CameraCover>().SetPicture(sea);
  // Checked before and after a step: the cover must show at once, and the tracking camera must not
  // replace it in the next frame.
  EXPECT_EQ(camera.background, sea);
  world.StepFrames(1);
  EXPECT_EQ(camera.background, sea);
  EXPECT_EQ(camera.fieldOfView, fieldOfView) << "the one of the device's picture";
  // Nothing draws the device's picture meanwhile: nothing but this test holds it, nor its copy on
  // the GPU.
  EXPECT_EQ(seen.Shared().use_count(), 1);
  backdrop.SetActive(false);
  const auto showsTheDevice = [&] {
    // Goes by size and field of view instead of comparing with the earlier texture, as the camera
    // had let go of that one.
    return camera.background != sea && camera.background != calm &&
           camera.background->Size() == Vec2(8, 4) && camera.fieldOfView == fieldOfView;
  };
  EXPECT_TRUE(showsTheDevice());
  world.StepFrames(1);
  EXPECT_TRUE(showsTheDevice());
  backdrop.SetActive(true);
  EXPECT_EQ(camera.background, sea);
  // Without the device, the cover still shows, and the calm picture once it goes.
  eye.Get<TrackingCamera>()->SetEnabled(false);
  EXPECT_EQ(camera.background, sea);
  backdrop.SetActive(false);
  EXPECT_EQ(camera.background, calm);
}

}  // namespace
}  // namespace brinko
