/*
 * Checks the limit on playing time with its break, and the spoken reminders of the challenge and
 * camera views. Both run on counted seconds, so the tests wait to just before and just after the
 * moment something is due. The waits add up: each expectation depends on all the time spent since
 * the count last started.
 */
#include <set>

#include "core/app_modes.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "tests/shell/shell_test.h"

namespace brinko {
namespace {

using namespace UIViewsController;
using testing::HasSubstr;
using testing::Not;

using ScreenTime = ShellTest;

TEST_F(ScreenTime, TheLimitSetInTheWindowBringsABreakUntilAGrownUpEndsIt) {
  ShowWindowsSetTimerToPlay();
  Wait(5);
  EXPECT_TRUE(Sees("45"));
  // 10 and 46 are refused and 11 is taken below; a lone sign is no number. The window has to stay
  // open for the next try.
  for (const char* refused : {"10", "46", "-"}) {
    Fill("InputTime", refused);
    Tap("ButtonSave");
    ASSERT_TRUE(IsShown(SharedWindow::TimerToPlay)) << refused;
  }
  Fill("InputTime", "11");
  Tap("ButtonSave");

  // Eleven minutes are 660 s: nothing may show at 659, and the break is there by 661.5. The
  // seconds spent in the window before saving must not count, or it would come early.
  Wait(11 * 60 - 1);
  EXPECT_FALSE(IsShown(SharedWindow::BreakTime));
  Wait(2.5f);
  ASSERT_TRUE(IsShown(SharedWindow::BreakTime));
  EXPECT_EQ(Heard(), "companion_ohh_break_time_windows");

  WindowEvents::Instance().playMoreRequested.Connect(HideWindowsTimerToPlay);
  Wait(2);
  Tap("ButtonPlayMore");
  EXPECT_EQ(Heard(), "");
  // The count starts again from zero when the break is closed, and only whole seconds count, so
  // 3.5 s give 3.
  Wait(3.5f);
  EXPECT_EQ(BrinkoScreenTimer::CountedSeconds(), 3);
}

TEST_F(ScreenTime, ABreakWaitsForTheMainScene) {
  BrinkoScreenTimer::ChangeScreenTimeLimit(1);
  LoadScene("Game");
  // The 90 s in the game already exceed the limit of one minute. Back in the main scene the break
  // comes at the next check, about a second in, and not after another minute.
  Wait(90);
  LoadScene("Main");
  Wait(0.8f);
  EXPECT_FALSE(IsShown(SharedWindow::BreakTime));
  Wait(0.4f);
  EXPECT_TRUE(IsShown(SharedWindow::BreakTime));
}

TEST_F(ScreenTime, IsKeptForEachChildAndCountedOnlyWhereAndWhenAllowed) {
  Wait(7.5f);
  LoadScene("Login");
  Wait(5);
  LoadScene("Loader");
  Wait(2.5f);
  Relaunch();
  // 7.5 s in Main count as 7, the 5 s in Login not at all, and 2.5 s in the Loader as 2. The
  // fractions are dropped at each change of scene, as carrying them over would give 10.
  EXPECT_EQ(BrinkoScreenTimer::CountedSeconds(), 9);

  const std::string first = ChildrensController::ChildPlaying().id;
  DataController::Instance().parent.childrens.push_back({.id = "SISTER"});
  ChildrensController::StoreChoice({.child_id = "SISTER"});
  BrinkoScreenTimer::LoadChildTimes();
  Wait(3.5f);
  // With this setting at 2 the five seconds in the game are not counted, so the sister stays at 3.
  Settings::SetInt("BREAK_TIME_ACTIVED", 2);
  LoadScene("Game");
  Wait(5);
  EXPECT_EQ(Settings::GetInt("SCREEN_TIME" + first), 9);
  EXPECT_EQ(Settings::GetInt("SCREEN_TIMESISTER"), 3);
}

class Reminders : public ShellTest {
 protected:
  /// The line that starts in that many seconds, give or take a fifth.
  std::string LineAfter(float seconds) {
    // Returns 0.2 s after the line was due, which is why a following line one minute later is
    // asked for with 59.8. An earlier line must have ended by the first look.
    Wait(seconds - 0.2f);
    EXPECT_EQ(Heard(), "") << "too early";
    Wait(0.4f);
    const std::string line = Heard();
    EXPECT_NE(line, "") << "too late";
    return line;
  }

  // 130 s are longer than two rounds of either reminder, so both kinds of line would have been
  // heard.
  bool StaysSilent() {
    return !WaitFor([] { return !Heard().empty(); }, 130);
  }
};

TEST_F(Reminders, InAChallengeAlternateEveryMinuteWithoutRepeating) {
  Object::Create("Reminder").Add<BrinkoReminderPlayChallenge>();
  std::set<std::string> lines;
  for (int round = 0; round < 3; ++round) {
    const std::string general = LineAfter(round == 0 ? 60 : 59.8f);
    const std::string topical = LineAfter(59.8f);
    EXPECT_THAT(general, Not(HasSubstr("Challenge")));
    EXPECT_THAT(topical, HasSubstr("Challenge"));
    lines.insert({general, topical});
  }
  EXPECT_EQ(lines.size(), 6);

  // A tap silences it, and its release is seen a second later.
  TapAt({400, 400});
  EXPECT_EQ(Heard(), "");
  // The minute starts over from the release, so the line is looked for between 60.75 and 61.15 s.
  LineAfter(60.95f);
  BrinkoReminderPlayChallenge::Shared().reminderPlayChallengeStop = true;
  // The last line has only just begun, so the stop must also cut it off within this frame.
  Step();
  EXPECT_TRUE(StaysSilent());
}

TEST_F(Reminders, AFrozenCountSpeaksOnlyOnce) {
  Object::Create("Reminder").Add<BrinkoReminderPlayChallenge>();
  Step();
  BrinkoReminderPlayChallenge::Shared().dontResetUntilClose = true;
  LineAfter(60);
  // Lets the line finish, since StaysSilent would otherwise hear its end.
  Wait(10);
  EXPECT_TRUE(StaysSilent());
}

TEST_F(Reminders, InTheCameraViewRestWhileATargetOrAWindowShows) {
  using Reminder = BrinkoReminderPlayTracking;
  bool tracking = false;
  Reminder& reminder = Object::Create("Reminder").Add<Reminder>();
  reminder.isTracking = [&] { return tracking; };
  reminder.visualReminder = Object::Create("Visual");
  EXPECT_THAT(LineAfter(50), Not(HasSubstr("Camera")));
  EXPECT_THAT(LineAfter(49.8f), HasSubstr("Camera"));

  // A target in sight silences the voice within two frames and keeps the visual reminder hidden.
  tracking = true;
  reminder.HideVisualReminder();
  Step(2);
  EXPECT_TRUE(StaysSilent());
  EXPECT_FALSE(reminder.visualReminder->IsActive());

  tracking = false;
  // An open window holds back only the voice, even after a tap; the visual reminder returns as the
  // target is lost.
  Reminder::StopReminderByObservingUI();
  TapAt({400, 400});
  EXPECT_TRUE(StaysSilent());
  EXPECT_TRUE(reminder.visualReminder->IsActive());

  // For books neither of the two lines may speak of the camera, though the rhythm of 50 s stays.
  AppModes::SetByTouchActivities(ARDISPLAY::BOOKS);
  Reminder::ResetReminderByObservingUI();
  EXPECT_THAT(LineAfter(50) + LineAfter(49.8f), Not(HasSubstr("Camera")));
}

}  // namespace
}  // namespace brinko
