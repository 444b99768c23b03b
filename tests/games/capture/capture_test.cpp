/*
 * Checks parts of the capture template: how many slots its sphere offers, the hint finger of a
 * first board, the search for missing word sounds, and the arrow turning beside the sign. The slot
 * count is a plain call; the other tests start an app through AppDriver, enter an activity by its
 * slug and step it until the component or state they need is there. From then on they read, and in
 * places change, the live components of the running game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/templates/capture/bubble_sphere.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "games/capture/words_game.h"
#include "platform/scene/screen.h"
#include "tests/support/expected_errors.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::capture {
namespace {

TEST(Capture, TheSphereGrowsOnlyWhenItIsFull) {
  // The pairs sit on both sides of each growth step: 6 bubbles still fit in 6 slots, a 7th brings
  // 24, and a 25th brings 54. The sizes follow 6 * n * n, so 55 bubbles need n = 4, which gives
  // 96.
  for (const auto& [bubbles, slots] :
       {std::pair{1, 6}, {6, 6}, {7, 24}, {24, 24}, {25, 54}, {55, 96}}) {
    EXPECT_EQ(Count(SphereSlots(bubbles)), slots);
  }
}

TEST(Capture, TheFirstBoardShowsAFingerTurningTheViewAndPressingARedButtonUntilATouch) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Create_Patterns_Elements_1");
  const auto hand = [] { return FindObject("HHINT_Brinko_Hint"); };
  ASSERT_TRUE(driver.WaitFor([&] { return static_cast<bool>(hand()); }, 8))
      << "nothing shows how to aim and shoot";
  // It turns the view, then presses the button, and again.
  bool dragged = false;
  bool pressed = false;
  // At most 360 steps, ending as soon as both gestures have been seen; steps without a finger are
  // passed over, since it may vanish between gestures.
  for (int frame = 0; frame < 6 * 60 && !(dragged && pressed); ++frame) {
    driver.Step();
    if (!hand()) continue;
    // The finger's height tells the gestures apart: with a screen height of 1000, a finger at 250
    // counts as pressing and one at 350 as dragging.
    const bool low = hand()->Position().y < Screen::Size().y * 0.3f;
    (low ? pressed : dragged) = true;
  }
  EXPECT_TRUE(dragged && pressed);
  driver.DragAt(Screen::Size() * Vec2(0.4f, 0.5f), Screen::Size() * Vec2(0.6f, 0.5f));
  driver.Step(2);
  EXPECT_FALSE(hand()) << "the finger stays after the child's touch";
  EXPECT_TRUE(driver.Errors().empty());
}

TEST(Capture, TheContentCheckFindsEveryWordsSoundAndNamesAMissingOne) {
  for (const char* slug :
       {"LIN_VIS_Recognize_Diphthong_Words", "LIN_VIS_Identify_Words_Start_Capital_Letter_1"}) {
    drive::AppDriver driver;
    drive::EnterActivity(driver, slug);
    driver.Until([] { return static_cast<bool>(FindComponent<Challenge_Capture_Words_Generic>()); },
                 "the game");
    Challenge_Capture_Words_Generic& game = *FindComponent<Challenge_Capture_Words_Generic>();
    // The untouched lists have to pass first, so that the only id reported further down is the one
    // added here.
    EXPECT_TRUE(game.IntegrityCheck().empty()) << slug;
    // Added to the wrong words of the last level, so the check must reach beyond the right words
    // and the first level to find it.
    game.levelDefs.back().incorrectWords.emplace_back("no_such_word");
    // Created before the second check runs, so that the error it logs is collected.
    const ExpectedErrors logged;
    EXPECT_EQ(game.IntegrityCheck(), std::vector<std::string>{"no_such_word"}) << slug;
    EXPECT_THAT(logged.messages,
                testing::Contains(testing::HasSubstr("Audio not found: no_such_word")));
  }
}

TEST(Capture, TheArrowLeavesTheSignReadableWhicheverWayItPoints) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "LIN_VIS_Capture_Final_Syllable_1");
    driver.Until([] { return static_cast<bool>(FindComponent<CaptureGame>()); }, "the game");
    CaptureGame& game = *FindComponent<CaptureGame>();
    // The game is switched off only after the first question is up, so the sign is already showing
    // when it is measured.
    driver.Until([&] { return game.canShoot; }, "the first question");
    // It would turn the arrow to the bubble, or hide it.
    game.SetEnabled(false);
    SpaceGuide& guide = *FindComponent<SpaceGuide>();
    Object& arrow = *guide.object->Find("Arrow");
    Object& sign = *FindComponent<CanvasElements>()->object->Find("Sign");
    for (int angle = 0; angle < 360; angle += 15) {
      guide.object->SetLocalEuler({0, 0, float(angle)});
      guide.Show();
      driver.Wait(0.5f);
      const auto arrowRect = drive::SeenRect(arrow);
      const auto signRect = drive::SeenRect(sign);
      // Either rectangle may be missing, and both are dereferenced next, so the test stops here if
      // one is.
      ASSERT_TRUE(arrowRect && signRect) << angle;
      EXPECT_FALSE(arrowRect->Overlaps(*signRect)) << "at " << angle;
    }
  }
}

}  // namespace
}  // namespace brinko::capture
