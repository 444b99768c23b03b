#include "experiences/brinko_generation.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

/// The sweets come only inside an activity, onto its printed target.
const Stance kOnTheCube{0.55f, {0, 0, 0.05f}, {-20, 180, 0}};

}  // namespace

void DownToThePaper(WordRow& row) {
  const float lift = BrinkoGeneration::Lift(true);
  row.stance.position.y -= lift;
  if (row.stanceInChallenge) row.stanceInChallenge->position.y -= lift;
}

std::vector<WordRow> FoodRows() {
  return {
      // On the music stage; each tap takes a bite with a crunch, and it goes on rocking.
      {.slug = "apple",
       .raise = 0.55f,
       .stance = {0.5f, {0, 0.02f, -0.15f}, {-30, 180, 0}},
       .sphere = {0.5f, {0, 0.5f, 0}},
       .setting = {word_settings::kMeadow.stance},
       .behaviour = {.tap = {.cues = {OneOf("apple_bite_", 1, 2)}}}},
      // Each tap squashes it down and springs it up, or turns it round, never the same twice.
      {.slug = "cupcake",
       .stance = kOnTheCube,
       .sphere = {0.5f, {0, 0.5f, 0}},
       .behaviour = {.states = {{"cupcake_push", {{"cupcake_effect_1"}}},
                                {"cupcake_turn", {{.clip = "cupcake_turn", .source = 1}}}},
                     .tap = {.animations = Draw{0, 1}}},
       .onCreated = DownToThePaper},
      // Tapped at rest it pops up, or rolls over forwards or backwards.
      {.slug = "donut",
       .stance = kOnTheCube,
       .sphere = {0.6f, {0, 0.5f, 0}},
       .behaviour = {.states = {{"donut_idle"},
                                {"donut_popup", {OneOf("donut_effect_", 1, 2)}},
                                {"donut_rotate_vertical", {{"donut_turn"}}},
                                {"donut_rotate_vertical_2", {{"donut_turn"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "donut_idle", .animations = Draw{0, 2}}},
       .onCreated = DownToThePaper},
      // A music box plays softly beside it; each tap wobbles it, squashes it, makes it grow and
      // bounce, or turns it round.
      {.slug = "ice_cream",
       .stance = kOnTheCube,
       .sphere = {0.45f, {0, 0.6f, 0}},
       .behaviour = {.firstCues = {{.clip = "ice_cream_environment",
                                    .source = 1,
                                    .loop = true,
                                    .volume = 0.4f}},
                     .states = {{"ice_cream_touch_1", {{"ice_cream_touch"}}},
                                {"ice_cream_touch_2", {{"ice_cream_touch"}}},
                                {"ice_cream_show"},
                                {"ice_cream_rotate"}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 3}}},
       .onCreated = DownToThePaper},
  };
}

}  // namespace brinko
