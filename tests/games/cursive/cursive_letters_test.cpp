/*
 * Plays the cursive letter game from its grid of cards to the recorded trace, and back to the
 * grid. The fixture opens the small letters and waits for the grid; choosing a card then waits
 * until the game is ready to judge, and only after that does a test trace. The workbook test
 * builds its own driver, since it sets the app's modes before the capitals open, and these come on
 * another grid.
 */
#include "games/cursive/cursive_letters/cursive_letters.h"

#include <gmock/gmock.h>

#include "challenges/framework/activities.h"
#include "challenges/framework/answers.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/hub_access_activities.h"
#include "core/app_modes.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/checkmarks.h"
#include "games/cursive/letter_pairs/letter_pairs.h"
#include "tests/drawing/support/child_trace.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::cursive {
namespace {

using testing::ElementsAre;

/// Spanish small letters on the phone, on the app's own cubes.
class CursiveLetters : public testing::Test {
 protected:
  CursiveLetters() : driver({.driver = {.screen = kPhoneScreen}}) {}

  const Challenge_KIN_LIN_Cursive_Letters_Lower& Open() {
    drive::EnterActivity(driver, "KIN_LIN_Cursive_Letters_Lowercase");
    const auto& game = play.Find<Challenge_KIN_LIN_Cursive_Letters_Lower>();
    // The cards may be indexed only once the grid is built.
    driver.Until([&] { return game.uIGridCursivesLetters->gridCreated; }, "the letters");
    return game;
  }

  void Choose(const CursiveTracing& game, Ref<Object> card) {
    // With many cards on a phone, the one wanted can lie out of view, so it is scrolled to before
    // the tap.
    driver.ScrollTo(card);
    driver.Tap(card);
    driver.Until([&] { return game.IsWaitingForTrace(); }, "the judge");
  }

  drive::AppDriver driver;
  drive::Play play{driver, "KIN_LIN_Cursive_Letters_Lowercase", false};
};

TEST_F(CursiveLetters, TheWholeAlphabetIsOfferedAndÑIsTracedAndRecordedAsNN) {
  const auto& game = Open();
  const auto& cards = game.uIGridCursivesLetters->templates;
  ASSERT_EQ(cards.size(), 27u);
  // The ñ follows n: with a at 0, n is at 13 and ñ at 14.
  EXPECT_EQ(cards[14]->letter, "nn");
  EXPECT_EQ(cards[14]->idAC, "UAC_RLCLNN");

  Choose(game, cards[14]->object);
  EXPECT_EQ(
      game.dynamic->pattern,
      LetterPaths::LoadPattern("Challenges/Patterns/Letters/Letters Cursive/nn_lower_cursive"));
  EXPECT_TRUE(game.dynamic->imageBase->texture);
  tracing_test::TracePattern(driver, *game.dynamic, 3);
  driver.Wait(0.5f);
  const auto& log =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  // Asserted before log[0] is read, which an empty log would not allow.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].card_slug, "UAC_RLCLNN");
  EXPECT_EQ(log[0].options.at(0).name, "NN");
}

TEST_F(CursiveLetters, LeavingDuringThePauseAfterARightTraceStaysOnTheGrid) {
  const auto& game = Open();
  Choose(game, game.uIGridCursivesLetters->templates[0]->object);
  tracing_test::TracePattern(driver, *game.dynamic, 5);
  driver.Wait(0.5f);
  // Confirms that the trace was judged right, so that the exit below falls in the pause that
  // follows.
  ASSERT_EQ(Answers::Instance().moduleSuccess, 1);
  driver.Tap("ButtonExitChallenge");
  // Leaves time for anything the pause still holds back to reopen the trace, which the checks
  // below would catch.
  driver.Wait(3);
  EXPECT_FALSE(game.IsTracing());
  EXPECT_FALSE(game.dynamic->IsRunning());
  EXPECT_TRUE(game.uIGridCursivesLetters->object->IsActive());
  EXPECT_LT(game.checkmarks->canvasGroupCheckmark->alpha, 0.5f);
}

TEST(CursiveLettersInAWorkbook, TheSecondWorkbookOffersTenCapitalsOnTheOptionGrid) {
  drive::AppDriver driver({.driver = {.screen = kTabletScreen}});
  driver.UntilScene("Main");
  // Both modes have to be in place before the activity opens, so that it starts as a workbook's.
  AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
  AppModes::Instance().tqMode = TQMODE::DXQ2;
  drive::Play play(driver, "KIN_LIN_Cursive_Letters_Uppercase", false);
  // Opened as a workbook's page opens it, without the menu of the cubes.
  HubAccessActivities::OpenActivity(Activities::Find(play.slug)->Info());
  driver.UntilScene("Challenge_Explanation");
  driver.Tap("ButtonPlay");
  // The capitals run on the same class as the small letters, so its name does not tell the case.
  const auto& game = play.Find<Challenge_KIN_LIN_Cursive_Letters_Lower>();
  driver.Until([&] { return game.gridGeneric->gridCreated; }, "the option grid");
  std::vector<std::string> ids;
  for (const auto& card : game.gridGeneric->templates)
    ids.push_back(card->idAC);
  EXPECT_THAT(ids, ElementsAre("UAC_RLCUA", "UAC_RLCUE", "UAC_RLCUI", "UAC_RLCUO", "UAC_RLCUU",
                               "UAC_RLCUM", "UAC_RLCUP", "UAC_RLCUS", "UAC_RLCUL", "UAC_RLCUT"));
  EXPECT_FALSE(game.uIGridCursivesLetters->object->IsActive());

  // Index 5 is the M, sixth in the list above.
  const Ref<Object> m = game.gridGeneric->templates[5]->object;
  driver.ScrollTo(m);
  driver.Tap(m);
  driver.Until([&] { return game.IsWaitingForTrace(); }, "the judge");
  EXPECT_FALSE(game.gridGeneric->object->IsActive());
  driver.Shot("/tmp/cursive/workbook_trace.png");
}

}  // namespace
}  // namespace brinko::cursive
