#include "ar/brinko_ar_controller.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/submarine.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

/// Inside an activity, the backdrop follows the activity's own target.
void SpaceForTheActivity(WordRow& row) {
  if (BrinkoARController::Shared().arInChallenge) row.spaceOn = "marker_morvi_mkor3";
  DownToThePaper(row);
}

}  // namespace

std::vector<WordRow> VehicleRows() {
  return {
      // It hovers over its cube in space, humming; each tap flies it round a loop, brings it down
      // to the face and up again, or shines its beam down and lifts a little cow into it.
      {.slug = "spaceship",
       .stance = {0.6f, {0, 0, 0.05f}, {-20, 180, 0}},
       .stanceInChallenge = Stance{0.9f, {0, 0, 0.05f}, {-20, 180, 0}},
       .sphere = {0.6f, {0, 0.55f, 0}},
       .spaceOn = "cube_03_letter_n",
       .behaviour = {.firstCues = {{.clip = "spaceship_environment", .source = 1, .loop = true}},
                     .states = {{"spaceship_fly_1", {{"spaceship_fly_1"}}},
                                {"spaceship_down", {{"spaceship_down"}}},
                                {"spaceship_up"},
                                {"spaceship_abduction", {{"spaceship_ufo_1"}}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 2}}},
       .onCreated = SpaceForTheActivity},
      // Inside an activity only, under the sea over the cube: it hums along in the bubbles, and
      // each tap raises its periscope, dives it down and up, or rolls it over, with a ping.
      {.slug = "submarine",
       .stance = {0.55f, {0, 0.1f, 0.05f}, {-20, 180, 0}},
       .sphere = {0.5f, {0, 0.4f, 0}},
       .underwaterOn = "marker_morvi_mkor3",
       .behaviour = {.firstCues = {{.clip = "submarine_background", .source = 1, .loop = true}},
                     .states = {{"submarine_periscope", {{"submarine_periscope"}}},
                                {"submarine_move_1", {{"submarine_sonar_1"}}},
                                {"submarine_move_2", {{"submarine_sonar_1"}}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 2}}},
       .addBehaviour = AddSubmarine,
       .onCreated = DownToThePaper},
      // In the music room, a ball on its strings. Tapped at rest it bats the ball up high, or spins
      // round while the ball hops, with a pock.
      {.slug = "racquet",
       .raise = 0.5f,
       .stance = {0.36f, {0, 0, 0.05f}, {-35, 180, 0}},
       .onAPage = 0.9f,
       .sphere = {0.55f, {0, 0.6f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = {.states = {{"racquet_idle"},
                                {"racquet_move_1", {OneOf("racquet_effect_", 1, 5)}},
                                {"racquet_move_2", {OneOf("racquet_effect_", 1, 5)}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "racquet_idle",
                             .disarmsIdle = true,
                             .animations = Draw{0, 1},
                             .mayRepeat = true}}},
  };
}

}  // namespace brinko
