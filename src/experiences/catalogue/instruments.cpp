#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/drum.h"
#include "experiences/catalogue/maracas.h"
#include "experiences/catalogue/organ.h"
#include "experiences/catalogue/piano.h"
#include "experiences/catalogue/played_piece.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

/// Tapped at rest, it plays a piece through and then takes its bow.
BehaviourRules PlaysAPiece(const std::string& idle, int playing) {
  return {.states = {{idle}},
          .rearm = BehaviourRules::Rearm::ByEvery,
          .tap = {.idle = idle, .animations = Draw{playing, playing}, .mayRepeat = true}};
}

/// The piano's tune and its three ways of pressing keys re-arm one another; its idle state
/// plays nothing and is not re-armed.
BehaviourRules PianoRules() {
  const std::vector<std::string> playing = {"piano_sound", "piano_touch_key_1", "piano_touch_key_2",
                                            "piano_touch_key_3"};
  BehaviourRules rules{
      .rearm = BehaviourRules::Rearm::ByEvery,
      .tap = {.idle = "piano_idle", .disarmsIdle = true, .animations = Draw{0, 3}}};
  rules.states.push_back({.name = "piano_idle", .rearms = {"piano_idle"}});
  rules.states.push_back({.name = "piano_sound", .cues = {{"piano_playing"}}, .rearms = playing});
  for (const std::string& key : std::span(playing).subspan(1))
    rules.states.push_back({.name = key, .rearms = playing});
  return rules;
}

}  // namespace

std::vector<WordRow> InstrumentRows() {
  return {
      // It leans back towards a camera that looks down on the cube; its eight keys take the taps.
      {.slug = "organ",
       .raise = 0.8f,
       .stance = {0.55f, {0, 0, 0.1f}, {-30, 180, 0}},
       // Lifted over a page, its pipes would rise under the child's name on the tablet.
       .onAPage = 0.85f,
       .sphere = {0},
       .addBehaviour = AddOrgan},
      // In the music room; tapped at rest the maracas shake a rhythm, notes rising over them.
      {.slug = "maracas",
       .raise = 0.5f,
       .stance = {1.0f},
       .sphere = {0.45f, {0, 0.45f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = {.states = {{"new_state"}, {"maraca_moving", {{"maracas_playing"}}}},
                     .rearm = BehaviourRules::Rearm::ByEvery,
                     .tap = {.idle = "new_state",
                             .disarmsIdle = true,
                             .animations = Draw{0, 0},
                             .mayRepeat = true}},
       .addBehaviour = AddMaracas},
      // A whole roll one tap in three, else a single hit.
      {.slug = "drum",
       .raise = 0.5f,
       .stance = {1.0f},
       .sphere = {0.4f, {0, 0.25f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = {.states = {{"drum_play", {{"drum_play_1"}}}, {"drum_idle"}},
                     .rearm = BehaviourRules::Rearm::ByEvery},
       .addBehaviour = AddDrum},
      {.slug = "flute",
       .raise = 0.5f,
       .stance = {0.55f},
       .onAPage = 0.9f,
       .sphere = {0.45f, {0, 0.57f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = PlaysAPiece("flute_idle", PlayedPiece::kFlute.playing),
       .addBehaviour = AddFlute},
      {.slug = "gramophone",
       .raise = 0.5f,
       .stance = {0.36f, Vec3(0), {-10, 180, 0}},
       .onAPage = 0.9f,
       .sphere = {0.8f, {0, 0.9f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = PlaysAPiece("gramophone_idle", PlayedPiece::kGramophone.playing),
       .addBehaviour = AddGramophone},
      {.slug = "piano",
       .raise = 0.55f,
       .stance = {0.6f},
       .onAPage = 0.8f,
       .sphere = {0.75f, {0, 0.6f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = PianoRules(),
       .addBehaviour = AddPiano},
      // It floats over the cube.
      {.slug = "trumpet",
       .raise = 0.6f,
       .stance = {0.5f, {0, 0.12f, 0}},
       .onAPage = 0.9f,
       .sphere = {0.6f, {0, 0.35f, 0}},
       .setting = word_settings::kMusicRoom,
       .behaviour = PlaysAPiece("trumpet_idle", PlayedPiece::kTrumpet.playing),
       .addBehaviour = AddTrumpet},
  };
}

}  // namespace brinko
