/*
 * Checks the timed consonant game: its word tables, its clock as a plain object, and two played
 * turns. The played tests enter the activity and wait for playing to turn true before they read
 * the clock or touch a card, since the turn starts only after the countdown.
 */
#include "games/letters/consonant_timer/consonant_timer.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using namespace consonant_timer;
using Game = Challenge_LIN_VIS_Initial_Consonant_Timer_1;

constexpr char kSlug[] = "LIN_VIS_Initial_Consonant_Timer_1";

TEST(ConsonantTimerTables, EachLevelHasThreeWordsOfItsConsonantAmongEightAndNoFillerOfIt) {
  drive::AppDriver driver;
  const std::vector<LevelCustom> levels = LevelOptions();
  for (const bool chile : {true, false}) {
    for (int level = 1; level <= Count(levels); ++level) {
      // WordsOf counts levels from 1 and the vector from 0, hence the shift.
      const LevelCustom& custom = levels[level - 1];
      const Text letter = Text(custom.targetLetter).ToLower();
      const LevelWords words = WordsOf(level, chile);
      EXPECT_GE(Count(words.words), custom.correctOptionsAmount);
      // A board has 8 cards, so three right ones leave five to fill.
      EXPECT_GE(Count(words.fillWords), 8 - custom.correctOptionsAmount);
      for (const std::string& id : words.words)
        EXPECT_TRUE(Texts::GetTextNameCharacter(id).ToLower().StartsWith(letter)) << id;
      for (const std::string& id : words.fillWords)
        EXPECT_FALSE(Texts::GetTextNameCharacter(id).ToLower().StartsWith(letter)) << id;
    }
  }
}

TEST(ConsonantTimerClock, TheFirstCountdownIsTheColoursReferenceAndAPenaltyNeedsTimeLeft) {
  // The clock starts at 60 at most: 75 gives 60, and so does -4. The first start also fixes
  // countdownInitialTime, so a later 50 is measured as 50 / 60, which reads 0.83 at two places.
  ClockBehaviour clock;
  clock.StartCountdown(75, {}, {});
  EXPECT_EQ(clock.GetTimeLeft(), 60);
  clock.StartCountdown(50, {}, {});
  EXPECT_EQ(clock.countdownInitialTime, 60);
  EXPECT_FLOAT_EQ(clock.GetFloatAbs(), 0.83f);
  clock.StartCountdown(-4, {}, {});
  EXPECT_EQ(clock.GetTimeLeft(), 60);
  clock.StartCountdown(3, {}, {});
  // The penalty is 3, as 10 going to 7 shows below. With just 3 left it is not taken, because the
  // clock would reach 0.
  clock.SubstractTime(Game::kPenalty);
  EXPECT_EQ(clock.GetTimeLeft(), 3) << "the penalty may not end the turn";
  clock.StartCountdown(10, {}, {});
  clock.SubstractTime(Game::kPenalty);
  EXPECT_EQ(clock.GetTimeLeft(), 7);
}

TEST(ConsonantTimerPlay, AtTheTimeOutTheCardsLockAndTheSameConsonantComesBackWithNewCards) {
  drive::AppDriver driver;
  drive::Play play(driver, kSlug, false);
  drive::EnterActivity(driver, kSlug);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.playing; }, "the countdown");
  // The first second goes at once.
  driver.Wait(0.1f);
  EXPECT_EQ(game.clock->GetTimeLeft(), 59);
  Ref<ChallengeCard> right;
  for (const Ref<ChallengeCard>& card : game.CardsInGame()) {
    if (card->IsCorrect()) right = card;
  }
  // The limit of 70 leaves room for a whole countdown of 60.
  driver.Until([&] { return !game.playing; }, "the time out", 70);
  EXPECT_FALSE(game.IsAsking());
  // Counted after the time-out, so that the tap below is measured alone. Whether that tap throws
  // or is ignored, no row may be added.
  const int answers = Count(drive::LoggedAnswers());
  try {
    driver.Tap(right->object);
  } catch (const std::exception&) {
    // Refused: a child could not have touched it either.
  }
  driver.Wait(0.3f);
  EXPECT_EQ(Count(drive::LoggedAnswers()), answers);
  driver.Until([&] { return game.playing; }, "the next turn", 60);
  EXPECT_EQ(game.CurrentLevel(), 0);
  EXPECT_EQ(game.currentLetter, "B");
  EXPECT_EQ(game.currentOptions, 0);
}

TEST(ConsonantTimerPlay, AWrongTouchIsRecordedUnderItsOwnWordAndCostsThreeSeconds) {
  drive::AppDriver driver;
  drive::Play play(driver, kSlug, false);
  drive::EnterActivity(driver, kSlug);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.playing; }, "the countdown");
  for (const Ref<ChallengeCard>& card : game.CardsInGame()) {
    if (card->IsCorrect()) continue;
    const int before = game.clock->GetTimeLeft();
    driver.Tap(card->object);
    // At most, and not exactly: the clock may also lose a second of its own during the tap.
    EXPECT_LE(game.clock->GetTimeLeft(), before - Game::kPenalty);
    EXPECT_THAT(drive::LoggedAnswers(),
                testing::ElementsAre(drive::LoggedAnswer{"UAC_LISICP1", card->i18id, 1, 0}));
    // One wrong card is enough: another would log a further answer, and the check above expects a
    // single row.
    break;
  }
}

}  // namespace
}  // namespace brinko
