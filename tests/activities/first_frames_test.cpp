#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "challenges/framework/activities.h"
#include "challenges/framework/ui_companion_message.h"
#include "core/brinko_info.h"
#include "platform/base/game_thread.h"
#include "platform/render/ahead.h"
#include "platform/render/frame.h"
#include "platform/render/gl/device.h"
#include "platform/scene/scenes.h"
#include "platform/text/glyph_atlas.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

constexpr int kFramesAfterTheLoader = 60;

std::vector<std::string> Slugs() {
  RegisterFamilies();
  std::vector<std::string> slugs;
  for (const Activity* activity : Activities::All())
    slugs.push_back(activity->slug);
  return slugs;
}

/// As an activity whose banner spoke with another companion's face leaves it, which the next
/// activity's banner turns back to the app's own.
void AfterAnotherCompanion() {
  UICompanionMessage::Instance().SetQueluBanner();
  UICompanionMessage::Instance().Reset();
}

/// What the first frames of that activity paid for after the loader, once `before` has run in the
/// main scene: those of its explanation, where it has one, and those of its own scene, after the
/// explanation's play button and the loader that follows it.
std::string PaidInFirstFrames(const std::string& slug, const std::function<void()>& before = {}) {
  const Activity& activity = *Activities::Find(slug);
  AppDriver driver({.language = NameOf(activity.languages.front())});
  // The first frame makes the GL context; the main scene is not drawn, which keeps this quick and
  // leaves to the activity all that it shows.
  bool first = true;
  FrameMeter meter{.drawing = [&first] {
    const std::string& scene = Scenes::Current();
    return std::exchange(first, false) || (scene != "Main" && scene != "Intro");
  }};
  driver.Meter(&meter);
  AfterAnotherCompanion();
  if (before) before();
  driver.Open(activity.slug);
  driver.Until([] { return Scenes::Current() != "Loader" && Scenes::Current() != "Main"; },
               "the activity after the loader");
  std::string paid;
  const auto countFrames = [&] {
    GameThread::TakeNames();
    for (int frame = 0; frame < kFramesAfterTheLoader; ++frame) {
      driver.Step();
      const Frame::Stats stats = Frame::LastStats();
      const std::vector<std::string> names = GameThread::TakeNames();
      if (stats.decodes + stats.firstUploads + stats.programBuilds == 0) continue;
      paid += fmt::format("\n  frame {} of {}: {} decodes, {} first uploads, {} programs built: {}",
                          frame, Scenes::Current(), stats.decodes, stats.firstUploads,
                          stats.programBuilds, fmt::join(names, ", "));
    }
  };
  countFrames();
  if (activity.haveTutorial && Scenes::Current() != activity.FirstScene()) {
    driver.Tap("ButtonPlay");
    driver.UntilScene(activity.FirstScene());
    countFrames();
  }
  driver.Meter(nullptr);
  return paid;
}

using FirstFrames = testing::TestWithParam<std::string>;

// What a board shows, says and draws with is made ready while the loader shows, so that its first
// frames only draw: one that pays for a decode, a first upload or a program there stutters. So are
// an explanation's, and the board's after it.
TEST_P(FirstFrames, OnlyDraw) {
  const std::string paid = PaidInFirstFrames(GetParam());
  EXPECT_EQ(paid, "") << GetParam() << " paid in its first frames for:" << paid;
}

/// The render targets that the first frames of that activity made after the loader, by frame.
std::string TargetsMadeInFirstFrames(const std::string& slug, int frames) {
  const Activity& activity = *Activities::Find(slug);
  AppDriver driver({.language = NameOf(activity.languages.front())});
  FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  driver.Open(activity.slug);
  driver.Until([] { return Scenes::Current() != "Loader" && Scenes::Current() != "Main"; },
               "the activity after the loader");
  std::string made;
  for (int frame = 0; frame < frames; ++frame) {
    driver.Step();
    if (const int targets = Frame::LastStats().targetsMade; targets > 0)
      made += fmt::format("\n  frame {}: {} targets", frame, targets);
  }
  driver.Meter(nullptr);
  return made;
}

// A 3D view's picture, and the copy that the smoothing of its edges draws from, are made behind
// the loader, whether the view shows in the first frame (the articles), only once its board shows
// (the body parts) or after an introduction (the cards).
TEST(FirstFramesOfA3DView, MakeNoRenderTarget) {
  for (const char* slug :
       {"LIN_VIS_Body_Parts_1", "LIN_VIS_Identify_Article_1", "LIN_VIS_1_Cards"}) {
    const std::string made = TargetsMadeInFirstFrames(slug, kFramesAfterTheLoader);
    EXPECT_EQ(made, "") << slug << " made after the loader:" << made;
  }
}

