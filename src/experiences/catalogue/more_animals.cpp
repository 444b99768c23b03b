/*
 * Builds the catalogue rows of a group of animals, almost wholly as data: how the figure stands,
 * where its tap sphere lies, what surrounds it and how it behaves. In a behaviour, the states tie
 * the names of animation states to the sounds that go with them, and the tap says what a press
 * sets off. Two rows also carry code: the unicorn names a function that adds its behaviour, and
 * the whale names a hook that may change its row. The camel's row comes from a helper, since two
 * words share it.
 */
#include "ar/brinko_data_trackable.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/unicorn.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

using namespace word_settings;
using enum BehaviourRules::Rearm;

/// On one stand of the Mexican workbooks the whale keeps quiet while it rests.
void QuietWhaleOnTheStand(WordRow& row) {
  // The front state is whale_idle only because the whale's row lists it first; another state put
  // before it would lose its sounds instead. The row must have at least one state, as front() on
  // an empty list is undefined. The two travelling states keep their cues, so the whale is still
  // heard when it moves. The marker is read when this hook runs, not when the table is built.
  if (BrinkoDataTrackable::Instance().trackableFound == "marker_stand_mx_2")
    row.behaviour.states.front().cues.clear();
}

/// The camel, and the same animal by the name that Portuguese gives it for the D.
WordRow Camel(std::string slug) {
  // The clip is a prefix that the drawn number completes, both ends included, which gives
  // camel_talk_effect_1 or camel_talk_effect_2. This one cue is used three times below, as a first
  // cue and in the walking and eating states, so a change here reaches all of them; the running
  // state goes without it. It names source 3, while the running and eating effects name 1 and 2,
  // which keeps the voice off their sources.
  const Cue camelTalk = {
      .clip = "camel_talk_effect_", .variants = Draw{1, 2}, .source = 3, .yields = true};
  // The tap draws 0, 1 or 2, as many numbers as there are states listed, so a further animation
  // needs a wider draw as well as its own state. The states are filled by position: in camel_eat
  // the empty braces leave the third field at its default so that false lands on the fourth. Only
  // the stance of the savanna is taken, where the elephant and the zebra take the whole setting.
  return {.slug = std::move(slug),
          .raise = 0.5f,
          .stance = {0.9f, {0, 0, 0.15f}},
          .sphere = {0.6f, {0, 0.57f, 0.05f}},
          .setting = {kSavanna.stance},
          .behaviour = {.firstCues = {camelTalk},
                        .states = {{"camel_walk", {{"camel_walk_effect"}, camelTalk}},
                                   {"camel_run", {{.clip = "camel_run_effect", .source = 1}}},
                                   {"camel_eat",
                                    {{.clip = "camel_eat_effect", .source = 2}, camelTalk},
                                    {},
                                    false}},
                        .rearm = ByEvery,
                        .tap = {.animations = Draw{0, 2}}}};
}

}  // namespace

