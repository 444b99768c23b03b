#include "ar/brinko_data_trackable.h"
#include "challenges/framework/companion/companion_eyes.h"
#include "core/app_modes.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/flame.h"
#include "experiences/catalogue/ghost.h"
#include "experiences/catalogue/puffs.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/catalogue/word_settings.h"
#include "platform/scene/find.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

/// The star's eyes follow the camera, from wherever the child holds the cube.
Object& AddStar(Object& character, const BehaviourRules& rules) {
  character.Add<WordBehaviour>(rules);
  CompanionEyes& eyes = character.Add<CompanionEyes>();
  for (const auto& [side, eye] :
       {std::pair{"eye_left", &eyes.eyeLeft}, {"eye_right", &eyes.eyeRight}}) {
    if (const Ref<Object> found = character.FindDeep(side)) *eye = found->Add<EyeLook>();
  }
  if (const Ref<Object> camera = FindObject("ARCamera")) eyes.SetEyesTarget(camera);
  return character;
}

/// On a workbook's page the star shines in space for its page's target instead of the cube's.
void SpaceForItsTarget(WordRow& row) {
  if (!AppModes::InStandardARMode()) row.spaceOn = "marker_zuq2_24_star";
}

/// The ghost stands on the page, below its savanna where a page brings a cube for it: there it
/// floats over that.
void OverItsGround(WordRow& row) {
  row.stance.position.y += BrinkoGeneration::Lift(true);
}

/// In the values workbook the heart jumps for joy as it comes.
void JoyInTheValuesBook(WordRow& row) {
  if (BrinkoDataTrackable::IsBook(TQMODE::JQV1)) row.behaviour.firstAnimation = 2;
}

}  // namespace

std::vector<WordRow> SkyRows() {
  // The sun, the star and the planets float over their target in space, which replaces the
  // camera's picture while it is in view, leaning back towards a camera that looks down on it; the
  // sun and the planets answer no tap. The weather, the fire and the ghost follow.
  return {
      // It pops up when it comes; a tap makes it hop, pulse, spin or pop up again.
      {.slug = "star",
       .stance = {0.45f, {0, 0.05f, 0.05f}, {-30, 180, 0}},
       .sphere = {0.5f, {0, 0.5f, 0}},
       .spaceOn = "cube_01_letter_e",
       .behaviour = {.firstAnimation = 0,
                     .states = {{"star_appear", {{"star_appear"}}},
                                {"star_move_1", {{"star_move_1"}}},
                                {"star_pulse", {{"star_pulse"}}},
                                {"star_rotate_right", {{"star_rotate_right"}}},
                                {"star_rotate_left", {{"star_rotate_left"}}},
                                {"star_idle"}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 3}, .mayRepeat = true}},
       .addBehaviour = AddStar,
       .onCreated = SpaceForItsTarget},
      // Low enough under its word that its rays stay clear of it.
      {.slug = "sun",
       .raise = 0.6f,
       .stance = {0.45f, {0, -0.45f, 0.2f}, {-55, 180, 0}},
       .spaceOn = "cube_04_letter_s"},
      {.slug = "planet",
       .raise = 0.6f,
       .stance = {0.5f, {0, 0, 0.1f}, {-25, 180, 0}},
       .spaceOn = "cube_04_letter_p"},
      // Jupiter turns slowly, eight degrees a second.
      {.slug = "jupiter",
       .stance = {0.45f, {0, -0.1f, 0.05f}, {-25, 180, 0}},
       .sphere = {0},
       .spaceOn = "cube_02_letter_j"},
      {.slug = "uranus",
       .raise = 0.6f,
       .stance = {0.42f, {0, 0.15f, 0.05f}, {-20, 180, 0}},
       .sphere = {0},
       .spaceOn = "marker_zuq2_49_uranus"},
      // A rain cloud over the town, in its own rain and clouds; a tap brings thunder. It is small
      // enough on a page to leave room for its word over it.
      {.slug = "rain",
       .raise = 0.5f,
       .stance = {0.3f, {0, -0.25f, -0.1f}, {-30, 180, 0}},
       .sphere = {0.7f, {0, 0.9f, 0}},
       .setting = {word_settings::kMeadow.stance,
                   "",
                   "Elements/Rain",
                   {1.6f, {0, 3.1f, -0.33f}, Vec3(0)},
                   {{"Elements/Clouds_Airplane", {0.45f, {0, 0.2f, 0}, Vec3(0)}}}},
       .behaviour = {.firstCues = {{.clip = "rain_environment", .source = 1, .loop = true}},
                     .tap = {.cues = {OneOf("rain_thunder_", 1, 3)}}}},
      // Its smoke curls up all the time over the crackle of its fire; a tap blows a big puff.
      {.slug = "chimney",
       .raise = 0.4f,
       .stance = {0.42f, {0, -0.1f, -0.15f}, {-10, 180, 0}},
       .sphere = {0.7f, {0, 0.8f, 0}},
       .characterAmbience = "chimney_environment",
       .addBehaviour = AddChimney},
      // A campfire in the meadow that sends up sparks at each tap.
      {.slug = "flame",
       .raise = 0.4f,
       .stance = {0.55f, {0.05f, 0, 0}},
       .sphere = {0.6f, {0, 0.5f, 0}},
       .setting = word_settings::kMeadow,
       .addBehaviour = AddFlame},
      // It beats all the time, with its own heartbeat; a tap beeps like a heart monitor.
      {.slug = "heart",
       .stance = {0.45f, {0, 0, -0.05f}, {-25, 180, 0}},
       .sphere = {0.65f, {0, 0.65f, 0}},
       .characterAmbience = "heartbeat",
       .behaviour = {.tap = {.cues = {{.clip = "sound_heart_ecg"}}}},
       .onCreated = JoyInTheValuesBook},
      // It floats in space over the night savanna; a tap pulls a scary face, flies about or
      // takes it round the cube. Small, and to the front, to leave room for its word above it.
      {.slug = "ghost",
       .raise = -0.5f,
       .stance = {0.27f, {0, 0, -0.45f}, {-15, 180, 0}},
       .sphere = {0.6f, {0, 0.68f, 0}},
       .spaceOn = "marker_zuq1_18_ghost",
       .setting = {word_settings::kSavanna.stance, "elephant_environment"},
       .addBehaviour = AddGhost,
       .onCreated = OverItsGround},
      // Only inside an activity, on the cube: it hums, and a tap draws an alert or a chattering
      // spin,
      // in turn.
      {.slug = "alien",
       .stance = {0.55f},
       .sphere = {0.65f, {0, 0.65f, 0}},
       .behaviour =
           {.firstCues = {{.clip = "alien_idle_1", .source = 1, .loop = true, .volume = 0.5f}},
            .states = {{"alien_alert", {OneOf("alien_effect_", 0, 1)}},
                       {"alien_rotate", {{"alien_talk_1"}}}},
            .tap = {.animations = Draw{0, 1}}}},
  };
}

}  // namespace brinko
