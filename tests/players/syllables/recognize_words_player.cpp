/*
 * Plays every variant in the recognize_words table with the shared TouchCard, named through Slug.
 */
#include "games/syllables/recognize_words/vowel_words.h"
#include "tests/players/syllables/touch_card.h"

namespace brinko {
namespace {

const drive::Player kPlayer(drive::RowsOf(recognize_words::Variants,
                                          &recognize_words::Variant::Slug),
                            TouchCard);

}  // namespace
}  // namespace brinko