// The table is built anew at each call, so a change made to a returned row does not reach the rows
// of a later call. The braces form an initializer list, whose elements are copied into the vector,
// so WordRow has to stay copyable.
std::vector<WordRow> MoreAnimalRows() {
  // Fields that a row leaves out keep their defaults, and those it names must follow the order of
  // their declaration. Draws include both ends: the monkey's 0 to 3 gives four numbers for its
  // four states, the zebra's 0 to 2 gives three for those besides zebra_idle, and the worm's 0 to
  // 0 always gives 0. Some names have to agree within a row: the elephant's tap raises "up" and
  // its state elephant_up lowers it, so renaming one alone would break the pair.
  return {
      Camel("camel"),
      Camel("dromedary"),
      // A tap raises its trunk once, and it trumpets; back at rest it calls softly.
      {.slug = "elephant",
       .stance = {4},
       .standing = 0.6f,
       // Lifted onto its cube, its ears would reach past the tablet's sides.
       .onAPage = 0.8f,
       .sphere = {0.13f, {0, 0.1f, 0.05f}},
       .setting = kSavanna,
       .behaviour = {.states = {{.name = "elephant_up",
                                 .cues = {OneOf("elephant_trumpet_", 1, 3)},
                                 .lowers = "up"},
                                {"elephant_idle",
                                 {{.clip = "elephant_idle_",
                                   .variants = Draw{1, 3},
                                   .delay = {1, 2},
                                   .volume = 0.7f}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "elephant_idle", .raises = "up", .arms = "elephant_up"}}},
      // It flies a circle over its clouds when tapped at rest, trailing a rainbow.
      {.slug = "unicorn",
       .raise = 0.8f,
       .stance = {0.55f},
       .stanceInChallenge = Stance{1.15f},
       // Over a picture on a screen its horn would reach into its word on the phone.
       .standing = 0.85f,
       .sphere = {0.5f, {0, 0.1f, 0}},
       .setting = kClouds,
       .behaviour =
           {.states = {{"unicorn_fly", {OneOf("unicorn_fly_", 1, 2, 1)}},
                       {"unicorn_idle",
                        {{.clip = "unicorn_idle_", .variants = Draw{1, 2}, .delay = {0, 1}}}}},
            .rearm = ByEvery,
            .tap = {.idle = "unicorn_idle", .goAlone = true}},
       .addBehaviour = AddUnicorn},
      {.slug = "monkey",
       .raise = 0.4f,
       .stance = {1.2f, {0, 0.06f, 0}},
       .onAPage = 0.8f,
       .sphere = {0.4f, {0, 0.3f, 0}},
       .setting = kJungle,
       .behaviour = {.states = {{"jump", {OneOf("monkey_sound_", 1, 2)}},
                                {"walk", {{"monkey_talking"}}},
                                {"run", {{"monkey_sound_3"}}},
                                {"crawl", {OneOf("monkey_sound_", 1, 2)}, {}, false}},
                     .rearm = ByEvery,
                     .tap = {.idle = "idle", .animations = Draw{0, 3}, .parameter = "type"}}},
      {.slug = "mouse",
       .setting = kMeadow,
       .behaviour = {.states = {{"mouse_idle", {OneOf("mouse_idle_", 1, 3)}}, {"mouse_move"}},
                     .rearm = ByEvery,
                     .tap = {.idle = "mouse_idle",
                             .disarmsIdle = true,
                             .animations = Draw{0, 0},
                             .cues = {OneOf("mouse_sound_", 1, 3)}}}},
      {.slug = "rhino",
       .raise = 0.4f,
       .stance = {0.75f},
       .sphere = {0.55f, {0, 0.5f, 0.2f}},
       .setting = kSavanna,
       // Back in its idle state after a tap, it snorts once.
       .behaviour =
           {.states =
                {{"rhino_eat", {{"rhino_eat"}}},
                 {"rhino_run", {{"rhino_run"}}},
                 {"rhino_walk", {{"rhino_walk"}}},
                 {"rhino_idle",
                  {{.clip = "rhino_idle_", .variants = Draw{1, 2}, .source = 1, .delay = {1, 1}}},
                  {},
                  false}},
            .rearm = ByEvery,
            .tap = {.idle = "rhino_idle", .animations = Draw{0, 2}, .arms = "rhino_idle"}}},
      {.slug = "bear",
       .raise = 0.4f,
       .stance = {1, {0, -0.09f, -0.31f}},
       .setting = kMeadow,
       .behaviour = {.states = {{"bear_look_around", {{"bear"}}},
                                {"bear_stand_and_look", {OneOf("bear_effect_", 1, 2)}},
                                {"bear_run", {{"bear_effect_3"}}},
                                {"bear_walk", {{"bear_effect_4"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "bear_look_around",
                             .disarmsIdle = true,
                             .animations = Draw{0, 2}}}},
      {.slug = "bull",
       .raise = 0.4f,
       .stance = {0.65f, {0, -0.09f, 0}, {0, 155, 0}},
       .sphere = {0.69f, {0, 0.89f, 0}},
       .setting = kMeadow,
       .behaviour = {.states = {{"bull_idle"}},
                     .rearm = ByEvery,
                     .tap = {.idle = "bull_idle",
                             .disarmsIdle = true,
                             .cues = {OneOf("bull_effect_", 1, 5)}}}},
      {.slug = "wildebeest",
       .raise = 0.4f,
       .stance = {0.7f, {0, 0.48f, 0}},
       .sphere = {0.8f, {0, 0.15f, 0}},
       .setting = kMeadow,
       .behaviour = {.tap = {.cues = {OneOf("wildebeest_effect_", 1, 4)}}}},
      {.slug = "wombat",
       .raise = 0.5f,
       .stance = {0.3f},
       .setting = kMeadow,
       .behaviour = {.tap = {.cues = {OneOf("wombat_sound_", 1, 3)}}}},
      {.slug = "zebra",
       .raise = 0.4f,
       .stance = {0.75f},
       .setting = kSavanna,
       .behaviour = {.states = {{"zebra_idle", {OneOf("zebra_idle_", 1, 2)}},
                                {"zebra_run"},
                                {"zebra_walk"},
                                {"zebra_kick"}},
                     .rearm = ByEvery,
                     .tap = {.idle = "zebra_idle", .disarmsIdle = true, .animations = Draw{0, 2}}}},
      {.slug = "whale",
       .stance = {0.65f, {0, -0.2f, 0}, {0, 245, 0}},
       .sphere = {0.6f, {0, 0.35f, 0}},
       .underwaterOn = "cube_01_letter_b",
       .behaviour = {.states = {{"whale_idle", {OneOf("whale_effect_", 1, 3)}},
                                {"whale_travel_1", {{"whale_humping"}}},
                                {"whale_travel_2", {OneOf("whale_effect_", 2, 3)}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "whale_idle", .disarmsIdle = true, .animations = Draw{0, 2}}},
       .onCreated = QuietWhaleOnTheStand},
      {.slug = "worm",
       .stance = {1, {0, 0.22f, 0}},
       .sphere = {0.3f, {0, 0.15f, 0}},
       .setting = kPond,
       .behaviour = {.tap = {.animations = Draw{0, 0}}}},
      {.slug = "bat",
       .raise = 0.5f,
       .stance = {0.5f, {0, 0.3f, 0}},
       // Round the whole figure, wings and all.
       .sphere = {0.6f, {0, 0.5f, 0}},
       // The town under the plane, at the size that its model's size and pivot undo, is the sky
       // that a page gives it to fly over.
       .setting = {kMeadow.stance},
       .behaviour = {.states = {{"idle"},
                                {"attack", {{"bat_talk_3"}}},
                                {"flying", {{"bat_talk"}}},
                                {"roll", {OneOf("bat_talk_", 1, 2)}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "idle",
                             .disarmsIdle = true,
                             .animations = Draw{0, 2},
                             .parameter = "type"}}},
  };
}

}  // namespace brinko
