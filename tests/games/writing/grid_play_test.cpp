/*
 * Plays the writing activities inside the running app, from the grid of items through the levels
 * and out again. Each test waits for the main scene, sets the kind of user or the workbook's
 * modes, and only then enters an activity, since those settings decide what the grid offers and
 * how often an item must be written. A play then gives access to the shell component, whose grid
 * and level appear some time later and so are awaited before they are touched. Full runs repeat
 * the activity's own move until the challenge controller reports the end.
 */
#include <gtest/gtest.h>

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/hub_access_activities.h"
#include "challenges/framework/level_bar_challenge.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "games/writing/challenge_c2.h"
#include "games/writing/levels.h"
#include "platform/scene/find.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/play/runs.h"

namespace brinko {
namespace {

// Without the environment variable the driver's default for shots stays as it is. With it, each
// caller's name becomes a subfolder, so that the runs keep their pictures apart.
drive::AppOptions WithShots(const char* name) {
  drive::AppOptions options;
  if (const char* folder = std::getenv("BRINKO_WRITING_SHOTS")) {
    options.driver.shots = std::filesystem::path(folder) / name;
  }
  return options;
}

/// Lets the player write until the level is won, with nothing missing and no error.
void PlayToTheEnd(drive::AppDriver& driver, drive::Play& play) {
  const drive::Move& move = drive::Player::For(play.slug);
  // The condition does the playing itself: each time it is asked it makes one move and lets ten
  // steps pass, and only then reads the finish flag.
  driver.Until(
      [&] {
        move(play);
        driver.Step(10);
        return ChallengeController::Instance().finishChallenge;
      },
      "the end of the level");
  EXPECT_TRUE(driver.Errors().empty());
  EXPECT_TRUE(driver.Missing().empty());
}

TEST(WritingGrid, ASchoolChoosesALetterAndWritesItFiveTimes) {
  drive::AppDriver driver(WithShots("school"));
  driver.UntilScene("Main");
  BrinkoInfo::Instance().USER_TYPE_APP = "SCHOOL";
  const drive::RunReport report = drive::PlayActivity(driver, "KIN_LIN_2_Lowercase", true);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
  // Exactly one wrong answer is expected, so a run in which the mistake went unnoticed fails just
  // as one with two does.
  EXPECT_EQ(report.json["wrong"].AsInt(), 1);
}

// One button has two meanings here: the first tap drops the level and shows the grid again while
// the shell lives on, the second leaves for the main scene.
TEST(WritingGrid, TheExitLeadsFromALevelBackToTheGridAndFromTheGridOut) {
  drive::AppDriver driver;
  driver.UntilScene("Main");
  BrinkoInfo::Instance().USER_TYPE_APP = "SCHOOL";
  drive::EnterActivity(driver, "KIN_MAT_2_Shapes");
  drive::Play play(driver, "KIN_MAT_2_Shapes", false);
  const auto& shell = play.Find<Challenge_C2>();
  // The grid is filled some time after the activity is entered, so a card can be picked only once
  // there are templates.
  driver.Until([&] { return !shell.gridGeneric->templates.empty(); }, "the grid");
  driver.Tap(shell.gridGeneric->templates.at(3)->object);
  driver.Until([&] { return static_cast<bool>(shell.gameObjectLevel); }, "the level");
  EXPECT_EQ(shell.LevelBar().infoLevels[0].timesToWin, 5);
  // Cards are counted from 0 and shapes from 1, so the card at index 3 is shape 4.
  EXPECT_EQ(FindComponent<Challenge_C2_Level>()->currentLetter, "4");

  driver.Tap("ButtonExitChallenge");
  driver.Step(2);
  EXPECT_FALSE(shell.IsPlaying());
  EXPECT_FALSE(shell.gameObjectLevel);
  EXPECT_TRUE(shell.gridGeneric->object->IsActive());

  driver.Tap("ButtonExitChallenge");
  driver.UntilScene("Main");
}

TEST(WritingGrid, ASecondChoiceBeforeTheLevelStartsIsIgnored) {
  drive::AppDriver driver;
  driver.UntilScene("Main");
  BrinkoInfo::Instance().USER_TYPE_APP = "SCHOOL";
  drive::EnterActivity(driver, "KIN_LIN_1_Uppercase");
  drive::Play play(driver, "KIN_LIN_1_Uppercase", false);
  // The play hands out a constant reference, but choosing an item changes the shell.
  auto& shell = const_cast<Challenge_C2&>(play.Find<Challenge_C2>());
  driver.Until([&] { return !shell.gridGeneric->templates.empty(); }, "the grid");
  // No step of the driver lies between the two calls, so the second choice arrives while the level
  // of the first does not exist yet.
  shell.HandleAction("E");
  shell.HandleAction("O");
  driver.Until([&] { return static_cast<bool>(shell.gameObjectLevel); }, "the level");
  // A second level could still turn up late. Counting at once would miss it.
  driver.Wait(3);
  EXPECT_EQ(FindComponents<Challenge_C2_Level>().size(), 1u);
  EXPECT_EQ(FindComponent<Challenge_C2_Level>()->currentLetter, "E");
}

/// As a school, chooses the number of that card of the grid, which has two digits.
const Challenge_C2_Level_3_4N& OpenNumber(drive::AppDriver& driver, drive::Play& play, int card) {
  // The caller makes the play before the activity is open, so only its slug may be used until the
  // activity has been entered. Asking it for the shell earlier would find none.
  driver.UntilScene("Main");
  BrinkoInfo::Instance().USER_TYPE_APP = "SCHOOL";
  drive::EnterActivity(driver, play.slug);
  const auto& shell = play.Find<Challenge_C2>();
  driver.Until([&] { return !shell.gridGeneric->templates.empty(); }, "the grid");
  // A card far down the grid may be out of view, where a tap would not reach it.
  driver.ScrollTo(shell.gridGeneric->templates.at(card)->object);
  driver.Tap(shell.gridGeneric->templates.at(card)->object);
  driver.Until([&] { return static_cast<bool>(FindComponent<Challenge_C2_Level_3_4N>()); },
               "the two-digit level");
  // The reference points to a component of the scene, so it is good only while this level exists.
  return *FindComponent<Challenge_C2_Level_3_4N>();
}

TEST(WritingGrid, ATwoDigitNumberIsWrittenDigitByDigitOnTwoSurfaces) {
  drive::AppDriver driver(WithShots("two_digits"));
  drive::Play play(driver, "KIN_MAT_1_Numbers", true);
  const auto& level = OpenNumber(driver, play, 12);
  // The numbers on the grid begin with 0, so the card at index 12 is the number 12, with "1" on
  // the first surface and "2" on the second.
  EXPECT_EQ(level.numbers, std::vector<std::string>{"12"});
  EXPECT_EQ(level.digitCanvasOne->letter, "1");
  EXPECT_EQ(level.digitCanvasTwo->letter, "2");
  // The first surface shows how both digits go, the second one's after its own.
  driver.Until(
      [&] {
        return level.digitCanvasTwo->play_all_sample && !level.digitCanvasOne->playing_sample;
      },
      "the second digit's example", 10);
  driver.Wait(0.3f);
  driver.Moment("examples");

  PlayToTheEnd(driver, play);
}

TEST(WritingGrid, ThePraiseOfADigitStaysOnTheScreenAndOffTheNextStart) {
  drive::AppDriver driver;
  drive::Play play(driver, "KIN_MAT_1_Numbers", false);
  // 13: its second digit stands at the right edge of the screen.
  const auto& level = OpenNumber(driver, play, 13);
  const drive::Move& move = drive::Player::For(play.slug);
  int ticks = 0;
  driver.Until(
      [&] {
        move(play);
        // Half the steps that a plain run takes between looks, since the praise shows only for a
        // while and has to be caught on the screen.
        driver.Step(5);
        for (const Ref<Challenge_C2_Draw>& surface : {level.digitCanvasOne, level.digitCanvasTwo}) {
          if (surface->good_object->IsActive()) {
            ++ticks;
            // The whole rectangle is compared with its visible part by size. A tick that runs over
            // the edge loses some of its width or height, and one entirely out of view may have no
            // visible part at all.
            const Rect whole = Ui::ScreenRect(*surface->good_object);
            const std::optional<Rect> seen = Ui::VisibleRect(*surface->good_object);
            EXPECT_TRUE(seen && seen->size == whole.size) << "the tick is clipped";
          }
          if (surface->guide_point->IsActive() && surface->good_job->IsActive()) {
            ADD_FAILURE() << "the star covers the start of " << surface->letter;
          }
        }
        return ChallengeController::Instance().finishChallenge;
      },
      "the end of the level", 120);
  // The checks in the loop run only while a tick is showing. Without this count the test would
  // pass even if none ever appeared.
  EXPECT_GT(ticks, 0);
}

TEST(WritingGrid, AWorkbookChoosesANumberAndWritesItThreeTimes) {
  drive::AppDriver driver(WithShots("workbook"));
  driver.UntilScene("Main");
  // The app type, the display and the book are all set before the activity is opened, because the
  // shell reads them when it chooses the grid's options.
  AppModes::Instance().appType = APPTYPE::TQ;
  AppModes::SetByTouchActivities(ARDISPLAY::BOOKS);
  AppModes::Instance().tqMode = TQMODE::KVY2;
  // A workbook's page opens its activity from the camera's hub.
  HubAccessActivities::OpenActivity(Activities::Find("KIN_MAT_1_Numbers")->Info());
  drive::Play play(driver, "KIN_MAT_1_Numbers", false);
  PlayToTheEnd(driver, play);
  driver.Moment("completed");
  const auto& shell = play.Find<Challenge_C2>();
  // No page was seen: the grid offers the numbers to ten.
  EXPECT_EQ(shell.optionsGrid.size(), 11u);
  // A workbook asks for three wins where the school's level asks for five.
  EXPECT_EQ(shell.LevelBar().infoLevels[0].timesToWin, 3);
}

}  // namespace
}  // namespace brinko
