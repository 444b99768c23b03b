/*
 * Describes a game that joins a picture to its written word, three pairs to a board.
 */
#include "challenges/kit/game.h"
#include "games/relation/bank_game.h"

namespace brinko::relation {
namespace {

BankRules Rules() {
  using enum Look;
  using theme::Backdrop;
  // With pictures on the left of the first bank, BankGame has its hints start from the right,
  // where the words are.
  return {{"LIN_KIN_Read_Relation_Words_1", "RRWCH1", {3, 3, 3}, Backdrop::Library},
          {{Picture, Word, {{"milk"}, {"axe"}, {"shower"}, {"night"}, {"roof"}}},
           {Picture, Word, {{"spoon"}, {"backpack"}, {"lettuce"}, {"plug"}, {"teddy"}}},
           {Picture, Word, {{"chocolate"}, {"chimney"}, {"knife"}, {"raccoon"}, {"iron"}}}}};
}

}  // namespace

const Activities::Registration kRegistration(RegisterBankOf<Rules>);

}  // namespace brinko::relation
