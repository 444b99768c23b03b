/*
 * Plays the final consonant game with the shared TouchAnswerCard, instantiated for this game's
 * class as the whole callback.
 */
#include "games/letters/final_consonant/final_consonant.h"
#include "tests/players/letters/touch_card.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kFinalConsonant(
    {"LIN_VIS_Final_Consonant_Sound_1"},
    TouchAnswerCard<final_consonant::Challenge_LIN_VIS_Final_Consonant_Sound_1>);

}  // namespace
}  // namespace brinko
