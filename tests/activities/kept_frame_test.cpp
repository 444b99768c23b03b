// A frame is drawn again only where it changed, and not at all when nothing did. Whatever a scene
// does, the screen must then hold what drawing it afresh would: so each frame is grabbed as the app
// draws it, and again drawn afresh, and the two compared.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "challenges/framework/activities.h"
#include "core/app_modes.h"
#include "menus/shelf/activity_grid.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/gl/kept_pictures.h"
#include "platform/render/kept_film.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "screens/main/welcome.h"
#include "shell/main_scene_link.h"
#include "shell/speak.h"
#include "tests/support/temp_folder.h"
#include "theme/view_3d.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::drive {
namespace {

/// As many frames as the first board takes to be dealt, and some of its rest.
constexpr int kDealtFrames = 45;
constexpr float kSettles = 2;
constexpr int kRestingFrames = 10;

/// Software GL rounds a colour one way or the other as a triangle is cut by the scissor or not: a
/// level or two, which no eye sees. A wrong picture differs by far more.
constexpr int kRoundingLevels = 2;

bool Near(Pixel one, Pixel other) {
  return std::abs(one.r - other.r) <= kRoundingLevels &&
         std::abs(one.g - other.g) <= kRoundingLevels &&
         std::abs(one.b - other.b) <= kRoundingLevels &&
         std::abs(one.a - other.a) <= kRoundingLevels;
}

/// Fails with the number of pixels that differ, where they do. Gives what the frame drew, as kept.
Frame::Stats ExpectAsIfDrawnAfresh(std::string_view moment, int frame) {
  const Asset<Texture> kept = Frame::Grab();
  const Frame::Stats keptStats = Frame::LastStats();
  const bool wasKept = keptStats.unchanged;
  Frame::DrawAfresh();
  const Asset<Texture> fresh = Frame::Grab();
  EXPECT_EQ(kept->Area(), fresh->Area());
  if (kept->Area() != fresh->Area()) return keptStats;
  const auto keptPixels = kept->Pixels();
  const auto freshPixels = fresh->Pixels();
  int differing = 0;
  PixelRect where;
  for (int index = 0; index < Count(keptPixels); ++index) {
    if (Near(keptPixels[index], freshPixels[index])) continue;
    ++differing;
    where = where.Union({index % kept->Width(), index / kept->Width(), 1, 1});
  }
  EXPECT_EQ(differing, 0) << moment << ", frame " << frame << (wasKept ? ", kept" : ", drawn")
                          << ": within " << where.x << "," << where.y << " " << where.width << "x"
                          << where.height;
  return keptStats;
}

void ExpectFramesAsIfDrawnAfresh(Driver& driver, std::string_view moment, int frames) {
  for (int frame = 0; frame < frames && !testing::Test::HasFailure(); ++frame) {
    driver.Step();
    ExpectAsIfDrawnAfresh(moment, frame);
  }
}

bool OnABoard() {
  const std::string& scene = Scenes::Current();
  return scene != "Main" && scene != "Loader";
}

std::vector<std::string> Slugs() {
  RegisterFamilies();
  std::vector<std::string> slugs;
  for (const Activity* activity : Activities::All())
    slugs.push_back(activity->slug);
  return slugs;
}

using KeptFrames = testing::TestWithParam<std::string>;

TEST_P(KeptFrames, ShowTheFirstBoardAsDrawingAfreshWould) {
  AppDriver driver;
  driver.Open(GetParam());
  driver.Until(OnABoard, "the activity's first board");
  ExpectFramesAsIfDrawnAfresh(driver, "while the board is dealt", kDealtFrames);
  driver.Wait(kSettles);
  ExpectFramesAsIfDrawnAfresh(driver, "at rest", kRestingFrames);
}

TEST(KeptFrames, ShowTheMainSceneAndAScrollAsDrawingAfreshWould) {
  AppDriver driver;
  driver.UntilScene("Main");
  ExpectFramesAsIfDrawnAfresh(driver, "the main scene", kRestingFrames);
  driver.Tap("ButtonActivities");
  driver.Wait(1);
  const auto grids = FindComponents<ActivityGrid>();
  ASSERT_FALSE(grids.empty());
  const Ref<Object> card = grids.front()->object->FindDeep(Slugs().front());
  ASSERT_TRUE(card);
  const Vec2 from = Driver::PointOn(card);
  driver.Press(from);
  for (int step = 1; step <= 20 && !HasFailure(); ++step) {
    driver.MoveTo(from - Vec2(0, 12 * step), 1.0f / 60);
    ExpectAsIfDrawnAfresh("dragging the activities", step);
  }
  driver.Release();
  ExpectFramesAsIfDrawnAfresh(driver, "as the list glides and stops", 40);
}

TEST(KeptFrames, ShowTheGlowBesideTheActivitiesWindowAsDrawingAfreshWould) {
  // Beside the window's panel, under the veil behind it, the lock's ring grows and fades over two
  // laps, reaching over the panel's shadow, while the toys bob at the panel's sides.
  constexpr float kOpens = 3;
  constexpr int kLaps = 2 * 72;
  AppDriver driver;
  driver.UntilScene("Main");
  driver.Tap("ButtonActivities");
  driver.Wait(kOpens);
  ExpectFramesAsIfDrawnAfresh(driver, "the activities window", kLaps);
}

TEST(KeptFrames, ShowTheCompanionFromItsKeptPicturesAsDrawingAfreshWould) {
  // Its greeting, then more than a lap of its idle, drawn frame by frame as the window draws them.
  constexpr float kFirstLaps = 9;
  constexpr float kAtMost = 12;
  constexpr int kShownAgain = 30;
  AppDriver driver;
  driver.UntilScene("Main");
  FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  driver.Wait(kFirstLaps);
  driver.Meter(nullptr);
  int shownAgain = 0;
  for (int frame = 0; frame < kAtMost * 60 && shownAgain < kShownAgain && !HasFailure(); ++frame) {
    driver.Step();
    shownAgain += ExpectAsIfDrawnAfresh("the companion", frame).viewsShownAgain;
  }
  EXPECT_EQ(shownAgain, kShownAgain);
}

/// While it greets, the pictures of its wave and idle are filmed ahead with the mouth still; the
/// frames, drawn one in `drawnEvery` as a busy machine draws them, show those, with only what lies
/// around the mouth that speaks painted again: the poses rehearsed for the film are the very ones
/// played.
void ExpectSpeakingShownOverItsFilm(int drawnEvery) {
  constexpr float kSpeaksWithin = 6;
  constexpr int kMostFrames = 240;
  AppDriver driver;
  driver.UntilScene("Main");
  FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  ASSERT_TRUE(welcome);
  const Ref<Speak> speak = welcome->object->Get<Speak>();
  ASSERT_TRUE(driver.WaitFor([&] { return speak->IsSpeaking(); }, kSpeaksWithin));
  driver.Meter(nullptr);
  const Texture& view = *welcome->object->GetInChildren<theme::View3D>()->GetCamera().target;
  const int whole = view.Width() * view.Height();
  int frames = 0;
  int apart = 0;
  for (; frames < kMostFrames && speak->IsSpeaking() && !testing::Test::HasFailure(); ++frames) {
    driver.Step(drawnEvery);
    const int painted = ExpectAsIfDrawnAfresh("the companion speaking", frames).viewPixelsDrawn;
    apart += painted > 0 && painted < whole / 4;
  }
  EXPECT_GT(apart, frames * 9 / 10) << apart << " of " << frames;
}

TEST(KeptFrames, ShowTheCompanionSpeakingOverThePicturesFilmedOfItAsDrawingAfreshWould) {
  ExpectSpeakingShownOverItsFilm(1);
}

TEST(KeptFrames, ShowTheCompanionSpeakingOverItsFilmWhereFramesGoByThreeAtATime) {
  ExpectSpeakingShownOverItsFilm(3);
}

TEST(KeptFrames, ShowTheRestingCompanionFromPicturesFilmedWhileItGreets) {
  // While the greeting's wave and words are painted as they play, a couple of pictures a frame are
  // painted of the wave and the idle to come; from then on, a whole round of idling and waving is
  // shown from those pictures, and none is painted: the views keep room for all of them.
  constexpr float kGreetingAtMost = 6;
  AppDriver driver;
  driver.UntilScene("Main");
  // Each frame drawn, as the window draws them.
  FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  ASSERT_TRUE(welcome);
  EXPECT_TRUE(driver.WaitFor([&] { return welcome->HasGreeted() && !welcome->Filming(); },
                             kGreetingAtMost));
  // The mouth closes over a few frames after the last word, which are drawn as the words were.
  const Ref<Speak> speak = welcome->object->Get<Speak>();
  EXPECT_TRUE(driver.WaitFor(
      [&] { return !speak->IsSpeaking() && speak->MouthWeight() == speak->RestingWeight(); },
      kGreetingAtMost));
  driver.Step(2);
  driver.Meter(nullptr);
  int painted = 0;
  int shownAgain = 0;
  const int frames = welcome->WaveEvery() + 30;
  for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
    driver.Step();
    constexpr int kCheckedEvery = 15;
    Frame::Stats stats;
    if (frame % kCheckedEvery == 0) {
      stats = ExpectAsIfDrawnAfresh("the resting companion", frame);
    } else {
      Frame::Grab();
      stats = Frame::LastStats();
    }
    painted += stats.viewPixelsDrawn > 0;
    shownAgain += stats.viewsShownAgain;
  }
  EXPECT_EQ(painted, 0);
  EXPECT_GT(shownAgain, frames * 9 / 10);
}

