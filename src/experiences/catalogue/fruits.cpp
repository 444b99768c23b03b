#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/fruit_bowl.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {

std::vector<WordRow> FruitRows() {
  return {
      // It dances once when it comes, and answers no tap.
      {.slug = "banana",
       .raise = 0.4f,
       .stance = {2.2f, {0, 0.05f, 0.1f}},
       .onAPage = 0.9f,
       .sphere = {0.5f, {0, 0.4f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = {.firstAnimation = 2}},
      // A bowl of fruit in the magician's room, where each fruit answers its own tap.
      {.slug = "fruit_s",
       .raise = 0.5f,
       .stance = {0.55f, {0, 0.02f, -0.15f}, {-20, 180, 0}},
       // Lifted onto its cube, the stage's curtain would rise past the tablet's top.
       .onAPage = 0.8f,
       .sphere = {0},
       .setting = {{1.236f, {0, -0.54f, 0}}},
       .addBehaviour = AddFruits},
  };
}

}  // namespace brinko
