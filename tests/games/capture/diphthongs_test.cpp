/*
 * Checks on which card a captured word is logged: its own when `ac` names one, otherwise the
 * game's. The test adds a card to the activity's rows, gives it to the second level's right words,
 * plays the first level through, and then compares the answers logged on both cards around the
 * next capture.
 */
#include "games/capture/diphthongs/diphthongs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/cards/card_rows.h"
#include "challenges/framework/challenge_controller.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::capture {
namespace {

TEST(Capture, AWordWithACardOfItsOwnCountsThereAndTheOthersOnTheGames) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Recognize_Diphthong_Words", false);
  CardRows rows = OneCard("RDIPW", 12);
  rows.unique.push_back({"UAC_OWN", 6});
  // Registered before the activity is entered, so the extra card is already known when the game
  // starts.
  RegisterCardRows(play.slug, rows);
  drive::EnterActivity(driver, play.slug);
  driver.Until([] { return static_cast<bool>(FindComponent<DiphthongGame>()); }, "the game");
  DiphthongGame& game = *FindComponent<DiphthongGame>();
  // Levels count from 0, so this changes the second level only and leaves the first on the game's
  // card.
  for (WordDef& word : game.levelDefs[1].correctWords) {
    word.ac = "UAC_OWN";
  }
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        // Tested before the move, so this loop stops without taking a shot in the second level.
        if (game.CurrentLevel() == 1 && game.canShoot) return true;
        move(play);
        return false;
      },
      "the second level");
  // Level 1 counted on the game's card; the first capture of level 2 counts on the word's own.
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  // A card without any logged answer has no entry yet and counts as 0.
  const auto answersOn = [&](std::string_view card) {
    const auto found =
        std::ranges::find(cards, card, [](const auto& each) { return each.card_slug; });
    return found == cards.end() ? 0 : Count(found->options);
  };
  EXPECT_EQ(answersOn("UAC_RDIPW"), 3);
  driver.Until(
      [&] {
        move(play);
        return answersOn("UAC_OWN") > 0;
      },
      "a capture in the second level");
  // Still 3: the capture logged on the word's own card was not counted on the game's card as well.
  EXPECT_EQ(answersOn("UAC_RDIPW"), 3);
}

}  // namespace
}  // namespace brinko::capture
