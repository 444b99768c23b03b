/*
 * Plays three sentence games, on verb tenses, verb time, and subject and predicate. Each player
 * returns at once unless its game is asking, and then picks the gesture from the phrase or the
 * level. Where no Choose call is made, the player works out the wrong answer itself.
 */
#include "games/grammar/subject_predicate/subject_predicate.h"
#include "games/grammar/verbs/verb_tenses.h"
#include "games/grammar/verbs/verb_time.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kTenses({"LIN_VIS_Identify_Verb_Tenses_1"}, [](drive::Play& play) {
  const auto& game = play.Find<verbs::Challenge_LIN_VIS_Identify_Verb_Tenses_1>();
  if (!game.IsAsking()) return;
  // A phrase without options is answered by its tense on the buttons; one with options has its
  // answer dragged into the text.
  if (game.currentPhrase.options.empty()) {
    play.driver.Tap(play.Choose(game.buttons->Dealt(), game.currentPhrase.ttime));
  } else {
    play.driver.Drag(play.Choose(game.options->Dealt(), game.currentPhrase.correctAnswer),
                     game.phraseText->object);
  }
  play.driver.Wait(0.5f);
});

const drive::Player kTime({"LIN_VIS_Identify_Verb_Time"}, [](drive::Play& play) {
  const auto& game = play.Find<verbs::Challenge_LIN_VIS_Identify_Verb_Time>();
  if (!game.IsAsking()) return;
  if (game.CurrentLevel() == 0) {
    play.driver.Drag(play.Choose(game.verbOptions->Dealt(), game.current.correct),
                     game.targetPhrase->object);
  } else if (game.CurrentLevel() == 1) {
    // An arrow and its drop share a name, so the front arrow's name is the right answer for the
    // drop.
    const Ref<Object> arrow = game.arrowDrags->Dealt().front();
    play.driver.Drag(arrow, play.Choose(game.arrowDrops->Dealt(), arrow->name));
  } else {
    const std::string wrong = game.current.correct == "past" ? "future" : "past";
    play.driver.Tap(game.panels[2]->Find(play.WantsMistake() ? wrong : game.current.correct));
  }
  play.driver.Wait(0.5f);
});

const drive::Player kSubject({"LIN_VIS_Identify_Subject_Predicate"}, [](drive::Play& play) {
  const auto& game = play.Find<subject_predicate::Challenge_LIN_VIS_Identify_Subject_Predicate>();
  if (!game.IsAsking()) return;
  const bool mistake = play.WantsMistake();
  if (game.CurrentLevel() == 0) {
    const auto& phrase = game.wordsInGame[game.correctCount];
    // Positions are 0 or 1, so subtracting from 1 gives the other part: a subject at 0 becomes
    // Part1 for a mistake.
    const int part = mistake ? 1 - phrase.subjectPosition : phrase.subjectPosition;
    play.driver.Tap(game.rows->Find(phrase.id)->Find(fmt::format("Part{}", part)));
    return;
  }
  // All the phrases are joined before the ready button is tapped, and a mistake spoils every pair
  // by using its "bad_" piece.
  for (const auto& phrase : game.wordsInGame) {
    play.driver.Drag(game.pieces->Find("s_" + phrase.id),
                     game.pieces->Find((mistake ? "bad_" : "p_") + phrase.id));
  }
  play.driver.Moment("joined");
  play.driver.Tap(game.uiButtonReady->object);
  play.driver.Wait(1);
  play.driver.Moment("summary");
  // The summary is left by the retry button after a mistake and by the end button otherwise.
  play.driver.Tap((mistake ? game.uiButtonRetry : game.uiButtonEnd)->object);
});

}  // namespace
}  // namespace brinko
