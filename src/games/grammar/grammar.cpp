#include "games/grammar/grammar.h"

#include "games/grammar/body/body_parts.h"
#include "games/grammar/body/face_parts.h"
#include "games/grammar/cognates/cognates.h"
#include "games/grammar/dobble/dobble.h"
#include "games/grammar/identify_article/identify_article.h"
#include "games/grammar/integration_cards/integration_cards.h"
#include "games/grammar/interrog_phrases/interrog_phrases.h"
#include "games/grammar/noun_gender/noun_gender.h"
#include "games/grammar/read_select/read_select.h"

namespace brinko {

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
}

}  // namespace brinko
