#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_interface.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/level_bar_challenge_by_scenes.h"
#include "challenges/framework/level_bar_rainbow.h"
#include "challenges/framework/level_manager.h"
#include "challenges/framework/level_track.h"
#include "challenges/framework/results_view.h"
#include "core/coins_controller.h"
#include "platform/render/ahead.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/passes.h"
#include "platform/render/texture.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "tests/challenges/framework/challenge_fixture.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

size_t ObjectsIn(const Object& object) {
  size_t objects = 1;
  for (const Object* child : object.Children())
    objects += ObjectsIn(*child);
  return objects;
}

class LevelsTest : public ChallengeTest {
 protected:
  ChallengeController& controller = ChallengeController::Instance();
  LevelBarChallenge& bar = *controller.leverBar;
};

// An open game keeps GL's screen target through any number of frames that the processor paints
// alone, as those of a child who takes a while to answer, so that the frame that answers on GL
// makes none. Back on the main scene, a screen so painted lets it go.
TEST_F(LevelsTest, AnOpenGameKeepsGlsScreenAndTheMainSceneLetsItGo) {
  const auto glHoldsScreen = [] {
    const gl::Device* device = gl::Device::IfMade();
    return device && device->HasTarget(gl::Device::Scratch::Screen, gl::ScreenPlace().Area());
  };
  // Every frame drawn, as in a window, with a small box moving that the processor paints.
  drive::FrameMeter drawn{.drawing = [] { return true; }};
  driver.Meter(&drawn);
  const auto moving = [&](int frames) {
    Object& box = *theme::AddPanel(*Canvas::CreateOverlay("Moving").object, "Box",
                                   {.x = 0, .y = 0, .w = 20, .h = 20})
                       .object;
    for (int frame = 0; frame < frames; ++frame) {
      box.Rect().SetAnchoredPosition({20.0f + frame % 10, 20});
      driver.Step();
    }
    return Frame::LastStats();
  };
  Open(kGame);
  const Frame::Stats atRest = moving(300);
  EXPECT_EQ(atRest.pixelsOnProcessor, atRest.pixelsDrawn);
  EXPECT_GT(atRest.pixelsDrawn, 0);
  EXPECT_TRUE(glHoldsScreen());
  PlayToResults();
  Leave("ButtonExit");
  moving(300);
  EXPECT_FALSE(glHoldsScreen());
  driver.Meter(nullptr);
}

TEST_F(LevelsTest, TheBarCountsWinsAndMovesOnWhenASegmentIsFull) {
  const Levels levels{2, 2};
  bar.SetLevelInfo(levels);
  const auto expectAfter = [&](void (LevelBarChallenge::*change)(), float fill, int level) {
    (bar.*change)();
    driver.Wait(1);
    EXPECT_FLOAT_EQ(bar.track->Fill(), fill);
    EXPECT_EQ(controller.currentLevel, level);
  };
  expectAfter(&LevelBarChallenge::DecreaseLevelBar, 0, 0);
  expectAfter(&LevelBarChallenge::IncreaseLevelBar, 0.25f, 0);
  EXPECT_FALSE(levels[0].CheckIfWin());
  expectAfter(&LevelBarChallenge::IncreaseLevelBar, 0.5f, 1);
  EXPECT_TRUE(levels[0].CheckIfWin());
  EXPECT_TRUE(bar.track->IsLit(0));
  expectAfter(&LevelBarChallenge::IncreaseLevelBar, 0.75f, 1);
  expectAfter(&LevelBarChallenge::ResetLevelBar, 0.5f, 1);
  bar.IncreaseLevelBar();
  bar.IncreaseLevelBar();
  expectAfter(&LevelBarChallenge::IncreaseLevelBar, 1, 2);
  EXPECT_TRUE(levels[1].CheckIfWin());
  expectAfter(&LevelBarChallenge::IncreaseLevelBar, 1, 2);
  expectAfter(&LevelBarChallenge::ResetLevelBarAll, 0, 0);
  EXPECT_FALSE(bar.track->IsLit(0));
}

TEST_F(LevelsTest, ALevelCheckedWhileTheBarFillsStillCompletes) {
  const Levels levels{1, 1, 2};
  bar.SetLevelInfo(levels);
  for (const int index : {0, 1}) {
    bar.IncreaseLevelBar();
    EXPECT_TRUE(levels[index].CheckIfWin());
  }
  driver.Wait(1);
  EXPECT_EQ(controller.currentLevel, 2);
  EXPECT_EQ(levels[2].wins, 0);
}

