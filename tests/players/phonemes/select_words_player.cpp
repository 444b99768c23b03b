/*
 * Answers one question per call by touching a single card twice, with a short wait between the
 * touches and a longer one after them.
 */
#include "games/phonemes/select_words/select_words.h"
#include "tools/drive/play/player.h"

namespace brinko::select_words {
namespace {

/// Touches the card of the picture's word twice, or another card twice for a mistake.
const drive::Player kPlayer({"LIN_VIS_Select_Words_J_1", "LIN_VIS_Select_Words_RR_1"},
                            [](drive::Play& play) {
                              const auto& game = play.Find<SelectWordsGame>();
                              if (!game.IsAsking()) return;
                              std::vector<Ref<Object>> cards;
                              for (const Ref<ChallengeCard>& card : game.Cards())
                                cards.push_back(card->object);
                              // Chosen once and kept for both touches: a second call to Choose
                              // could return a different card when a mistake is wanted, and the
                              // pair of touches would be split.
                              const Ref<Object> card = play.Choose(cards, game.current);
                              play.driver.Tap(card);
                              play.driver.Wait(0.3f);
                              play.driver.Tap(card);
                              play.driver.Wait(1.2f);
                            });

}  // namespace
}  // namespace brinko::select_words
