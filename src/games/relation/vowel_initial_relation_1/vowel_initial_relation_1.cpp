/*
 * Defines a relation table that gives each of the five vowels three picture words, and passes it
 * to RegisterTable from Register.
 */
#include "challenges/kit/game.h"
#include "games/relation/table_game.h"

namespace brinko::relation {
namespace {

void Register() {
  using enum Region;
  using theme::Backdrop;
  // Static storage lets the table outlive the call that registers it.
  static const TableRules kRules = {
      {"LIN_VIS_Vowel_Initial_Relation_1", "RIVP1", {2, 3, 4}, Backdrop::Beach, "ZUQ1_VIR1"},
      Partner::Picture,
      {{"a", {"airplane", "spider", "bee"}},
       {"e", {"elephant", "star", "school"}},
       {"i", {"island", "magnet", "iguana"}},
       {"o", {"sheep", "bear", "oyster"}},
       {"u", {"unicorn", "grape", "one"}}}};
  RegisterTable(kRules);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::relation