// The overlay covers the whole screen: the game's view on the screen draws nothing while it shows,
// and draws again once it goes; it sees what it saw all along. A view into a picture draws on.
TEST_F(LevelsTest, TheGamesViewUnderTheLevelOverlayDrawsNothingUntilItGoes) {
  Open(kGame);
  Camera& eye = Object::Create("Eye").Add<Camera>();
  eye.cullingMask = 0b1011;
  Camera& picture = Object::Create("Picture").Add<Camera>();
  picture.target = MakeRenderTexture(64, 64);
  driver.Tap("Right");
  driver.Until([] { return static_cast<bool>(FindComponent<ChallengeLevelCompleted>()); },
               "the overlay");
  driver.Step(2);
  EXPECT_TRUE(eye.covered);
  EXPECT_EQ(eye.cullingMask, 0b1011u);
  EXPECT_FALSE(picture.covered);
  driver.Until([] { return !FindComponent<ChallengeLevelCompleted>(); }, "the next level");
  driver.Step(2);
  EXPECT_FALSE(eye.covered);
  EXPECT_EQ(eye.cullingMask, 0b1011u);
}

// The overlay is built in the frame before the one that shows it, which so makes none of it; the
// game's canvas and its bars go in the frame that shows it, not a frame early, which would show
// the game bare for a frame.
TEST_F(LevelsTest, TheLevelOverlayIsBuiltAFrameBeforeItShowsAndTheGameGoesAsItShows) {
  Open(kGame);
  const Ref<Canvas> game = FindObject("Canvas")->Get<Canvas>();
  const Ref<CanvasGroup> bars = FindComponent<ChallengeInterface>(Search::All)->barsGroup;
  // Each frame as it is drawn, from the one that first holds the overlay.
  struct Seen {
    bool built = false;
    float shown = 0;
    size_t objects = 0;
    bool gameOn = false;
    float bars = 0;
  };
  std::vector<Seen> seen;
  drive::FrameMeter meter{.drawing = [&] {
    const Ref<ChallengeLevelCompleted> overlay = FindComponent<ChallengeLevelCompleted>();
    if (overlay || !seen.empty()) {
      seen.push_back({.built = overlay && overlay->object->Find("LevelView"),
                      .shown = overlay ? CanvasGroup::EffectOn(*overlay->object).alpha : 0,
                      .objects = overlay ? ObjectsIn(*overlay->object) : 0,
                      .gameOn = game->IsEnabled(),
                      .bars = bars->alpha});
    }
    return true;
  }};
  driver.Meter(&meter);
  driver.Tap("Right");
  driver.Step(3);
  driver.Meter(nullptr);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_TRUE(seen[0].built);
  EXPECT_EQ(seen[0].shown, 0);
  EXPECT_TRUE(seen[0].gameOn);
  EXPECT_EQ(seen[0].bars, 1);
  EXPECT_EQ(seen[1].shown, 1);
  EXPECT_EQ(seen[1].objects, seen[0].objects);
  EXPECT_FALSE(seen[1].gameOn);
  EXPECT_EQ(seen[1].bars, 0);
}

// Over a game, the overlay's companion is painted in the frame that builds the overlay, standing
// still with its mouth at rest: the frame that shows it shows that picture and paints no view, and
// the companion celebrates from the frame after the next.
TEST_F(LevelsTest, TheLevelOverlaysCompanionIsPaintedInTheFrameThatBuildsItNotInTheOneThatShowsIt) {
  Open(kGame);
  // Whether the overlay was shown as each frame began, from the first that found it built.
  std::vector<float> shown;
  drive::FrameMeter meter{.drawing = [&] {
    const Ref<ChallengeLevelCompleted> overlay = FindComponent<ChallengeLevelCompleted>();
    if (overlay || !shown.empty())
      shown.push_back(overlay ? CanvasGroup::EffectOn(*overlay->object).alpha : 0);
    return true;
  }};
  driver.Meter(&meter);
  driver.Tap("Right");
  driver.Step(14);
  driver.Meter(nullptr);
  ASSERT_GE(shown.size(), 12u);
  ASSERT_GT(meter.drawn.size(), shown.size());
  // The frame before the first of them built the overlay; the first shows it.
  const size_t built = meter.drawn.size() - shown.size() - 1;
  ASSERT_EQ(shown[0], 0);
  ASSERT_EQ(shown[1], 1);
  EXPECT_GT(meter.drawn[built].viewPixelsDrawn, 0);
  EXPECT_EQ(meter.drawn[built + 1].viewPixelsDrawn, 0);
  EXPECT_GT(meter.drawn[built + 1].viewsKept, 0);
  int celebrating = 0;
  for (size_t frame = built + 3; frame < meter.drawn.size(); ++frame)
    celebrating += meter.drawn[frame].viewPixelsDrawn > 0;
  EXPECT_GT(celebrating, 5);
}