/// Asks the glyph atlas for glyphs of about 40 pixels that were not asked for before, until it
/// starts a page, and then for `count` more on that page.
void FillAFreshPage(int count) {
  constexpr int kIds = 150;
  constexpr int kSpreads = 40;
  static int asked = 0;
  const auto askNew = [] {
    const int next = asked++;
    ASSERT_LT(next, 2 * kIds * kSpreads);
    const Typeface font = next < kIds * kSpreads ? Typeface::Print : Typeface::PrintBold;
    GlyphAtlas::Shared().Find(font, 1 + next % kIds, 40, next / kIds % kSpreads / 160.0f);
  };
  for (const int pages = GlyphAtlas::Shared().PageCount();
       GlyphAtlas::Shared().PageCount() == pages;)
    askNew();
  for (int index = 1; index < count; ++index)
    askNew();
}

// The texts of the scenes before leave more than a quarter of the last page, but less than a
// board's big letters need: they go on a page made ready with the board.
TEST(FirstFramesAfterOtherTexts, OnlyDraw) {
  const std::string paid =
      PaidInFirstFrames("LIN_VIS_1_Monster_Letters_2", [] { FillAFreshPage(300); });
  EXPECT_EQ(paid, "") << "the board paid in its first frames for:" << paid;
  // The pages filled here go, as after scenes that show none of them, so that the tests after
  // find the atlas as a new run does.
  for (int scene = 0; scene < 8; ++scene)
    GlyphAtlas::Shared().LetGoOfUnused();
}

// A board whose big letters, drawn aside, fill the room left on the last page and most of the page
// made ready after it, as the scenes before leave it, makes room for the texts of its first frames
// once they are drawn. Opened again after other texts, it finds the atlas otherwise each time.
TEST(FirstFramesAfterOtherTexts, OnlyDrawOnceBigLettersAreDrawnAside) {
  for (const int glyphs : {300, 150, 200, 250}) {
    const std::string paid = PaidInFirstFrames("LIN_VIS_Identify_Words_Start_Capital_Letter_1",
                                               [&] { FillAFreshPage(glyphs); });
    EXPECT_EQ(paid, "") << "after " << glyphs
                        << " glyphs, the board paid in its first frames for:" << paid;
    for (int scene = 0; scene < 8; ++scene)
      GlyphAtlas::Shared().LetGoOfUnused();
  }
}

/// Software GL draws a tablet's frame in some milliseconds: one in so many is drawn, which shows
/// all but what stays on the screen for less than a tenth of a second.
constexpr int kFramesADrawing = 6;

/// How it is played. With `forgetPrograms`, GL's programs are built anew from the loader on, as
/// where the scenes before built none of those that it draws with; with `mistakes`, answering
/// wrongly on the way too.
struct Play {
  bool forgetPrograms = false;
  bool mistakes = false;
  ScreenShape screen = kPhoneScreen;
  uint64_t seed = 1;
  /// Runs once the main scene shows, before the activity opens.
  std::function<void()> setUp;
};

/// The pictures that only a camera's frame makes, as it comes: the camera's own, and a coloured
/// sheet as the camera saw it, which the model on it wears. None is there to send before.
constexpr std::array kMadeFromTheCamera{"first sent picture camera",
                                        "first sent picture sheet as seen"};

/// Whether a frame paid only for sending such pictures.
bool MadeFromTheCamera(const GameThread::Costs& paid, const std::vector<std::string>& names) {
  return paid.decodes + paid.programBuilds + paid.voices == 0 && paid.firstUploads > 0 &&
         std::ssize(names) == paid.firstUploads && std::ranges::all_of(names, [](const auto& name) {
           return std::ranges::find(kMadeFromTheCamera, name) != kMadeFromTheCamera.end();
         });
}