/// The main scene's companion greets, each frame drawn from the time that it is in view, as the
/// window draws them, and from the start where `fromTheStart`, but for one in `undrawnEvery` of
/// those before the main scene, if given, as a busy machine leaves them undrawn: `eachFrame` is
/// given the frames and the view's pixels while the greeting plays. What the greeting's film read
/// and painted; the film is then stored.
///
/// The film that the companion asks for as it comes into view is read behind the frames while it
/// settles. Pictures that its view keeps before the film is in are its own, and the film paints
/// such a pose again when it comes back to it. On the driver's clock a busy machine can run all the
/// settling frames before a worker has read the file, so each frame is drawn only once what was
/// asked for has been read, as it would be by then on the window's clock.
KeptFilm::Counts Greet(AppDriver& driver, const std::function<void(int, int)>& eachFrame,
                       bool fromTheStart = false, int undrawnEvery = 0) {
  constexpr float kGreetsWithin = 10;
  Ref<Welcome> welcome;
  const auto drawOnceRead = [&] {
    if (welcome) {
      if (const Asset<Texture>& view =
              welcome->object->GetInChildren<theme::View3D>()->GetCamera().target)
        KeptFilm::AwaitRead(*view);
    }
    Frame::Draw();
  };
  FrameMeter meter{.drawing = [] { return true; }, .draw = drawOnceRead};
  int opening = 0;
  FrameMeter busy{.drawing = [&] { return undrawnEvery <= 0 || ++opening % undrawnEvery != 0; }};
  if (fromTheStart) driver.Meter(&busy);
  driver.UntilScene("Main");
  welcome = FindComponent<Welcome>();
  EXPECT_TRUE(welcome);
  if (!welcome) {
    driver.Meter(nullptr);
    return KeptFilm::Counts{};
  }
  driver.Meter(&meter);
  const Ref<Speak> speak = welcome->object->Get<Speak>();
  EXPECT_TRUE(driver.WaitFor([&] { return speak->IsSpeaking(); }, kGreetsWithin));
  driver.Meter(nullptr);
  const Texture& view = *welcome->object->GetInChildren<theme::View3D>()->GetCamera().target;
  constexpr int kMostFrames = 1200;
  // Through the frames in which the mouth closes after the last word, too.
  const auto greets = [&] {
    return welcome->Filming() || speak->IsSpeaking() ||
           speak->MouthWeight() != speak->RestingWeight();
  };
  for (int frame = 0; frame < kMostFrames && greets() && !::testing::Test::HasFailure(); ++frame) {
    driver.Step();
    eachFrame(frame, view.Width() * view.Height());
  }
  const KeptFilm::Counts counts = KeptFilm::CountsOf(view);
  // Written behind the frames, a little after the film.
  driver.Wait(1);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(Welcome::FilmFile()) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(Welcome::FilmFile()));
  return counts;
}

