#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {

std::vector<WordRow> PeopleRows() {
  using enum BehaviourRules::Rearm;
  return {
      // In its training hall; tapped at rest it punches, kicks or jumps with a chop, never the
      // same twice running.
      {.slug = "karate",
       .raise = 0.6f,
       .stance = {0.75f, Vec3(0), {-35, 180, 3}},
       .sphere = {0.6f, {0, 0.6f, 0}},
       .setting = {word_settings::kMeadow.stance, "karate_environment"},
       .behaviour = {.states = {{"karate_idle"},
                                {"karate_i1", {{"karate_effect_1"}}},
                                {"karate_i2", {{"karate_effect_2"}}},
                                {"karate_i3", {{"karate_effect_3"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "karate_idle", .animations = Draw{0, 2}}}},
  };
}

}  // namespace brinko
