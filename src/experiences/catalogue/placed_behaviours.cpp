#include "experiences/catalogue/catalogue.h"

namespace brinko {

std::vector<std::pair<std::string, BehaviourRules>> PlacedBehaviours() {
  using enum BehaviourRules::Rearm;
  return {
      {"avocado", {.tap = {.cues = {OneOf("avocado_mmm_", 1, 2)}}}},
      {"cactus", {.tap = {.cues = {OneOf("cactus_auch_", 1, 3)}}}},
      // It chimes at every tap.
      {"rainbow", {.tap = {.cues = {{.clip = "rainbow_touch"}}}}},
      // Every tap blasts it off, even in flight.
      {"rocket_jqv",
       {.states = {{"rocket_launch", {{"rocket_jqv_launch"}}}, {"rocket_idle"}},
        .rearm = ByEvery,
        .tap = {.animations = Draw{1, 1}, .mayRepeat = true}}},
  };
}

}  // namespace brinko