TEST(KeptFrames, ShowTheCompanionsGreetingAtALaterStartFromTheFilmThatTheFirstStored) {
  // The first start paints the film of the greeting, and stores it; the next, over the same data
  // folder, plays the very same poses, and shows them from what it reads, as drawing afresh would:
  // it paints at most what lies around the mouth that speaks, whose weights may differ.
  const TempFolder folder;
  const auto greet = [&](const std::function<void(int, int)>& eachFrame) {
    AppDriver driver({.dataFolder = folder.Path()});
    return Greet(driver, eachFrame);
  };
  const KeptFilm::Counts first = greet([](int, int) { Frame::Grab(); });
  EXPECT_GT(first.painted, 0);
  int wholes = 0;
  const KeptFilm::Counts later = greet([&](int frame, int whole) {
    wholes += ExpectAsIfDrawnAfresh("the greeting read", frame).viewPixelsDrawn >= whole / 4;
  });
  EXPECT_EQ(later.painted, 0);
  EXPECT_EQ(later.read, first.painted + first.read);
  EXPECT_EQ(wholes, 0);
}

/// With frames drawn from the start, as the window draws them, but for one in `undrawnEvery` of the
/// opening's, if given, as a busy machine leaves them: nothing is stored, so a companion that
/// nothing shows films the greeting, and speaks it in silence, while the app opens; the main
/// scene's then shows all of it from that film, from the frame that greets on, and the mouth over
/// it, as drawing afresh would.
void ExpectTheGreetingShownFromTheFilmPaintedAsTheAppOpened(int undrawnEvery) {
  AppDriver driver;
  EXPECT_FALSE(std::filesystem::exists(Welcome::FilmFile()));
  int wholes = 0;
  const KeptFilm::Counts counts = Greet(
      driver,
      [&](int frame, int whole) {
        wholes += ExpectAsIfDrawnAfresh("the greeting", frame).viewPixelsDrawn >= whole / 4;
      },
      true, undrawnEvery);
  EXPECT_EQ(counts.painted, 0);
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  ASSERT_TRUE(welcome);
  EXPECT_GE(counts.read, welcome->WaveEvery());
  EXPECT_EQ(wholes, 0);
  EXPECT_GT(counts.overRead, 0);
  EXPECT_EQ(counts.overPainted, 0);
}

