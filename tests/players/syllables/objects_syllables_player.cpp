/*
 * Plays every variant in the objects_syllables table with the shared TouchCard, taking the slugs
 * from its rows.
 */
#include "games/syllables/objects_syllables/sum_tables.h"
#include "tests/players/syllables/touch_card.h"

namespace brinko {
namespace {

const drive::Player kPlayer(drive::RowsOf(objects_syllables::Variants,
                                          &objects_syllables::Variant::slug),
                            TouchCard);

}  // namespace
}  // namespace brinko
