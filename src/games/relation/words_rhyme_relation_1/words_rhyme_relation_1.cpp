#include "games/relation/bank_game.h"

namespace brinko::relation {
namespace {

void Register() {
  using enum Look;
  using theme::Backdrop;
  static const BankRules kRules = {
      {"LIN_KIN_Words_Rhyme_Relation_1", "WORR1", {3, 4, 5}, Backdrop::Meadow},
      {{Word,
        Word,
        {{"cat", "duck"},
         {"moon", "cradle"},
         {"mouse", "button"},
         {"bee", "sheep"},
         {"star", "bottle"},
         {"rabbit", "mirror"},
         {"sun", "snail"},
         {"bell", "window"},
         {"rose", "butterfly"},
         {"flower", "drum"},
         {"castle", "hammer"},
         {"cheese", "bone"},
         {"spider", "mountain"},
         {"bridge", "tooth"}}}}};
  RegisterBank(kRules);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::relation
