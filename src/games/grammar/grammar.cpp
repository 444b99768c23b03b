/*
 * Registers the grammar activities by calling each game's own registration function in turn.
 */
#include "games/grammar/grammar.h"

#include "games/grammar/articles/associate_articles.h"
#include "games/grammar/articles/definite_indefinite.h"
#include "games/grammar/body/body_parts.h"
#include "games/grammar/body/face_parts.h"
#include "games/grammar/cognates/cognates.h"
#include "games/grammar/conjunctions/conjunctions.h"
#include "games/grammar/diminutives/diminutives.h"
#include "games/grammar/dobble/dobble.h"
#include "games/grammar/identify_article/identify_article.h"
#include "games/grammar/integration_cards/integration_cards.h"
#include "games/grammar/interrog_phrases/interrog_phrases.h"
#include "games/grammar/noun_gender/noun_gender.h"
#include "games/grammar/plurals/plurals.h"
#include "games/grammar/read_select/read_select.h"
#include "games/grammar/subject_predicate/subject_predicate.h"
#include "games/grammar/synonyms/synonyms.h"
#include "games/grammar/verbs/verb_tenses.h"
#include "games/grammar/verbs/verb_time.h"

namespace brinko {

// A call may stand for several activities: identify_article::Register adds one for each entry of
// its variants table, while body, articles and verbs have two functions each, both called here.
// The conjunctions, dobble, diminutives and identify_article functions take nothing from one
// another, so none of them needs another to have run first. The function itself keeps no state and
// returns nothing.
void RegisterGrammarGames() {
  body::RegisterBodyParts();
  body::RegisterFaceParts();
  cognates::Register();
  dobble::Register();
  integration_cards::Register();
  interrog_phrases::Register();
  read_select::Register();
  identify_article::Register();
  noun_gender::Register();
  articles::RegisterDefiniteIndefinite();
  articles::RegisterAssociateArticles();
  conjunctions::Register();
  diminutives::Register();
  plurals::Register();
  subject_predicate::Register();
  synonyms::Register();
  verbs::RegisterVerbTenses();
  verbs::RegisterVerbTime();
}

}  // namespace brinko
