#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

/// The boards looked at in each activity, and the game seconds given to reach them.
constexpr int kBoards = 2;
constexpr float kLongestLook = 90;
/// A picture at least this share of the screen across or down is a backdrop, made to run off it.
constexpr float kBackdrop = 0.9f;
/// Boards made to run past the sides: letters on a carousel whose neighbours peek in, and letters
/// that float all round the child in space.
const std::vector<std::string_view> kRunPastTheSides = {"LIN_VIS_1_Monster_Letters",
                                                        "LIN_VIS_2_Space"};

struct Way {
  std::string slug;
  ScreenShape screen;
};

std::vector<Way> Ways() {
  RegisterFamilies();
  std::vector<Way> ways;
  for (const Activity* activity : Activities::All()) {
    for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen})
      ways.push_back({activity->slug, screen});
  }
  return ways;
}

/// The labels and pictures of the board that the screen's sides cut: a part of them lies past a
/// side, and they paint the side's outermost pixels. What stands in the scene, on a canvas in the
/// world, may lie all round the child.
std::vector<std::string> CutAtTheSides() {
  const float width = Screen::Size().x;
  const float height = Screen::Size().y;
  std::vector<std::string> cut;
  for (const Ref<Object>& seen : SeenObjects()) {
    Object& element = *seen;
    if (!element.HasRect() || !Ui::IsDrawn(element)) continue;
    const Ref<Canvas> canvas = Canvas::RootOf(element);
    if (!canvas || canvas->mode != CanvasMode::Overlay) continue;
    const bool label = static_cast<bool>(element.Get<Label>());
    if (!label && !element.Get<Image>()) continue;
    if (label && TextOf(element).empty()) continue;
    const Rect whole = Ui::ScreenRect(element);
    if (whole.size.x >= width * kBackdrop || whole.size.y >= height * kBackdrop) continue;
    const std::optional<Rect> shown = Ui::VisibleRect(element);
    if (!shown) continue;
    const bool pastLeft = whole.min.x < -1 && shown->min.x < 1;
    const bool pastRight = whole.Max().x > width + 1 && shown->Max().x > width - 1;
    if (!pastLeft && !pastRight) continue;
    if (PaintedAtTheSides(element) == 0) continue;
    cut.push_back(fmt::format("{} \"{}\" at x {:.0f} to {:.0f}", element.name, TextOf(element),
                              whole.min.x, whole.Max().x));
  }
  return cut;
}

/// The labels of the board over which a picture of another piece is drawn, covering a third of
/// them or more: a card over another card's word. Labels and pictures of one piece, a label's own
/// backing, drawn before it, and a window over the board do not count.
std::vector<std::string> CoveredLabels() {
  std::vector<Ref<Object>> drawn;
  for (const Ref<Object>& seen : SeenObjects()) {
    if (!seen->HasRect() || !Ui::IsDrawn(*seen)) continue;
    const Ref<Canvas> canvas = Canvas::RootOf(*seen);
    if (canvas && canvas->mode == CanvasMode::Overlay) drawn.push_back(seen);
  }
  const Vec2 screen = Screen::Size();
  const auto area = [](const Rect& rect) { return std::max(0.0f, rect.size.x * rect.size.y); };
  std::vector<std::string> covered;
  for (size_t k = 0; k < drawn.size(); ++k) {
    Object& label = *drawn[k];
    if (!label.Get<Label>() || TextOf(label).empty() || Ui::IsHidden(label)) continue;
    // What a window's veil dims lies behind the window, not under a piece of the board.
    const bool veiled = std::any_of(drawn.begin() + k + 1, drawn.end(), [&](const Ref<Object>& o) {
      const Rect whole = Ui::ScreenRect(*o);
      return o->Get<Image>() && whole.size.x >= screen.x * kBackdrop &&
             whole.size.y >= screen.y * kBackdrop;
    });
    if (veiled) continue;
    const std::optional<Rect> under = Ui::VisibleRect(label);
    if (!under || area(*under) == 0) continue;
    for (size_t later = k + 1; later < drawn.size(); ++later) {
      Object& over = *drawn[later];
      const Ref<Image> picture = over.Get<Image>();
      if (!picture || picture->color.a < 0.9f || Canvas::RootOf(over) != Canvas::RootOf(label))
        continue;
      // Of one piece: both under the same parent, or one within the other.
      if (over.IsWithin(label) || label.IsWithin(over) || over.Parent() == label.Parent()) continue;
      const std::optional<Rect> shown = Ui::VisibleRect(over);
      if (!shown || !shown->Overlaps(*under)) continue;
      const Vec2 low = glm::max(shown->min, under->min);
      const Vec2 high = glm::min(shown->Max(), under->Max());
      const float share = area({low, high - low}) / area(*under);
      if (share < 1.0f / 3) continue;
      covered.push_back(fmt::format("\"{}\" under {}", TextOf(label), over.name));
      break;
    }
  }
  return covered;
}

using BoardEdges = testing::TestWithParam<Way>;

// On both screens, no label or picture of an activity's first boards runs off a side of the
// screen, and no label lies under a picture of another piece. Each board is looked at as its first
// touch comes, once it has been dealt.
TEST_P(BoardEdges, KeepTheirLabelsAndPicturesWithinTheSidesAndUncovered) {
  AppDriver driver({.driver = {.screen = GetParam().screen}});
  Play play(driver, GetParam().slug, false);
  const Move& move = Player::For(play.slug);
  EnterActivity(driver, play.slug);
  int looked = 0;
  bool boardIsNew = true;
  std::vector<std::string> cut;
  // It goes with the activity's scene, and its connections with it.
  const Ref<Object> watcher = Object::Create("BoardEdgesWatcher");
  ChallengeSignals::Instance().answered.Connect(
      *watcher, [&](bool correct) { boardIsNew = boardIsNew || correct; });
  driver.touching.Connect(*watcher, [&] {
    if (!std::exchange(boardIsNew, false) || looked >= kBoards) return;
    ++looked;
    for (const std::string& each : CutAtTheSides())
      cut.push_back(fmt::format("board {}: {}", looked, each));
    for (const std::string& each : CoveredLabels())
      cut.push_back(fmt::format("board {}: {}", looked, each));
  });
  const ChallengeController& controller = ChallengeController::Instance();
  const float start = Time::Now();
  while (looked < kBoards && !controller.finishChallenge && !play.HasLeft() &&
         Time::Now() - start < kLongestLook) {
    move(play);
    driver.Step(6);
  }
  if (watcher) watcher->Destroy();
  driver.Step();
  EXPECT_GT(looked, 0) << "no board was touched";
  if (std::ranges::any_of(kRunPastTheSides,
                          [&](std::string_view family) { return play.slug.starts_with(family); }))
    return;
  EXPECT_EQ(cut, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Activity, BoardEdges, testing::ValuesIn(Ways()),
                         [](const testing::TestParamInfo<Way>& info) {
                           return fmt::format("{}_{}", info.param.slug,
                                              info.param.screen.units < 200 ? "phone" : "tablet");
                         });

}  // namespace
}  // namespace brinko::drive
