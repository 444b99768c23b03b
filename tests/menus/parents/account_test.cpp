/*
 * Exercises the account tab of the parents' menu as a parent would, passing the gate on each
 * visit. Settings are changed by touch and then checked on screen, in shared state or after a
 * relaunch. Coins are put in the log queue, and canned server answers make sign-out fail or
 * delivery break, to show what stays queued and what reaches the account. The rating rules are
 * checked without the screen, on a clock that the test moves.
 */
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/childrens_controller.h"
#include "core/damage_notice.h"
#include "core/data_controller.h"
#include "core/local_files.h"
#include "core/log_queue.h"
#include "core/texts.h"
#include "menus/parents/rating/ui_menu_rating_section.h"
#include "platform/base/wall_clock.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "shell/brinko_screen_timer.h"
#include "tests/menus/parents/parents_fixture.h"
#include "tools/drive/play/runs.h"

namespace brinko {
namespace {

using testing::EndsWith;

class Account : public ParentsTest {
 protected:
  // Queues the coins directly, so no game has to be played to have something undelivered.
  static void WinCoins() { LogQueue::Add(CoinsChild{ChildrensController::ChildPlaying().id, 7}); }
  // Relaunches once after the sign-out and again after signing in, so the coins read are those a
  // fresh start finds. A result of 7 also shows that the queued coins were counted once, not
  // twice.
  int CoinsAfterSigningInAgain() {
    driver.Relaunch();
    SampleAccounts::SignIn(driver.Account());
    driver.Relaunch();
    driver.UntilScene("Main");
    return ChildrensController::ChildPlaying().coins;
  }
};

TEST_F(Account, SetsAndSwitchesOffTheScreenTimeLimit) {
  OpenMenu("TabAccount");
  Touch("ItemBreakTime");
  driver.Tap("InputTime");
  // Two presses clear a two-digit value, so that 11 replaces it instead of being added to it.
  driver.PressKey(Key::Backspace);
  driver.PressKey(Key::Backspace);
  driver.Type("11");
  Touch("ButtonSave");
  Touch("Header/ButtonClose");
  // Eleven minutes are 660 seconds, so after 650 the break must not have begun; the tap below then
  // meets it when it does.
  driver.Wait(650);
  EXPECT_FALSE(Sees("ButtonPlayMore"));
  driver.Tap("ButtonPlayMore");
  PassGate();

  OpenMenu("TabAccount");
  Touch("ItemBreakTime/Switch");
  Touch("Header/ButtonClose");
  EXPECT_FALSE(MenuIsOpen() || BrinkoScreenTimer::IsCounting());
}

TEST_F(Account, LanguageAndSoundSurviveARestart) {
  Touch("ButtonSound");
  OpenMenu("TabAccount");
  Touch("ItemLanguage");
  Touch("Primary_PT");
  Touch("Secondary_EN");
  Touch("ButtonSave");
  driver.Relaunch();
  OpenMenu("TabProgress");
  EXPECT_EQ(Read("Header/Title"), "Progresso de Sofía");
  EXPECT_FALSE(BrinkoInfo::Instance().SOUND_BACKGROUND_APP);
}

TEST_F(Account, OpensAShelfOnlyAfterTheVisitThatChangedTheMode) {
  OpenMenu("TabAccount");
  Touch("ItemModeTQ");
  EXPECT_TRUE(Sees("ItemModeTQ/PointSelector/Filled"));
  EXPECT_FALSE(Sees("ItemModeBRINKO/PointSelector/Filled"));
  // Going back to the first mode within the same visit cancels the change, so closing the menu
  // must leave the main scene as it was.
  Touch("ItemModeBRINKO");
  Touch("Header/ButtonClose");
  EXPECT_TRUE(Sees("ButtonActivities"));

  OpenMenu("TabAccount");
  Touch("ItemModeTQ");
  Touch("Header/ButtonClose");
  EXPECT_TRUE(AppModes::IsTqMode());
  EXPECT_FALSE(Sees("ButtonActivities"));
  EXPECT_TRUE(Sees(Texts::GetTextUI("ui_tq_select_book")));
}

TEST_F(Account, SigningOutDeliversWhatIsQueued) {
  OpenMenu("TabAccount");
  WinCoins();
  {
    // The canned answer lasts as long as this variable, so the block's end lets the second
    // sign-out reach the normal answer. A refused sign-out must leave the parent signed in.
    const auto proxy = Answer("logout", {.status = 404});
    Touch("ItemLogout");
    EXPECT_TRUE(DataController::IsSignedIn());
  }
  Touch("ItemLogout");
  driver.UntilScene("Login");
  EXPECT_FALSE(DataController::IsSignedIn() || LogQueue::HaveLogs());
  EXPECT_EQ(CoinsAfterSigningInAgain(), 7);
}

TEST_F(Account, TellsOnceThatDamagedDataWasSetAside) {
  const std::string told = Texts::GetTextUI(DamageNotice::kText).Utf8();
  // Pending writes finish first; one landing later would replace the damaged file with a good one.
  FinishWrites();
  // The JSON breaks off inside an open object and array, so it cannot be parsed.
  ASSERT_TRUE(WriteFile(LocalFiles::Path("base_intelligences.json"), "{\"intelligences\": [{"));
  driver.Relaunch();
  driver.UntilReady("ButtonParents");
  EXPECT_TRUE(drive::FindSeen(told).empty()) << "only the parents' menu says it";
  OpenMenu("TabAccount");
  EXPECT_FALSE(drive::FindSeen(told).empty());
  // Setting the variable saves a picture of the notice to the path it holds; the test's result
  // does not depend on it.
  if (const char* shot = std::getenv("BRINKO_NOTICE_SHOT")) driver.Shot(shot);
  Touch("Header/ButtonClose");
  driver.Wait(10);
  OpenMenu("TabAccount");
  EXPECT_TRUE(drive::FindSeen(told).empty()) << "it was said before";
}

TEST_F(Account, SigningOutKeepsWhatCouldNotBeDelivered) {
  OpenMenu("TabAccount");
  WinCoins();
  {
    // Only the coins delivery fails here, so sign-out still reaches the login scene while the
    // queue keeps its entry. Once the block ends, delivery can succeed, and the 7 coins turn up
    // after the next sign-in.
    const auto broken = Answer("coins", {.status = 500});
    Touch("ItemLogout");
    driver.UntilScene("Login");
    EXPECT_TRUE(LogQueue::HaveLogs());
  }
  EXPECT_EQ(CoinsAfterSigningInAgain(), 7);
}

TEST_F(Account, WhatAChildWinsGoingFromGameToGameIsSentAndTheAccountSaysSo) {
  for (const char* slug : {"LIN_VIS_Identify_Article_1", "LIN_VIS_Noun_Gender"}) {
    const drive::RunReport run = drive::PlayActivity(driver, slug, false);
    ASSERT_TRUE(run.succeeded) << run.json.Dump();
    // A few seconds in the main scene, as a child takes to choose the next game.
    driver.Wait(8);
    // Checked after each game, so coins from the first cannot wait for the second to send them.
    EXPECT_TRUE(LogQueue::Instance().logs.coinsLogs.empty()) << "the coins wait in the queue";
  }
  OpenMenu("TabAccount");
  EXPECT_EQ(Read("ItemSynchro/Text"), Texts::GetTextUI("ui_data_synchro_done").Utf8());
}

TEST_F(Account, APoorRatingLeadsToTheFormAndEndsTheAsking) {
  OpenMenu("TabAccount");
  Touch("ItemRateApp");
  Touch("ButtonContinue");
  Touch("Face5");
  // The later face replaces the earlier one, so the form opens for the lower rating.
  Touch("Face3");
  Touch("ButtonContinue");
  EXPECT_THAT(Device::Current().Opened().back(), EndsWith("/es/feedback/"));
  Touch("TabAccount");
  EXPECT_FALSE(FindObject("ItemRateApp"));
}

TEST_F(Account, TheRatingIsDueAfterEnoughUseAndEachSkipPutsItOffLonger) {
  using Rating = UIMenuRatingSection;
  WallClock::TimePoint now = WallClock::Now();
  // Moves the clock on from where the last call left it and freezes it there: the inner lambda
  // holds a copy of the time. Skip and Rate therefore act at the moment last tested.
  const auto dueAfter = [&](int days) {
    now += std::chrono::days(days);
    WallClock::Replace([now] { return now; });
    return Rating::IsDue();
  };
  Children& child = ChildrensController::ChildPlaying();
  child.progress.at(0).proP = 25;
  // One short of the needed use; with progress and visited experiences already sufficient, a
  // single increment makes the rating due.
  child.total_time = 1499;
  DataController::Instance().parent.visited_experiences.resize(10);
  EXPECT_FALSE(dueAfter(0));
  ++child.total_time;
  EXPECT_TRUE(dueAfter(0));
  // The first skip lasts 4 days: not due after 3, due one day later. The second, counted from that
  // day, lasts 8.
  for (const int wait : {4, 8}) {
    Rating::Skip();
    EXPECT_FALSE(dueAfter(wait - 1));
    EXPECT_TRUE(dueAfter(1));
  }
  Rating::Rate(4);
  // Rating ends the asking for good as far as 100 days show, yet does not mark the user as
  // disabled.
  EXPECT_FALSE(dueAfter(100) || Rating::DisabledUser());
}

}  // namespace
}  // namespace brinko
