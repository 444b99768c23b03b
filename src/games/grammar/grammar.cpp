#include "games/grammar/grammar.h"

#include "games/grammar/identify_article/identify_article.h"
#include "games/grammar/noun_gender/noun_gender.h"

namespace brinko {

void RegisterGrammarGames() {
  identify_article::Register();
  noun_gender::Register();
}

}  // namespace brinko
