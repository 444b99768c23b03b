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

using BoardEdges = testing::TestWithParam<Way>;

// On both screens, no label or picture of an activity's first boards runs off a side of the
// screen. Each board is looked at as its first touch comes, once it has been dealt.
TEST_P(BoardEdges, KeepEveryLabelAndPictureWithinTheSides) {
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
