/*
 * Supplies the vowel-and-word table of a relation game whose partner is the vowel, and registers
 * it through RegisterTable.
 */
#include "challenges/kit/game.h"
#include "games/relation/table_game.h"

namespace brinko::relation {
namespace {

void Register() {
  using enum Region;
  using theme::Backdrop;
  // Kept in static storage beyond this call; a splits into three rows because one of its words
  // differs between Chile and Elsewhere.
  static const TableRules kRules = {
      {"LIN_VIS_Vowel_Initial_Relation_2", "RIVP2", {2, 3, 4}, Backdrop::Sky, "ZUQ2_VIR2"},
      Partner::Vowel,
      {{"a", {"airplane", "bee"}},
       {"a", {"car"}, Chile},
       {"a", {"tree"}, Elsewhere},
       {"e", {"star", "elephant", "school"}},
       {"i", {"island", "igloo", "iguana"}},
       {"o", {"bear", "sheep", "oyster"}},
       {"u", {"unicorn", "grape", "one"}}}};
  RegisterTable(kRules);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::relation
