#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {

std::vector<WordRow> HomeRows() {
  using word_settings::kSnow;
  return {
      // In the yeti's snow, with the wind; a tap knocks on its ice.
      {.slug = "igloo",
       .stance = {0.85f / 150, {0, 0, 0.05f}, {-35, 180, 0}},
       // The model is drawn at the size that the games expect.
       .sphere = {0.6f * 150, {0, 0.4f * 150, 0}},
       .setting = {kSnow.stance, "yeti_environment", kSnow.extra, kSnow.extraStance},
       .behaviour = {.tap = {.cues = {OneOf("igloo_touch_", 1, 2)}}}},
      // In the yeti's snow, like the igloo; a tap has it wave hello or hop.
      {.slug = "snowman",
       .stance = {0.52f, {0, 0, 0.05f}, {-20, 180, 0}},
       .sphere = {0.4f, {0, 0.5f, 0}},
       .setting = {kSnow.stance, "yeti_environment", kSnow.extra, kSnow.extraStance},
       .behaviour = {.states = {{"snowman_idle"},
                                {"snowman_wave", {{"snowman_wave"}}},
                                {"snowman_hop", {{"snowman_hop"}}}},
                     .rearm = BehaviourRules::Rearm::ByEvery,
                     .tap = {.idle = "snowman_idle", .animations = Draw{0, 1}}}},
      // Over the town in the rain, which it keeps up; tapped at rest, it spins round.
      {.slug = "umbrella",
       .raise = 0.5f,
       .stance = {0.5f, {0, 0.02f, 0}, {-30, 180, 0}},
       .sphere = {0.6f, {0, 0.7f, 0}},
       .setting = {.stance = word_settings::kMeadow.stance,
                   .extra = "Elements/Clouds_Airplane",
                   .extraStance = {0.45f, {0, 0.2f, 0}, Vec3(0)},
                   .moreExtras = {{"Elements/Rain", {2.56f, {0, 5.4f, -0.33f}, Vec3(0)}}}},
       .behaviour = {.firstCues = {{.clip = "umbrella_environment", .source = 1, .loop = true}},
                     .states = {{"umbrella_idle"},
                                {"umbrella_flip", {OneOf("umbrella_move_", 1, 3)}},
                                {"umbrella_360", {OneOf("umbrella_move_", 1, 3)}}},
                     .rearm = BehaviourRules::Rearm::ByEvery,
                     // Of its two moves, the tap always asks for the spin.
                     .tap = {.idle = "umbrella_idle",
                             .animations = Draw{1, 1},
                             .mayRepeat = true}}},
  };
}

}  // namespace brinko
