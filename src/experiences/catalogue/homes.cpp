#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/house.h"
#include "experiences/catalogue/nail_clavo.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

/// The street round the house, with its birds.
const Setting kStreet{{0.628f, {0, -0.65f, 0}}, "home_environment"};

/// Tapped at rest, its door opens and the girl who lives there steps out to say hello, while the
/// old man waits by the door.
WordRow House(const char* slug, float size, Stance stance) {
  return {
      .slug = slug,
      .raise = 0.85f,
      .stance = stance,
      .sphere = {0.75f * size / 1.3f, Vec3(0, 0.5f, 0.1f) * (size / 1.3f)},
      .setting = kStreet,
      .behaviour = {.states = {{"home_companion_out"}},
                    .tap = {.idle = "home_idle", .goAlone = true, .arms = "home_companion_out"}},
      .addBehaviour = [size](Object& character, const BehaviourRules& rules) -> Object& {
        return AddHome(character, rules, size);
      },
      .onCreated = SayHelloInTheAppLanguage};
}

/// The size of every nail in the plank.
constexpr float kNail = 0.3f;

}  // namespace

std::vector<WordRow> HomeRows() {
  using word_settings::kSnow;
  return {
      House("house", 1.3f, {0.5f, {0, 0, -0.05f}, {-25, 180, 0}}),
      // Drawn smaller, to be counted among the other things of a number's face.
      House("home", 0.7f, {0.5f * 1.3f / 0.7f, {0, -0.011f, -0.05f}, {-25, 180, 0}}),
      // Four nails stand in a plank in the music room, and another lies beside them. Each tap on
      // one hammers it a little deeper, four times, and then it is in.
      {.slug = "nail_clavo",
       .stance = {kNail, {-0.3f, 0.05f, 0}, {0, 200, 0}},
       .onAPage = 0.9f,
       .sphere = {0},
       .container = Container{.name = "Container",
                              .stance = {1, {0, 0, 0.05f}, {18, 0, 0}},
                              .copies = {{kNail, {-0.1f, 0.05f, 0.08f}, {0, 170, 0}},
                                         {kNail, {0.1f, 0.05f, -0.05f}, {0, 190, 0}},
                                         {kNail, {0.3f, 0.05f, 0.06f}, {0, 175, 0}}},
                              .bareCopies = {{kNail, {-0.12f, 0.07f, 0.15f}, {0, 10, 90}}},
                              .base = "Elements/nail_board",
                              .baseStance = {0.5f, {0, 0.05f, 0}, Vec3(0)}},
       .setting = word_settings::kMusicRoom,
       .addBehaviour = AddNail},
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
