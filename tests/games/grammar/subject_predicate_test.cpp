/*
 * Taps the same right answer three times on a live board and expects the count of correct answers
 * to rise by one only.
 */
#include "games/grammar/subject_predicate/subject_predicate.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"

namespace brinko {
namespace {

TEST(SentenceGames, ASubjectCountsOnce) {
  drive::AppDriver driver;
  driver.Open("LIN_VIS_Identify_Subject_Predicate");
  drive::Play play(driver, "LIN_VIS_Identify_Subject_Predicate", false);
  const auto& game = play.Find<subject_predicate::Challenge_LIN_VIS_Identify_Subject_Predicate>();
  driver.Wait(1);
  driver.Until([&] { return game.IsAsking(); }, "the board");
  const auto& phrase = game.wordsInGame.front();
  for (int taps = 0; taps < 3; ++taps) {
    // A part's name carries its index in the phrase, so a subject at position 1 is tapped as
    // Part1.
    driver.Tap(game.rows->Find(phrase.id)->Find(fmt::format("Part{}", phrase.subjectPosition)));
  }
  EXPECT_EQ(game.correctCount, 1);
}

}  // namespace
}  // namespace brinko
