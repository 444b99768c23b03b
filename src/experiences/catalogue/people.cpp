#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/ludo.h"
#include "experiences/catalogue/quixote.h"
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
       .onAPage = 0.6f,
       .sphere = {0.6f, {0, 0.6f, 0}},
       .setting = {word_settings::kMeadow.stance, "karate_environment"},
       .behaviour = {.states = {{"karate_idle"},
                                {"karate_i1", {{"karate_effect_1"}}},
                                {"karate_i2", {{"karate_effect_2"}}},
                                {"karate_i3", {{"karate_effect_3"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "karate_idle", .animations = Draw{0, 2}}}},
      // Tapped at rest, the runner cheers, waves, walks or runs on the spot, never the same twice
      // running.
      {.slug = "athlete",
       .raise = 0.5f,
       .stance = {0.52f, {0, 0, -0.1f}},
       .sphere = {0.6f, {0, 0.6f, 0}},
       .setting = {word_settings::kMeadow.stance},
       .behaviour = {.states = {{"athlete_idle"},
                                {"athlete_congratulations", {{"athlete_win"}}},
                                {"athlete_hello", {{"athlete_hello"}}},
                                {"athlete_walking", {{"athlete_walk"}}},
                                {"athlete_running", {{"athlete_run"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "athlete_idle",
                             .disarmsIdle = true,
                             .animations = Draw{0, 3}}}},
      // A ludo board on the cube, in the music room; each tap rolls the die for the next token.
      {.slug = "ludo",
       .stance = {0.6f},
       .sphere = {0.7f, {0, 0.2f, 0}},
       .setting = word_settings::kMusicRoom,
       .addBehaviour = AddLudo},
      // Don Quixote on his horse in La Mancha, by a windmill: taps take turns, the horse rearing
      // and the knight saying one of his lines.
      {.slug = "quixote",
       .raise = 0.85f,
       .stance = {0.68f, {0, 0, -0.05f}},
       // Lifted onto its cube, the knight would lean past the tablet's side.
       .onAPage = 0.9f,
       .sphere = {0.6f, {0, 0.7f, 0}},
       .setting = {word_settings::kMeadow.stance, "mountain_sound"},
       .addBehaviour = AddQuixote},
      // On the meadow with her broom, leaning back so that her face shows under her hat to a camera
      // that looks down on the cube; a tap makes her cackle or cast a spell.
      {.slug = "witch",
       .raise = 0.6f,
       .stance = {0.46f, {0, 0, -0.16f}, {-30, 180, 0}},
       .onAPage = 0.85f,
       .sphere = {0.7f, {0, 0.7f, 0}},
       .setting = word_settings::kMeadow,
       .behaviour = {.tap = {.cues = {OneOf("witch_sound_", 1, 7)}}}},
      // It sways over the music room, facing the camera, and has nothing to say to a tap.
      {.slug = "blouse",
       .raise = 0.5f,
       .stance = {0.55f, {0, 0.03f, -0.1f}, {-30, 180, 0}},
       .onAPage = 0.9f,
       .sphere = {0.6f, {0, 0.55f, 0}},
       .setting = word_settings::kMusicRoom},
  };
}

}  // namespace brinko