/// What an activity paid for on the game thread once its loader had gone, played to its results
/// as the child would, with the frames of its scenes drawn as a window draws them, after an
/// activity whose banner had another companion's face.
std::string PaidAfterTheLoader(const std::string& slug, const Play& play = {}) {
  const Activity& activity = *Activities::Find(slug);
  AppDriver driver({.driver = {.screen = play.screen, .seed = play.seed},
                    .language = NameOf(activity.languages.front())});
  if (play.setUp) {
    driver.UntilScene("Main");
    play.setUp();
  }
  bool first = true;
  bool counting = false;
  GameThread::Costs before;
  std::string paid;
  int frame = 0;
  std::string scene;
  // Called as each frame starts: what the frame before paid is counted when it was the activity's.
  FrameMeter meter{.drawing = [&] {
    const GameThread::Costs now = GameThread::Total();
    const std::vector<std::string> names = GameThread::TakeNames();
    const GameThread::Costs paidNow{
        now.decodes - before.decodes, now.firstUploads - before.firstUploads,
        now.programBuilds - before.programBuilds, now.voices - before.voices};
    if (counting && !MadeFromTheCamera(paidNow, names) &&
        paidNow.decodes + paidNow.firstUploads + paidNow.programBuilds + paidNow.voices > 0) {
      paid += fmt::format(
          "\n  frame {} of {}: {} decodes, {} first uploads, {} programs built, {} voices: {}",
          frame, scene, paidNow.decodes, paidNow.firstUploads, paidNow.programBuilds,
          paidNow.voices, fmt::join(names, ", "));
    }
    before = now;
    if (play.forgetPrograms && Scenes::Current() == "Loader" && scene != "Loader")
      gl::Device::Get().ForgetPrograms();
    scene = Scenes::Current();
    const bool other = scene == "Main" || scene == "Intro";
    counting = Ahead::ForBoardsNow() && !other && scene != "Loader";
    if (counting) ++frame;
    return std::exchange(first, false) || (!other && (!counting || frame % kFramesADrawing == 0));
  }};
  driver.Meter(&meter);
  AfterAnotherCompanion();
  const RunReport report = PlayActivity(driver, slug, play.mistakes);
  driver.Meter(nullptr);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
  return paid;
}

using EveryRound = testing::TestWithParam<std::string>;

// Each board is dealt hidden and made ready before it shows, and the level overlay and the
// results behind the loader: a play to the results pays on the game thread for nothing that it
// shows or says.
TEST_P(EveryRound, IsReadyBeforeItShows) {
  const std::string paid = PaidAfterTheLoader(GetParam());
  EXPECT_EQ(paid, "") << GetParam() << " paid after the loader for:" << paid;
}

// The same on the larger screen, where boards are laid out otherwise, and by another seed, which
// leads players that choose their way by it down another.
TEST_P(EveryRound, IsReadyBeforeItShowsOnTheTablet) {
  const std::string paid = PaidAfterTheLoader(GetParam(), {.screen = kTabletScreen, .seed = 2});
  EXPECT_EQ(paid, "") << GetParam() << " paid after the loader for:" << paid;
}

// The main scene's companion may come from its kept film, read on a worker, and then draws with
// none of the programs that smooth a model's edges: the level overlay's companion, drawn in a
// view of its own, must find them made behind the activity's loader all the same.
TEST(EveryRoundWhateverTheScenesBeforeDrew, IsReadyBeforeItShows) {
  const std::string paid =
      PaidAfterTheLoader("LIN_VIS_Identify_Verb_Tenses_1", {.forgetPrograms = true});
  EXPECT_EQ(paid, "") << "paid after the loader for:" << paid;
}

// A wrong answer is marked with a cross, which a faultless play never shows: it is ready all the
// same, and its first mark sends nothing.
TEST(EveryRoundWithMistakes, SendsNoCrossToMarkAWrongAnswer) {
  const std::string paid = PaidAfterTheLoader("LIN_VIS_Identify_Antonyms_1", {.mistakes = true});
  EXPECT_EQ(paid.find("picture close"), std::string::npos) << "paid after the loader for:" << paid;
}

// A school picks what to write from a grid: the grid comes with the board, and the level of the
// letter or number picked is made while the pick is said, and shows ready.
TEST(EveryRoundOfASchool, IsReadyBeforeItShows) {
  for (const char* slug : {"KIN_LIN_1_Uppercase", "KIN_MAT_1_Numbers"}) {
    const std::string paid = PaidAfterTheLoader(
        slug, {.setUp = [] { BrinkoInfo::Instance().USER_TYPE_APP = "SCHOOL"; }});
    EXPECT_EQ(paid, "") << slug << " paid after the loader for:" << paid;
  }
}

INSTANTIATE_TEST_SUITE_P(Activity, EveryRound, testing::ValuesIn(Slugs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

INSTANTIATE_TEST_SUITE_P(Activity, FirstFrames, testing::ValuesIn(Slugs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace brinko::drive
