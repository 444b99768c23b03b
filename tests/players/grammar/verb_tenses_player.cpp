/*
 * Answers one verb tense question per call, in the form that the current phrase sets: without
 * options of its own it is answered by tapping a tense button, otherwise by dragging an option
 * onto the phrase text.
 */
#include "games/grammar/verbs/verb_tenses.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kTenses({"LIN_VIS_Identify_Verb_Tenses_1"}, [](drive::Play& play) {
  const auto& game = play.Find<verbs::Challenge_LIN_VIS_Identify_Verb_Tenses_1>();
  if (!game.IsAsking()) return;
  if (game.currentPhrase.options.empty()) {
    play.driver.Tap(play.Choose(game.buttons->Dealt(), game.currentPhrase.ttime));
  } else {
    play.driver.Drag(play.Choose(game.options->Dealt(), game.currentPhrase.correctAnswer),
                     game.phraseText->object);
  }
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko
