/*
 * Describes a game that joins a spoken word to its picture on the first level and to its written
 * form on the next two.
 */
#include "challenges/kit/game.h"
#include "games/relation/bank_game.h"

namespace brinko::relation {
namespace {

BankRules Rules() {
  using enum Look;
  using theme::Backdrop;
  // Each bank holds more words than its board asks for (six for three, six for four, seven for
  // five), so no word repeats within a board.
  return {{"LIN_KIN_Listening_Relation_Words_1",
           "LREWO1",
           {3, 4, 5},
           Backdrop::Party,
           "",
           {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}},
          {{Speaker, Picture, {{"sun"}, {"cat"}, {"moon"}, {"apple"}, {"train"}, {"flower"}}},
           {Speaker, Word, {{"table"}, {"duck"}, {"hand"}, {"soup"}, {"dice"}, {"cloud"}}},
           {Speaker,
            Word,
            {{"tomato"}, {"rabbit"}, {"shoe"}, {"window"}, {"camel"}, {"coin"}, {"guitar"}}}}};
}

}  // namespace

const Activities::Registration kRegistration(RegisterBankOf<Rules>);

}  // namespace brinko::relation
