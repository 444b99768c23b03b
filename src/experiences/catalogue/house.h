#pragma once

#include "experiences/catalogue/word_behaviour.h"
#include "experiences/catalogue/word_row.h"

namespace brinko {

/// A house whose walls the crayons colour. Tapped at rest, its door opens and the girl who lives
/// there steps out and says hello in the app's language.
class Home final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  void SetColor(Color color) override;
};

/// Gives the house its behaviour and the two companions who live there: the old man beside the
/// door, and the girl inside, who comes out with the door. A house drawn at another size than the
/// word's usual 1.3 says so, and they are sized to it.
Object& AddHome(Object& character, const BehaviourRules& rules, float size = 1.3f);

/// The girl's hello, in the app's language.
void SayHelloInTheAppLanguage(WordRow& row);

}  // namespace brinko
