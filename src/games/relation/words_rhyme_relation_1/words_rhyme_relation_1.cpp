/*
 * Builds the rules of a word-rhyming game from banks of word pairs and registers them through
 * RegisterBankOf. The entries are written as English words, while the rhyme belongs to the
 * language being played, so a pair that rhymes in one bank need not rhyme in another. Besides the
 * general bank there are separate banks for English and Portuguese.
 */
#include "challenges/kit/game.h"
#include "games/relation/bank_game.h"

namespace brinko::relation {
namespace {

BankRules Rules() {
  using enum Look;
  using theme::Backdrop;
  // The first bank rhymes in Spanish, the listed language without a bank of its own: cat and duck
  // are gato and pato, moon and cradle are luna and cuna. A pair added here must rhyme in Spanish,
  // not in English.
  return {{"LIN_KIN_Words_Rhyme_Relation_1",
           "WORR1",
           {3, 4, 5},
           Backdrop::Meadow,
           "",
           {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}},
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
             {"bridge", "tooth"}}}},
          // Each language rhymes in its own words, and no two of its pairs end alike.
          {{LANGUAGE::EN,
            {{Word,
              Word,
              {{"cat", "hat"},
               {"moon", "spoon"},
               {"bee", "tree"},
               {"snake", "cake"},
               {"bear", "chair"},
               {"goat", "boat"},
               {"star", "car"},
               {"whale", "snail"},
               {"fox", "box"},
               {"king", "ring"},
               {"frog", "dog"},
               {"mouse", "house"},
               {"clock", "rock"},
               {"train", "rain"}}}}},
           {LANGUAGE::PT,
            {{Word,
              Word,
              {{"cat", "duck"},
               {"bread", "hand"},
               {"bee", "sheep"},
               {"rabbit", "mirror"},
               {"boot", "drop"},
               {"flower", "drum"},
               {"hammer", "castle"},
               {"rocket", "helmet"},
               {"star", "candle"},
               {"knife", "cow"},
               {"tooth", "comb"},
               {"chair", "fridge"},
               {"moon", "street"}}}}}}};
}

}  // namespace

const Activities::Registration kRegistration(RegisterBankOf<Rules>);

}  // namespace brinko::relation
