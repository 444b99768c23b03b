#include "ar/brinko_ar_controller.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

using namespace word_settings;
using enum BehaviourRules::Rearm;

/// Inside an activity the sea comes with the activity's own target.
void SeaForTheActivity(WordRow& row) {
  if (BrinkoARController::Shared().arInChallenge) row.underwaterOn = "marker_morvi_mkor1";
}

}  // namespace

std::vector<WordRow> SeaAnimalRows() {
  return {
      // It swims over the seabed in the sea that replaces the camera's picture; each tap bites,
      // darts round or bites twice, never the same twice running.
      {.slug = "shark",
       .raise = 0.5f,
       .stance = {0.36f, {0, 0.25f, -0.3f}, {-40, 270, 0}},
       .stanceInChallenge = Stance{0.8f, {0, 0.2f, 0}},
       .sphere = {0.7f, {0, 0.4f, 0}},
       .underwaterOn = "marker_zuq1_64_shark",
       .setting = kSeabed,
       .behaviour = {.states = {{"shark_eat", {{"bite_eat_1"}}},
                                {"shark_swim_fast", {{.clip = "shark_near", .source = 1}}},
                                {"shark_eat_double", {{"bite_eat_2"}}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 2}}},
       .onCreated = SeaForTheActivity},
      // Three fish in the sea that replaces the camera's picture, each swimming fast or round in
      // a circle at its own taps.
      {.slug = "fish",
       .raise = 0.6f,
       .stance = {0.5f, {0, 0.4f, 0.25f}, {-40, 270, 0}},
       .sphere = {0.45f, Vec3(0)},
       .container = Container{"Container",
                              {},
                              {{0.28f, {0.4f, 0.15f, 0}, {-40, 240, 0}},
                               {0.2f, {-0.38f, 0.65f, 0.45f}, {-40, 100, 0}}}},
       .underwaterOn = "marker_zuq3_13_fish",
       .setting = kSeabed,
       .behaviour = {.states = {{"fish_swin_fast"}, {"fish_move_circle_1"}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 1}, .mayRepeat = true}}},
      // Two silent ants: one on the grass, a smaller one climbing the side of the cube. Each walks,
      // eats or runs round at its own taps, whatever it is doing.
      {.slug = "ant",
       .stance = {0.45f, Vec3(0), {0, 214.2f, 0}},
       .sphere = {0.5f, {0, 0.25f, 0}},
       .container = Container{"Container", {}, {{0.28f, {-0.4f, -0.74f, 0.7f}, {90, 0, 200}}}},
       .setting = kSavanna,
       .behaviour = {.states = {{"ant_idle"}, {"ant_walking"}, {"ant_eating"}, {"ant_run"}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 2}, .mayRepeat = true}}},
  };
}

}  // namespace brinko
