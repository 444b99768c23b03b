/*
 * Runs the blackboard sound prefabs inside a driven app that has reached the Main scene. The
 * fixture places one board at a time and logs its loading states, and the tests press buttons and
 * step the app until wordInProgress clears. One test reaches the boards through their AR page
 * markers instead, and another breaks the server to follow a failed load and its retry.
 */
#include "games/syllables/blackboard/blackboard.h"

#include <gmock/gmock.h>

#include "ar/brinko_ar_controller.h"
#include "ar/live_set.h"
#include "core/country.h"
#include "core/hosts.h"
#include "core/tracker_databases.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "tests/ar/recorded_content.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::blackboard {
namespace {

using Loading = PageGame::Loading;
using testing::ElementsAre;

class Blackboard : public testing::Test {
 protected:
  Blackboard() { driver.UntilScene("Main"); }

  void Place(int number) {
    // Placing a new board destroys the one before it, but the list of states is not cleared and
    // keeps growing across boards.
    if (board) board->object->Destroy();
    board = Templates::Find(fmt::format("Prefabs/TQ/Blackboards/blackboard_sound_{}", number))
                ->Instantiate()
                .Get<LIN_VIS_Blackboard_Sound_1>();
    board->loadingChanged.Connect(*board, [this](Loading state) { states.push_back(state); });
  }
  void UntilShown() {
    driver.Until([&] { return board->stand->IsActive(); }, "the board");
  }

  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  Ref<LIN_VIS_Blackboard_Sound_1> board;
  std::vector<Loading> states;
};

TEST(BlackboardText, ShowsOnlyTheVowels) {
  // Each consonant becomes one underscore, with ll counted as one: a-n-i-ll-o gives A_I_O. Two
  // blanks in a row are held apart by a space, as for the r and b of árbol, and an accent stays on
  // its vowel.
  for (const auto& [word, shown] :
       {std::pair{"olla", "O_A"}, {"anillo", "A_I_O"}, {"árbol", "Á_ _O_"}}) {
    EXPECT_EQ(VowelsOf(word).Utf8(), shown);
  }
}

TEST_F(Blackboard, FillsACircleForEachSyllableAndTakesNoOtherWordMeanwhile) {
  Place(1);
  UntilShown();
  board->buttons[2]->OnPress();
  // This press comes while the first word is in progress and must change nothing: the rows below
  // end at three filled circles of five.
  board->buttons[0]->OnPress();
  std::vector<std::string> shown;
  for (; board->wordInProgress; driver.Step()) {
    std::string row;
    for (Object* circle : board->circles->Children())
      row += circle->Child(0).IsActive() ? "○" : "●";
    // The loop samples on every step, so a row is kept only when it differs from the last one.
    if (shown.empty() || row != shown.back()) shown.push_back(row);
  }
  EXPECT_THAT(shown, ElementsAre("○○○○○", "●○○○○", "●●○○○", "●●●○○"));
}

TEST_F(Blackboard, StandsOnItsPageWithinReachOfAFinger) {
  UseBook(TQMODE::ZUQ1);
  bool downloaded = false;
  TrackerDatabases::VDataCheck(LiveSet::OfBook(TQMODE::ZUQ1).databases,
                               [&](bool) { downloaded = true; });
  driver.Until([&] { return downloaded; }, "the databases");
  BrinkoARController::Shared().needSetTrackables = true;
  driver.Step(2);
  for (const char* page :
       {"marker_zuq1_17_blackboard_sounds_1", "marker_zuq1_81_blackboard_sounds_2"}) {
    drive::ShowTargets(driver, {page});
    driver.Wait(3);
    // This board comes from the scene and not from Place, so its loading states are not recorded.
    board = FindComponent<LIN_VIS_Blackboard_Sound_1>();
    UntilShown();
    driver.Tap(board->buttons.back()->object);
    EXPECT_TRUE(board->wordInProgress);
  }
}

TEST_F(Blackboard, EveryBoardHasItsPicturesAndVoicesInBothCountries) {
  for (const char* country : {"CL", "MX"}) {
    Country::Set(country);
    // Counting down leaves board 1 in place after the loop, and the check on its last button's
    // word relies on that.
    for (int number = 5; number >= 1; --number) {
      Place(number);
      UntilShown();
      for (const Ref<Blackboard_Button>& button : board->buttons) {
        button->OnPress();
        // A press during another word is ignored, so each word has to end before the next button
        // is pressed.
        driver.Until([&] { return !board->wordInProgress; }, "the word");
      }
    }
    EXPECT_EQ(board->buttons.back()->word.id, Country::FromChile() ? "carabinero" : "police");
  }
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST_F(Blackboard, StaysHiddenAfterAFailedDownloadUntilARetrySucceeds) {
  const std::string server = Hosts::Server();
  Hosts::UseServer("http://127.0.0.1:1");
  Place(4);
  driver.Until([&] { return states.size() == 2; }, "the failure");
  driver.Wait(1);
  EXPECT_FALSE(board->stand->IsActive());

  // The server must be back before the retry, or the second attempt would end in Failed like the
  // first.
  Hosts::UseServer(server);
  board->RetryStart();
  UntilShown();
  EXPECT_THAT(states, ElementsAre(Loading::Begun, Loading::Failed, Loading::Begun, Loading::Done));
}

}  // namespace
}  // namespace brinko::blackboard