TEST(KeptFrames, ShowTheGreetingAtAFirstStartFromTheFilmPaintedAsTheAppOpened) {
  ExpectTheGreetingShownFromTheFilmPaintedAsTheAppOpened(0);
}

TEST(KeptFrames, ShowTheGreetingAtAFirstStartFromTheFilmPaintedAsABusyAppOpened) {
  ExpectTheGreetingShownFromTheFilmPaintedAsTheAppOpened(10);
}

TEST(KeptFrames, AreNeitherRehearsedNorFilmedAheadWhereGlDrawsAlone) {
  // GL alone keeps no pictures of a view, so a companion that films as the app opens, or the main
  // scene's filming its next wave while it greets, would draw every picture for nothing.
  setenv("BRINKO_PAINTER", "gl", 1);
  AppDriver driver;
  FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  // Before the main scene, a companion can only be one that rehearses.
  bool rehearsed = false;
  driver.Until(
      [&] {
        if (Scenes::Current() == "Main") return true;
        rehearsed = rehearsed || !FindComponents<Welcome>(Search::All).empty();
        return false;
      },
      "the main scene");
  ASSERT_EQ(Frame::Painting().painter, Frame::Painter::GlAlone);
  EXPECT_FALSE(rehearsed) << "a companion rehearsed as the app opened";
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  ASSERT_TRUE(welcome);
  constexpr float kGreetsWithin = 10;
  ASSERT_TRUE(driver.WaitFor([&] { return welcome->HasGreeted(); }, kGreetsWithin));
  EXPECT_FALSE(driver.WaitFor([&] { return welcome->Filming(); }, 2));
  unsetenv("BRINKO_PAINTER");
}

