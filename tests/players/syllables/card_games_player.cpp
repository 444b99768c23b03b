/*
 * Plays the listed card games with one shared move, which answers with a single card a call while
 * the game is asking.
 */
#include "challenges/kit/answer_cards.h"
#include "challenges/kit/turn_game.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

// Takes the first card not yet done whose correctness matches what is wanted. When none matches,
// nothing is tapped.
void TouchCard(drive::Play& play) {
  if (!play.Find<kit::TurnGame>().IsAsking()) return;
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : FindComponent<kit::AnswerCards>()->Cards()) {
    // Skipping done cards lets later calls move on to the next right card where a turn has
    // several.
    if (card->IsDone() || card->IsCorrect() != right) continue;
    // A card with confirmation set gets two taps in the same call, others one.
    if (card->confirmation) play.driver.Tap(card->object);
    play.driver.Tap(card->object);
    return;
  }
}

const drive::Player kPlayer({"LIN_VIS_Initial_Syllable_1", "LIN_VIS_Initial_Syllable_2",
                             "LIN_VIS_Medial_Syllable_1", "LIN_VIS_Medial_Syllable_2",
                             "LIN_VIS_Final_Syllable_1", "LIN_VIS_Objects_Syllables_1",
                             "LIN_VIS_Objects_Syllables_2", "LIN_VIS_Objects_Syllables_3",
                             "LIN_VIS_Same_Final_Syllable_1", "LIN_VIS_Same_Final_Syllable_2",
                             "LIN_VIS_Recognize_Words_1", "LIN_VIS_Recognize_Words_2",
                             "LIN_VIS_Recognize_Words_3", "LIN_VIS_Recognize_Words_4",
                             "LIN_VIS_Recognize_Words_5", "LIN_VIS_Recognize_Words_6"},
                            TouchCard);

}  // namespace
}  // namespace brinko