// The frame in which the results come draws them alone over the backdrop: the level's view, with
// its companion's 3D view and its rays, is gone from it, not drawn once more beneath them.
TEST_F(LevelsTest, TheFrameInWhichTheResultsComeDrawsNoneOfTheLevelsView) {
  Open(kGame);
  drive::FrameMeter meter{.drawing = [] { return true; }};
  const auto overlay = [] { return static_cast<bool>(FindComponent<ChallengeLevelCompleted>()); };
  driver.Tap("Right");
  driver.Until(overlay, "the first level's overlay");
  driver.Until([&] { return !overlay(); }, "the second level");
  driver.Tap("Right");
  driver.Until(overlay, "the last level's overlay");
  driver.Step(2);
  driver.Meter(&meter);
  while (!FindComponent<ResultsView>() && meter.drawn.size() < 1200)
    driver.Step();
  driver.Step();
  driver.Meter(nullptr);
  ASSERT_TRUE(FindComponent<ResultsView>());
  ASSERT_GE(meter.drawn.size(), 3u);
  const Frame::Stats& before = meter.drawn[meter.drawn.size() - 3];
  const Frame::Stats& first = meter.drawn[meter.drawn.size() - 2];
  const Frame::Stats& next = meter.drawn.back();
  EXPECT_GT(before.viewPixelsDrawn, 0);
  EXPECT_EQ(first.viewPixelsDrawn, 0);
  EXPECT_LE(first.drawCalls, next.drawCalls + 2);
}

// The overlay's companion paints into the picture of the one before, or of the one drawn aside
// with the first board, and into the copy that smooths its edges, made ahead: a frame that shows
// it again gives and clears no memory for them.
TEST_F(LevelsTest, TheLevelOverlaysCompanionFindsItsPicturesMadeEachTimeItComes) {
  const auto overlay = [] { return static_cast<bool>(FindComponent<ChallengeLevelCompleted>()); };
  // Whether each frame began with the overlay there.
  std::vector<bool> shown;
  drive::FrameMeter meter{.drawing = [&] {
    shown.push_back(overlay());
    return true;
  }};
  driver.Meter(&meter);
  driver.Step();
  // Built as the loader builds an activity's scene, with the overlay drawn aside.
  Ahead::ForBoards();
  Open(kGame);
  driver.Tap("Right");
  driver.Until(overlay, "the first level's overlay");
  driver.Until([&] { return !overlay(); }, "the second level");
  driver.Tap("Right");
  driver.Until(overlay, "the last level's overlay");
  driver.Step(3);
  driver.Meter(nullptr);
  // Of each time it came, the frame that built it and the three after.
  std::vector<int> made;
  for (size_t frame = 1; frame < shown.size(); ++frame) {
    if (!shown[frame] || shown[frame - 1]) continue;
    int pixels = 0;
    for (size_t each = frame - 1; each < std::min(frame + 3, meter.drawn.size()); ++each)
      pixels += meter.drawn[each].targetPixelsMade;
    made.push_back(pixels);
  }
  Ahead::LetGo();
  EXPECT_EQ(made, std::vector<int>({0, 0}));
}

