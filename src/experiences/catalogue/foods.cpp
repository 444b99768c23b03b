#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {

std::vector<WordRow> FoodRows() {
  return {
      // On the music stage; each tap takes a bite with a crunch, and it goes on rocking.
      {.slug = "apple",
       .raise = 0.55f,
       .stance = {0.5f, {0, 0.02f, -0.15f}, {-30, 180, 0}},
       .sphere = {0.5f, {0, 0.5f, 0}},
       .setting = {word_settings::kMeadow.stance},
       .behaviour = {.tap = {.cues = {OneOf("apple_bite_", 1, 2)}}}},
  };
}

}  // namespace brinko