TEST(KeptFrames, TheRestingCompanionBlinksInItsOwnRhythmThroughEachWave) {
  // Its waves come once a lap of its blink, and leave the blink where it is: the blink's time moves
  // on by a frame's worth in every frame, through the waves too.
  AppDriver driver;
  driver.UntilScene("Main");
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  ASSERT_TRUE(welcome);
  const Ref<Animator> animator = welcome->CompanionAnimator();
  ASSERT_TRUE(animator);
  int blinkLayer = 0;
  while (animator->CurrentState(blinkLayer).clip &&
         !animator->CurrentState(blinkLayer).IsName("blink"))
    ++blinkLayer;
  const StateInfo blink = animator->CurrentState(blinkLayer);
  ASSERT_TRUE(blink.IsName("blink"));
  EXPECT_EQ(welcome->WaveEvery(), RoundToInt(blink.length * 60));
  int waves = 0;
  double before = blink.normalizedTime;
  bool waving = false;
  for (int frame = 0; frame < 3 * welcome->WaveEvery() && !HasFailure(); ++frame) {
    driver.Step();
    const double now = animator->CurrentState(blinkLayer).normalizedTime;
    EXPECT_NEAR(now - before, 1.0 / welcome->WaveEvery(), 1e-6) << "frame " << frame;
    before = now;
    const bool wavesNow = animator->IsInState("companion_hello");
    waves += wavesNow && !waving;
    waving = wavesNow;
  }
  EXPECT_GE(waves, 2);
}

TEST(KeptFrames, TheToysBobOnWholePixelsPaintedAgainOnlyAsTheyComeAPixelOn) {
  // Each toy bobs some pixels up and back in about two seconds, a fraction of a pixel a frame: over
  // a lap it is painted again in a few of its frames, each a pixel from the last, and the frames
  // show what drawing them afresh would.
  constexpr int kFrames = 150;
  constexpr int kAfreshEvery = 10;
  AppDriver driver;
  driver.UntilScene("Main");
  driver.Wait(2);
  const Ref<Welcome> welcome = FindComponent<Welcome>();
  ASSERT_TRUE(welcome);
  std::vector<Ref<Object>> toys;
  for (const Ref<Image>& image : welcome->object->GetAllInChildren<Image>()) {
    if (image->object->name == "Toy") toys.push_back(image->object);
  }
  ASSERT_EQ(toys.size(), 4u);
  // The companion's changes reach over the toys beside it: here they would be painted in each of
  // its frames as they lie within its part.
  const auto all = AllObjects();
  const auto companion = std::ranges::find_if(
      all, [](const Object* object) { return object->name == "Companion Set"; });
  ASSERT_NE(companion, all.end());
  (*companion)->SetActive(false);
  std::vector<int> paintedAgain(toys.size(), 0);
  std::vector<float> lowest(toys.size(), INFINITY), highest(toys.size(), -INFINITY);
  int counted = 0;
  Frame::DrawAndFindChanges();
  for (int frame = 0; frame < kFrames && !HasFailure(); ++frame) {
    driver.Step();
    const std::vector<PixelRect> changed = Frame::DrawAndFindChanges();
    // The frame after one drawn afresh is all changed.
    if (frame % kAfreshEvery != 1) {
      ++counted;
      for (size_t toy = 0; toy < toys.size(); ++toy) {
        const std::optional<Rect> seen = SeenRect(*toys[toy]);
        ASSERT_TRUE(seen);
        lowest[toy] = std::min(lowest[toy], seen->min.y);
        highest[toy] = std::max(highest[toy], seen->min.y);
        // Well inside it, where nothing else changes.
        const PixelRect inside{RoundToInt(seen->Center().x) - 4, RoundToInt(seen->Center().y) - 4,
                               8, 8};
        paintedAgain[toy] += std::ranges::any_of(
            changed, [&](PixelRect area) { return !area.Intersection(inside).IsEmpty(); });
      }
    }
    if (frame % kAfreshEvery == 0) ExpectAsIfDrawnAfresh("the toys bobbing", frame);
  }
  for (size_t toy = 0; toy < toys.size(); ++toy) {
    EXPECT_GT(highest[toy] - lowest[toy], 4) << "toy " << toy << " stood still";
    EXPECT_GT(paintedAgain[toy], 2) << "toy " << toy;
    EXPECT_LT(paintedAgain[toy], counted / 3) << "toy " << toy << " of " << counted;
  }
}

