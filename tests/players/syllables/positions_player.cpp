/*
 * Plays every variant in the syllable_positions table with the shared TouchCard, taking the slugs
 * from its rows.
 */
#include "games/syllables/positions/position_tables.h"
#include "tests/players/syllables/touch_card.h"

namespace brinko {
namespace {

const drive::Player kPlayer(drive::RowsOf(syllable_positions::Variants,
                                          &syllable_positions::Variant::slug),
                            TouchCard);

}  // namespace
}  // namespace brinko