// Between the scenes of a chain the overlay is a scene of its own, made ready behind the loader
// with a copy drawn aside: the overlay that shows paints its companion into that copy's picture,
// and no frame of the scene gives and clears memory for one. It shows from the scene's first
// frame, which has nothing else to show.
TEST_F(LevelsTest, TheLevelOverlaySceneOfAChainPaintsItsCompanionIntoThePictureDrawnAside) {
  Scenes::Register("Hall", [](Scene&) {});
  Activities::Register({.slug = "INTRA_Porch",
                        .icon = "default",
                        .title = "ui_results_time",
                        .scene = "Porch",
                        .build = [](Scene& scene) {
                          LevelManager& manager = scene.AddRoot("Manager").Add<LevelManager>();
                          manager.cubeRoute = {0, 1, "Hall", false, true};
                          manager.challengeLevels = {1, 1};
                        }});
  HubAccessActivities::OpenActivity(Activities::Find("INTRA_Porch")->Info());
  driver.UntilScene("Porch");
  driver.Step();
  controller.fromInteraction = true;
  bar.IncreaseLevelBar();
  // Each scene is built as the loader builds an activity's.
  Ahead::ForBoards();
  std::vector<float> overlaySeen;
  drive::FrameMeter meter{.drawing = [&] {
    if (const Ref<ChallengeLevelCompleted> overlay = FindComponent<ChallengeLevelCompleted>())
      overlaySeen.push_back(CanvasGroup::EffectOn(*overlay->object).alpha);
    return true;
  }};
  std::vector<std::string> scenes;
  driver.Meter(&meter);
  FindComponent<LevelManager>()->LoadNextLevel();
  while (Scenes::Current() != "Hall" && scenes.size() < 2000) {
    driver.Step();
    scenes.push_back(Scenes::Current());
  }
  driver.Meter(nullptr);
  Ahead::LetGo();
  ASSERT_EQ(Scenes::Current(), "Hall");
  // Of the frames after the one that built the overlay's scene.
  int made = 0;
  int shown = 0;
  bool built = false;
  for (size_t frame = 0; frame < scenes.size() && frame < meter.drawn.size(); ++frame) {
    if (scenes[frame] != ChallengeLevelCompleted::kScene) continue;
    if (!std::exchange(built, true)) continue;
    made += meter.drawn[frame].targetPixelsMade;
    shown += meter.drawn[frame].viewPixelsDrawn > 0;
  }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(made, 0);
  ASSERT_FALSE(overlaySeen.empty());
  EXPECT_EQ(overlaySeen.front(), 1);
}

TEST_F(LevelsTest, TheRainbowTellsOfEveryChangeAfterItsFirstPlacement) {
  int changes = 0;
  LevelBarRainbow& steps = ChallengeController::SetLevelBarRainbow(4, 1, true, [&] { ++changes; });
  driver.Wait(2);
  EXPECT_EQ(changes, 0);
  driver.Tap("Step4");
  EXPECT_TRUE(steps.IsCompleted());
  steps.IncreaseBar();
  EXPECT_EQ(steps.number, 4);
  steps.ResetBar(false);
  EXPECT_EQ(steps.index, 1);
  EXPECT_EQ(changes, 3);
}

TEST_F(LevelsTest, AChallengeOfSeveralScenesSharesOneBarAndEndsInTheResults) {
  const auto room = [](LevelManager::Route route) {
    return [route](Scene& scene) {
      LevelManager& manager = scene.AddRoot("Manager").Add<LevelManager>();
      manager.cubeRoute = route;
      manager.challengeLevels = {2, 1};
    };
  };
  Scenes::Register("Hall", room({0, 2, "Attic", false, true}));
  Scenes::Register("Attic", room({1, 1, "", true, true}));
  Activities::Register({.slug = "INTRA_Rooms",
                        .icon = "default",
                        .title = "ui_results_time",
                        .scene = "Porch",
                        .build = room({0, 2, "Hall"})});
  HubAccessActivities::OpenActivity(Activities::Find("INTRA_Rooms")->Info());

  for (const char* scene : {"Porch", "Hall", "Attic"}) {
    driver.UntilScene(scene);
    driver.Step();
    controller.fromInteraction = true;
    ChallengeController::UpgradeProgressBar();
    bar.IncreaseLevelBar();
    FindComponent<LevelManager>()->LoadNextLevel();
  }
  driver.UntilReady("ButtonExit");
  EXPECT_EQ(Scenes::Current(), ChallengeLevelCompleted::kScene);
  EXPECT_EQ(bar.track->Fill(), 1);
  EXPECT_FLOAT_EQ(controller.progressBar->track->Fill(), 0.5f);
  EXPECT_EQ(CoinsController::Instance().coinsWon, 5);
}

}  // namespace
}  // namespace brinko
