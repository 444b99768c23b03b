/*
 * Describes a game that joins two pictures whose names share a syllable, with some rows that
 * depend on the country.
 */
#include "challenges/kit/game.h"
#include "games/relation/table_game.h"

namespace brinko::relation {
namespace {

void Register() {
  using enum Region;
  using theme::Backdrop;
  // Either region keeps nine rows of one pair each, just what three boards of three use up. A pair
  // is not dealt twice, so another level or a larger board needs more rows.
  static const TableRules kRules = {
      {"LIN_VIS_Syllable_Medial_Relation_1", "RSMP", {3, 3, 3}, Backdrop::Town, "ZUQ3_SMR1"},
      Partner::Picture,
      {{"lo", {"dove", "ball"}, Chile},
       {"lo", {"dove", "beach_ball"}, Elsewhere},
       {"pa", {"raccoon", "shoes"}},
       {"ne", {"rabbit", "planet"}},
       {"ta", {"banana", "guitar"}, Chile},
       {"ma", {"hammock", "camera"}, Elsewhere},
       {"tu", {"turtle", "paint"}},
       {"me", {"camel", "palm"}},
       {"da", {"padlock", "medal"}},
       {"te", {"bottle", "panther"}},
       {"ra", {"snail", "umbrella"}}},
      {{"ball", "ball_pelota"}, {"beach_ball", "ball_pelota"}}};
  RegisterTable(kRules);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::relation
