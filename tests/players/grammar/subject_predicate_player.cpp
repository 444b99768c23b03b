/*
 * Plays the subject and predicate game one step per call. Level 0 takes a single tap on one part
 * of the current phrase, while any other level is played through in one go: all phrases are
 * joined, then the ready button is pressed and the summary is left.
 */
#include "games/grammar/subject_predicate/subject_predicate.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kSubject({"LIN_VIS_Identify_Subject_Predicate"}, [](drive::Play& play) {
  const auto& game = play.Find<subject_predicate::Challenge_LIN_VIS_Identify_Subject_Predicate>();
  if (!game.IsAsking()) return;
  const bool mistake = play.WantsMistake();
  if (game.CurrentLevel() == 0) {
    const auto& phrase = game.wordsInGame[game.correctCount];
    // Subtracting from 1 swaps positions 0 and 1: with the subject at 0, a right answer taps Part0
    // and a mistake taps Part1.
    const int part = mistake ? 1 - phrase.subjectPosition : phrase.subjectPosition;
    play.driver.Tap(game.rows->Find(phrase.id)->Find(fmt::format("Part{}", part)));
    return;
  }
  // One decision covers the whole board: a mistake sends every subject to its "bad_" piece, and
  // later leaves by the retry button.
  for (const auto& phrase : game.wordsInGame) {
    play.driver.Drag(game.pieces->Find("s_" + phrase.id),
                     game.pieces->Find((mistake ? "bad_" : "p_") + phrase.id));
  }
  play.driver.Moment("joined");
  play.driver.Tap(game.uiButtonReady->object);
  play.driver.Wait(1);
  play.driver.Moment("summary");
  play.driver.Tap((mistake ? game.uiButtonRetry : game.uiButtonEnd)->object);
});

}  // namespace
}  // namespace brinko
