#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {

std::vector<WordRow> FruitRows() {
  return {
      // It dances once when it comes, and answers no tap.
      {.slug = "banana",
       .raise = 0.4f,
       .stance = {2.2f, {0, 0.05f, 0.1f}},
       .sphere = {0.5f, {0, 0.4f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = {.firstAnimation = 2}},
  };
}

}  // namespace brinko
