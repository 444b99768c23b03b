#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

/// The garden of the flowers, with its birds.
const Setting kGarden{word_settings::kMeadow.stance, "flower_environment"};

}  // namespace

std::vector<WordRow> PlantRows() {
  return {
      // Tapped at rest it sneezes, or stretches up and sinks down; each sounds again after the
      // other.
      {.slug = "flower",
       .stance = {0.199f, {0, -0.078f, 0}, {0, 179.6f, 0}},
       .sphere = {3.192f, {0, 2.86f, 0.05f}},
       .setting = kGarden,
       .behaviour = {.states = {{"flower_sneeze", {{"flower_sneeze"}}},
                                {"flower_grow_up_decrease",
                                 {{.clip = "flower_growp_up_decrease", .source = 1}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "flower_idle", .animations = Draw{0, 1}, .armsAll = true}}},
      // The same, a tall sunflower.
      {.slug = "sunflower",
       .raise = 0.5f,
       .stance = {0.16f, {0, -0.078f, 0}, {0, 179.6f, 0}},
       .sphere = {3.192f, {0, 2.86f, 0.05f}},
       .setting = kGarden,
       .behaviour = {.states = {{"flower_sneeze", {{"sunflower_sneeze"}}},
                                {"flower_grow_up_decrease", {{"sunflower_growp_up_decrease"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "flower_idle", .animations = Draw{0, 1}, .armsAll = true}}},
      // In the meadow, its crown swaying in the wind; it answers no tap.
      {.slug = "tree",
       .raise = 0.65f,
       .stance = {0.6f, {-0.08f, 0, -0.05f}, {0, 160, 0}},
       .sphere = {0},
       .setting = word_settings::kMeadow},
      // In the water cube. A tap at rest shakes its palm: a coconut falls and the gull flies round.
      {.slug = "island",
       .raise = 0.5f,
       .stance = {0.5f, {-0.1f, 0.05f, 0}, {0, 250, 0}},
       .sphere = {0.6f, {0, 0.4f, 0}},
       .setting = word_settings::kSea,
       .behaviour = {.states = {{"island_palm", {{"island_seagull_coconut"}}}},
                     .tap = {.idle = "island_idle", .goAlone = true, .arms = "island_palm"}}},
      // In the pond. A tap knocks it like hollow wood; two knocks may sound together, and a tap
      // while both still sound is let go.
      {.slug = "bamboo",
       .raise = 0.4f,
       .stance = {0.7f},
       .sphere = {0.62f, {0, 0.62f, 0}},
       .setting = word_settings::kPond,
       .behaviour = {.tap = {.cues = {{.clip = "bamboo_sound_",
                                       .variants = Draw{1, 7},
                                       .yields = true,
                                       .spare = 1}}}}},
  };
}

}  // namespace brinko
