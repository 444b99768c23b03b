/*
 * Plays both listed games with the shared TouchCard, one card a call.
 */
#include "tests/players/syllables/touch_card.h"

namespace brinko {
namespace {

const drive::Player kPlayer({"LIN_VIS_Same_Final_Syllable_1", "LIN_VIS_Same_Final_Syllable_2"},
                            TouchCard);

}  // namespace
}  // namespace brinko