/// The pixels that each of the resting frames to come paints, on average, each changed.
int64_t PaintedAFrame(Driver& driver) {
  int64_t painted = 0;
  for (int frame = 0; frame < kRestingFrames; ++frame) {
    driver.Step();
    Frame::Grab();
    const Frame::Stats drawn = Frame::LastStats();
    EXPECT_FALSE(drawn.unchanged);
    painted += drawn.pixelsDrawn;
  }
  return painted / kRestingFrames;
}

TEST(KeptFrames, ShowScenesOverTheCameraAsDrawingAfreshWould) {
  // A room whose companion, clock and blackboard move, and an animal that moves over its still
  // savanna: each frame paints again only around what moved, and its edges are smoothed there as
  // the whole frame's would be. Over the covers, balloons float above figures that move: two
  // parts that together take most of the screen, and are still painted apart. On the catalogue's
  // cover, stars twinkle far above four figures that move.
  struct Shown {
    TQMODE book;
    const char* target;
    /// The share of the screen that a frame paints, at most.
    double most = 0.5;
  };
  for (const Shown shown :
       {Shown{TQMODE::KVY3, "marker_kvy3_24_clock"}, Shown{TQMODE::ZUQ2, "marker_zuq2_73_lion"},
        Shown{TQMODE::ZUQ3, "cover_book_zuq3_marker", 0.8},
        Shown{TQMODE::DXQ2, "cover_book_dxqt2_marker", 0.8},
        Shown{TQMODE::QZTMX, "marker_cover_catalog_2024", 0.6}}) {
    SCOPED_TRACE(shown.target);
    AppDriver driver;
    driver.UntilScene("Main");
    AppModes& modes = AppModes::Instance();
    modes.appType = APPTYPE::TQ;
    modes.ARDisplay = ARDISPLAY::BOOKS;
    modes.tqMode = shown.book;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    driver.Wait(3);
    ShowTargets(driver, {shown.target});
    driver.Wait(5);
    Frame::Grab();
    // Its figures are in view.
    EXPECT_GT(Frame::LastStats().triangles, 10'000);
    ExpectFramesAsIfDrawnAfresh(driver, "over the camera", kRestingFrames);
    // Less than the whole, though the scene and its smoothed edges fill most of it.
    EXPECT_LT(PaintedAFrame(driver), shown.most * Screen::Width() * Screen::Height());
  }
}

TEST(KeptFrames, PaintTheFigureOfACubeFaceHeldUpApartFromAButtonThatGlows) {
  // The turtle moves over the T face, which the tracker follows in the camera's still picture;
  // the lock's ring glows above it. Each is painted again within its own box: taken around the
  // corners of its meshes' boxes in 3D, or joined where that adds a few rows of the scene between
  // them, they painted three quarters of the screen in every frame.
  AppDriver driver;
  driver.UntilScene("Main");
  driver.Wait(1);
  SetCameraPicture(driver, CubeFaceHeldUp());
  driver.Wait(6);
  Frame::Grab();
  EXPECT_GT(Frame::LastStats().triangles, 10'000);
  ExpectFramesAsIfDrawnAfresh(driver, "a cube's face in view", kRestingFrames);
  EXPECT_LT(PaintedAFrame(driver), 0.6 * Screen::Width() * Screen::Height());
  // Read back after one wait for GL, both parts together.
  int apart = 0;
  for (int frame = 0; frame < kRestingFrames; ++frame) {
    driver.Step();
    Frame::Grab();
    const Frame::Stats drawn = Frame::LastStats();
    apart += drawn.areasDrawn > 1;
    EXPECT_EQ(drawn.readBacks, 1) << "frame " << frame << ", " << drawn.areasDrawn << " parts";
  }
  EXPECT_GT(apart, 0);
}

INSTANTIATE_TEST_SUITE_P(Activity, KeptFrames, testing::ValuesIn(Slugs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace brinko::drive
