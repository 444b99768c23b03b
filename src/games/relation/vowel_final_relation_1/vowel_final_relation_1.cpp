/*
 * Defines the vowels and their words for one relation game and hands the table to RegisterTable
 * through the Register callback below.
 */
#include "challenges/kit/game.h"
#include "games/relation/table_game.h"

namespace brinko::relation {
namespace {

void Register() {
  using enum Region;
  using theme::Backdrop;
  // Static storage keeps the table alive after Register returns; i and o have extra rows whose
  // words depend on the region.
  static const TableRules kRules = {
      {"LIN_VIS_Vowel_Final_Relation_1", "RVFP1", {2, 3, 4}, Backdrop::Forest, "ZUQ1_VFR1"},
      Partner::Vowel,
      {{"a", {"zebra", "ant", "butterfly", "sheep"}},
       {"e", {"chocolate", "tiger", "rhino"}},
       {"i", {"broccoli"}},
       {"i", {"peanut"}, Chile},
       {"i", {"yeti"}, Elsewhere},
       {"o", {"horse"}},
       {"o", {"worm"}, Chile},
       {"o", {"ring"}, Elsewhere},
       {"u", {"igloo", "bamboo"}}}};
  RegisterTable(kRules);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::relation
