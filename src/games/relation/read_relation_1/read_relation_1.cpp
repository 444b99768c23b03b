/*
 * Describes a game that joins two related words, such as "fish" and "fishes", both shown as
 * captioned pictures.
 */
#include "challenges/kit/game.h"
#include "games/relation/bank_game.h"

namespace brinko::relation {
namespace {

BankRules Rules() {
  using enum Look;
  using theme::Backdrop;
  // Every pair names two ids, so each handle keeps its own without a suffix. The banks of four,
  // five and five pairs exceed their boards of two, three and four, which avoids repeats within a
  // board.
  return {{"LIN_KIN_Read_Relation_1", "RERE1", {2, 3, 4}, Backdrop::Farm},
          {{Captioned,
            Captioned,
            {{"duck", "duck_s"}, {"house", "house_s"}, {"egg", "egg_s"}, {"rose", "rose_s"}}},
           {Captioned,
            Captioned,
            {{"flower", "flower_s"},
             {"lemon", "lemon_s"},
             {"train", "trains"},
             {"tree", "trees"},
             {"clock", "clocks"}}},
           {Captioned,
            Captioned,
            {{"fish", "fishes"},
             {"nut", "nuts"},
             {"cross", "crosses"},
             {"nose", "noses"},
             {"dolphin", "dolphins"}}}}};
}

}  // namespace

const Activities::Registration kRegistration(RegisterBankOf<Rules>);

}  // namespace brinko::relation
