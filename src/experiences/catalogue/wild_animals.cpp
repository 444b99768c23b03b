/*
 * Supplies the table of animal words, each row giving a model's placing, tap area, setting and
 * sounds, and how it answers a tap. The rows are plain data: the behaviour they describe is
 * carried out elsewhere from the states, cues and tap rule. Two helpers serve the table, one
 * building the tap rule that several animals share, the other changing the lion's row when its
 * hook is called. The yeti alone also names a function that adds behaviour of its own. Fields that
 * a row leaves out keep the defaults of their types.
 */
#include "ar/brinko_data_trackable.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_settings.h"
#include "experiences/catalogue/yeti.h"

namespace brinko {
namespace {

using namespace word_settings;
using enum BehaviourRules::Rearm;

/// The usual answer to a tap: in its idle state, one of `count` animations, never the last one.
TapRule InIdle(std::string idle, int count, bool disarmsIdle = false) {
  // Both ends of the draw count, hence the one taken off: a count of 3 gives Draw{0, 2}, which
  // picks 0, 1 or 2. For the fox those are as many as its walking, running and jumping states, its
  // idle state not being counted. Raise the count only when the model has another animation to
  // play. The last argument is false unless given; the fox, the frog and the snake pass true.
  // Rules that need another parameter, a state to arm or cues of their own are written out in
  // their rows instead.
  return {.idle = std::move(idle), .disarmsIdle = disarmsIdle, .animations = Draw{0, count - 1}};
}

/// In the values book the lion roars as soon as it is there.
void RoarInValuesBook(WordRow& row) {
  // The book is checked when the hook is called, not when the table is built, so the row itself
  // stays the same for every book. The number 2 lies within the lion's own tap range, Draw{0, 2},
  // and roar is the third of its states, counted from 0. If those states are put in another order
  // or the range is changed, look at this number again. In other books firstAnimation keeps its
  // default, as the lion's row does not set it.
  if (BrinkoDataTrackable::IsBook(TQMODE::JQV1)) row.behaviour.firstAnimation = 2;
}

}  // namespace

// Each call builds a new table, so a hook that edits its row cannot affect a table built later.
// The named fields must follow the order in which their types declare them, or the table does not
// compile. A resting state without sounds may be listed, like skull_idle, or named by the tap rule
// alone, like giraffe_idle. OneOf takes the start of a clip's name and a range of numbers:
// fox_effect_ with 1 to 3 can give fox_effect_2. The mammoth lists no states, and its tap rule
// holds only a sound.
std::vector<WordRow> WildAnimalRows() {
  return {
      {.slug = "dragon",
       .raise = 0.5f,
       .stance = {0.7f, {0, -0.076f, 0}},
       .sphere = {0.5f},
       .setting = kMeadow,
       // Nothing re-arms its only state, so it breathes once.
       .behaviour = {.states = {{"dragon_idle", {{"dragon_idle_1"}}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "dragon_idle",
                             .goAlone = true,
                             .cues = {OneOf("dragon_roar_", 1, 2)}}}},
      {.slug = "fox",
       .raise = 0.4f,
       .stance = {0.7f},
       .setting = kSavanna,
       .behaviour = {.states = {{"fox_idle", {{"fox_idle"}}},
                                {"fox_walking", {OneOf("fox_effect_", 1, 3)}},
                                {"fox_running", {OneOf("fox_effect_", 1, 3)}},
                                {"fox_jumping", {OneOf("fox_effect_", 1, 3)}}},
                     .rearm = ByEvery,
                     .tap = InIdle("fox_idle", 3, true)}},
      {.slug = "frog",
       .raise = 0.4f,
       .stance = {1.5f, {0, 0.05f, -0.151f}},
       .sphere = {0.35f, {0, 0.15f, 0}},
       .setting = kJungle,
       .behaviour = {.states = {{"frog_idle", {{"frog_idle"}}},
                                {"frog_jump", {{"frog_jump"}}},
                                {"frog_eat_fly", {{"frog_eat_fly"}}}},
                     .rearm = ByEvery,
                     .tap = InIdle("frog_idle", 3, true)}},
      {.slug = "giraffe",
       .raise = 0.4f,
       .sphere = {0.67f, {0, 0.64f, 0}},
       .setting = kSavanna,
       .behaviour = {.states = {{"giraffe_eat"},
                                {"giraffe_walk"},
                                {"giraffe_run", {{"giraffe_run_effect"}}}},
                     .rearm = ByEvery,
                     .tap = InIdle("giraffe_idle", 3)}},
      {.slug = "gorilla",
       .raise = 0.4f,
       .stance = {0.75f},
       .setting = kSavanna,
       // Its idle state is armed by a tap alone, and then it calls out once.
       .behaviour = {.states = {{"gorilla_rage", {{"gorilla_rage"}}},
                                {"gorilla_walking", {{"gorilla_walking"}}},
                                {"gorilla_running", {{"gorilla_running"}}},
                                {"gorilla_idle",
                                 {{.clip = "gorilla_sound_",
                                   .variants = Draw{1, 2},
                                   .source = 1,
                                   .delay = {1, 1}}},
                                 {},
                                 false}},
                     .rearm = ByEvery,
                     .tap = {.idle = "gorilla_idle",
                             .animations = Draw{0, 2},
                             .arms = "gorilla_idle"}}},
      {.slug = "lion",
       .stance = {0.8f, {0.04f, 0.037f, -0.01f}},
       .sphere = {0.48f, {0, 0.45f, 0}},
       .setting = kSavanna,
       .behaviour = {.states = {{"run", {{.clip = "lion_run", .source = 1}}},
                                {"walk", {{.clip = "lion_walk", .source = 2}}},
                                {"roar", {{"lion_roar"}}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 2}}},
       .onCreated = RoarInValuesBook},
      // A tap in its idle waves or jumps; it lands three times from a jump, in a puff of snow.
      {.slug = "yeti",
       .stance = {0.62f, {0, 0, -0.2f}},
       .standing = 0.75f,
       .sphere = {0.55f, {0, 0.5f, 0}},
       .setting = {kSnow.stance, "yeti_environment", kSnow.extra, kSnow.extraStance},
       .behaviour = {.states = {{"yeti_hello", {OneOf("yeti_roar_", 1, 2)}},
                                {"yeti_jump", {{"yeti_jump"}}}},
                     .rearm = ByEvery,
                     .tap = InIdle("yeti_idle", 2)},
       .addBehaviour = AddYeti},
      {.slug = "mammoth",
       .stance = {0.75f},
       .setting = kSnow,
       .behaviour = {.tap = {.cues = {OneOf("mammoth_effect_", 1, 5)}}}},
      {.slug = "primate",
       .raise = 0.4f,
       .stance = {1.2f, {0, 0.06f, 0}},
       .sphere = {0.4f, {0, 0.3f, 0}},
       .setting = kSavanna,
       .behaviour = {.states = {{"jump", {OneOf("primate_sound_", 1, 2)}},
                                {"walk", {{"primate_talking"}}},
                                {"run", {{"primate_sound_3"}}},
                                {"crawl", {OneOf("primate_sound_", 1, 2)}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "idle", .animations = Draw{0, 3}, .parameter = "type"}}},
      {.slug = "rabbit",
       .raise = 0.3f,
       .stance = {1, {0, -0.1f, 0}},
       .stanceInChallenge = Stance{1.5f, {0, -1, 0}},
       .sphere = {0.6f},
       .sphereInChallenge = TapSphere{0.89f, {0, 0.89f, 0}},
       .setting = kMeadow,
       .behaviour = {.states = {{"jump", {{"rabbit_boing"}}},
                                {"jump_short", {{"rabbit_jump_1"}}},
                                {"jump_short_two", {{"rabbit_jump_2"}}},
                                {"idle"}},
                     .rearm = ByEvery,
                     .tap = {.idle = "idle", .animations = Draw{0, 2}, .parameter = "type"}}},
      {.slug = "sheep",
       .stance = {0.7f, {0, -0.11f, 0}},
       .stanceInChallenge = Stance{1.5f, {0, -1, 0}},
       .sphere = {0.5f},
       .setting = kMeadow,
       .behaviour = {.states = {{"sheep_idle", {OneOf("sheep_meet_alone_", 1, 2)}},
                                {"sheep_jumping", {OneOf("sheep_meet_alone_", 1, 2)}},
                                {"sheep_running", {{"sheep_bleat_many_1"}}},
                                {"sheep_walking", {{"sheep_bleat_many_2"}}}},
                     .rearm = ByEvery,
                     .tap = InIdle("sheep_idle", 4)}},
      {.slug = "skull",
       .raise = 0.5f,
       .stance = {0.9f, {0, 0.1f, 0}},
       .setting = kMusicRoom,
       .behaviour = {.states = {{"skull_idle"}, {"skull_rotation"}},
                     .rearm = ByEvery,
                     .tap = {.idle = "skull_idle", .animations = Draw{0, 0}}}},
      {.slug = "snake",
       .stance = {1},
       .setting = kMeadow,
       .behaviour = {.states = {{"snake_idle", {{"snake_hissing"}}},
                                {"snake_basic_crawl", {{"snake_sound_1"}}},
                                {"snake_fast_crawl", {{"snake_sound_1"}}},
                                {"snake_attack", {{"snake_sound_2"}}}},
                     .rearm = ByEvery,
                     .tap = InIdle("snake_idle", 3, true)}},
  };
}

}  // namespace brinko
