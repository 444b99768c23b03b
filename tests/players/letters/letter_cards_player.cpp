/*
 * Plays the letter cards game with the shared TouchAnswerCard, which needs nothing but the game's
 * class.
 */
#include "games/letters/letter_cards/letter_cards.h"
#include "tests/players/letters/touch_card.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kLetterCards({"LIN_VIS_1_Cards"},
                                 TouchAnswerCard<letter_cards::Challenge_LIN_VIS_1_Cards>);

}  // namespace
}  // namespace brinko
