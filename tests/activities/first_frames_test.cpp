#include <gtest/gtest.h>

#include <functional>

#include "challenges/framework/activities.h"
#include "platform/base/game_thread.h"
#include "platform/render/frame.h"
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

/// What the first frames of that activity paid for, after the loader, once `before` has run in the
/// main scene.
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
  if (before) before();
  driver.Open(activity.slug);
  driver.Until([] { return Scenes::Current() != "Loader" && Scenes::Current() != "Main"; },
               "the activity after the loader");
  GameThread::TakeNames();
  std::string paid;
  for (int frame = 0; frame < kFramesAfterTheLoader; ++frame) {
    driver.Step();
    const Frame::Stats stats = Frame::LastStats();
    const std::vector<std::string> names = GameThread::TakeNames();
    if (stats.decodes + stats.firstUploads + stats.programBuilds == 0) continue;
    paid +=
        fmt::format("\n  frame {}: {} decodes, {} first uploads, {} programs built: {}", frame,
                    stats.decodes, stats.firstUploads, stats.programBuilds, fmt::join(names, ", "));
  }
  driver.Meter(nullptr);
  return paid;
}

using FirstFrames = testing::TestWithParam<std::string>;

// What a board shows, says and draws with is made ready while the loader shows, so that its first
// frames only draw: one that pays for a decode, a first upload or a program there stutters.
TEST_P(FirstFrames, OnlyDraw) {
  const std::string paid = PaidInFirstFrames(GetParam());
  EXPECT_EQ(paid, "") << GetParam() << " paid in its first frames for:" << paid;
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

INSTANTIATE_TEST_SUITE_P(Activity, FirstFrames, testing::ValuesIn(Slugs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace brinko::drive
