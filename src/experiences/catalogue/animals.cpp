/*
 * Describes the animal words as table rows: how each model stands, in what setting, and what it
 * plays and animates when tapped. Most rows are plain data; the functions above the table cover
 * what data cannot say, such as a name that depends on the marker in view or a component put on an
 * inner joint. `AnimalRows` refers to those functions through `onCreated` and `addBehaviour`, so
 * they run later, when a row is used, and not while the table is built.
 */
#include "ar/brinko_data_trackable.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/turtle.h"
#include "experiences/catalogue/word_settings.h"
#include "experiences/effects/particles.h"
#include "platform/base/log.h"
#include "shell/main_scene_link.h"

namespace brinko {
namespace {

using namespace word_settings;
using enum BehaviourRules::Rearm;

// Takes a row only to fit `onCreated`, and leaves it unchanged. The buttons may be absent, and
// then there is nothing to hide.
void HideSwitchNN(WordRow&) {
  if (const Ref<TargetButtons> buttons = MainSceneLink::Instance().targetButtons) buttons->HideNN();
}

// The marker decides, not the slug: the row `pig` gets the word `pig_cl` on the marker named here,
// and the row `pig_cl` gets the word `pig` on any other. It has to run at creation, because the
// table is built without regard to the marker in view.
void NamePigForItsPage(WordRow& row) {
  const bool onCh = BrinkoDataTrackable::Instance().trackableFound == "marker_wyj12_letter_ch";
  row.wordId = onCh ? "pig_cl" : "pig";
}

// Returns the object that carries the `Turtle`, which is a node inside the model when the joint is
// found. A caller must go on with the returned object and not assume that it is the character it
// passed in, as it would be with a plane.
Object& AddTurtle(Object& character, const BehaviourRules& rules) {
  // A model without the joint swims as a whole.
  const Ref<Object> found = character.FindDeep("COG_joint");
  if (!found) LogMissing("the node COG_joint of " + character.name);
  Object& joint = found ? *found : character;
  // The bubbles are made on the same object as the behaviour, so they follow the joint, or the
  // whole model where the joint is missing.
  joint.Add<Turtle>(rules).bubbles = AddBubbles(joint);
  return joint;
}

// One description for both pig rows, which differ in the slug alone, so a change here reaches
// both. The draw starts at 1 and so passes over 0, while walking and running are listed without a
// sound of their own.
WordRow Pig(std::string slug) {
  return {.slug = std::move(slug),
          .raise = 0.5f,
          .stance = {0.9f, {0, 0.15f, 0}},
          .onAPage = 0.7f,
          .setting = kPond,
          .behaviour = {.states = {{"pig_idle", {OneOf("pig_effect_", 2, 4)}},
                                   {"pig_walk"},
                                   {"pig_run"},
                                   {"pig_laydown", {OneOf("pig_effect_", 1, 2)}}},
                        .rearm = ByEvery,
                        .tap = {.idle = "pig_idle",
                                .disarmsIdle = true,
                                .animations = Draw{1, 3},
                                .mayRepeat = true,
                                .parameter = "type"}},
          .onCreated = NamePigForItsPage};
}

}  // namespace

// Builds a new table on each call, so a callback that writes to a row changes that copy and not a
// shared one.
std::vector<WordRow> AnimalRows() {
  // Shared by four of the dog's states: the jump, the woof, standing on two legs and biting its
  // tail. A change to the range changes all four; its other three states name a clip of their own.
  const Cue bark = OneOf("dog_", 0, 5);
  // Designated initializers must follow the order in which the fields are declared, so a new field
  // goes in its place and not at the end: `raise` before `stance`, `onAPage` before `sphere`,
  // `setting` before `behaviour`. A field left out keeps its default, as `setting` does for the
  // cat and the dog. The rows that rearm with `ByEvery` are the same ones whose tap sets
  // `disarmsIdle`: the penguin, both pigs and the tiger. The otter and the iguana answer a tap
  // with a sound cue, the others with a drawn animation.
  return {
      {.slug = "cow",
       .raise = 0.4f,
       .stance = {0.7f, {0, 0.15f, 0}},
       .onAPage = 0.75f,
       .sphere = {0.4f, {0, 0.3f, 0}},
       .setting = kPond,
       .behaviour = {.firstCues = {{.clip = "cow_sound_",
                                    .variants = Draw{1, 4},
                                    .source = 1,
                                    .delay = {1, 1}}},
                     .states = {{"cow_eating", {OneOf("cow_sound_", 1, 2)}},
                                {"cow_running", {{"cow_running"}}},
                                {"cow_walking", {{"cow_sound_3"}}}},
                     .tap = {.idle = "cow_idle", .animations = Draw{0, 2}}}},
      {.slug = "otter",
       .stance = {0.5f, {0, -0.05f, 0}},
       .onAPage = 0.8f,
       .sphere = {0.62f, {0, 0.82f, 0}},
       .setting = kMeadow,
       .behaviour = {.tap = {.cues = {OneOf("otter_sound_", 1, 3)}}},
       .onCreated = HideSwitchNN},
      {.slug = "iguana",
       .stance = {0.5f, {0, 0.09f, 0}},
       .setting = kMeadow,
       .behaviour = {.tap = {.cues = {{"iguana_sound"}}}}},
      {.slug = "penguin",
       .raise = 0.6f,
       .stance = {0.75f},
       .onAPage = 0.7f,
       .setting = kSnow,
       .behaviour = {.states = {{"penguin_idle", {OneOf("penguin_effect_", 1, 3)}},
                                {"penguin_splash"},
                                {"penguin_walk", {OneOf("penguin_effect_", 2, 3)}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "penguin_idle",
                             .disarmsIdle = true,
                             .animations = Draw{0, 1},
                             .mayRepeat = true,
                             .parameter = "type"}}},
      Pig("pig"),
      Pig("pig_cl"),
      {.slug = "tiger",
       .raise = 0.5f,
       .onAPage = 0.65f,
       .setting = kSavanna,
       .behaviour = {.states = {{"tiger_roar", {OneOf("tiger_roar_", 1, 3)}},
                                {"title_walking"},
                                {"title_running", {OneOf("tiger_sounds_", 1, 3)}},
                                {"tiger_idle"}},
                     .rearm = ByEvery,
                     .tap = {.idle = "tiger_idle", .disarmsIdle = true, .animations = Draw{0, 2}}}},
      {.slug = "koala",
       .raise = 0.5f,
       .stance = {0.4f, {0.02f, 0, -0.35f}, {0, 165, 0}},
       .setting = kMeadow,
       .behaviour = {.tap = {.idle = "koala_idle", .animations = Draw{0, 1}, .mayRepeat = true}}},
      {.slug = "cat",
       .raise = -0.5f,
       .stance = {0.9f},
       .stanceInChallenge = Stance{1.4f},
       // Lifted onto its cube, its tail would rise into its word on the tablet.
       .onAPage = 0.85f,
       .behaviour = {.states = {{"cat_jump", {{"cat_run"}}},
                                {"cat_sit", {{"cat_idle"}}},
                                {"cat_eating", {{"cat_sniff"}}},
                                {"cat_scratch", {{"cat_bite"}}}},
                     .tap = {.animations = Draw{0, 3}}}},
      {.slug = "dog",
       .raise = -0.5f,
       .stance = {0.9f, {0.12f, 0, 0}},
       .behaviour = {.states = {{"p_dog_jump", {bark}},
                                {"p_dog_idle_sit", {{"dog_idle_1"}}},
                                {"p_dog_woof", {bark}},
                                {"p_dog_roll", {{"dog_bite_tail_1"}}},
                                {"p_dog_curious", {{"dog_curious_1"}}},
                                {"p_dog_up_two_legs", {bark}},
                                {"p_dog_bite_tail", {bark}}},
                     .tap = {.animations = Draw{0, 6}}}},
      {.slug = "dinosaur",
       .raise = 0.4f,
       .stance = {0.9f},
       .stanceInChallenge = Stance{1.5f, {0, -1, 0}},
       .sphere = {0.5f},
       .setting = kSavanna,
       .behaviour = {.states = {{"roar", {{"dinosaur_sound"}}, {"walk"}},
                                {"run", {{"dinosaur_running"}}, {"walk"}},
                                {"walk", {{"dinosaur_walking"}}}},
                     .tap = {.idle = "idle", .animations = Draw{0, 2}}}},
      {.slug = "octopus",
       .raise = 0.8f,
       .stance = {0.62f, {0, 0.4f, -0.2f}},
       .onAPage = 0.75f,
       .sphere = {0.45f, {0, 0.25f, 0}},
       .underwaterOn = "cube_04_letter_p",
       .setting = kSeabed,
       .behaviour = {.tap = {.animations = Draw{0, 1}, .mayRepeat = true}}},
      {.slug = "turtle_ar",
       .wordId = "turtle",
       .raise = 0.8f,
       .stance = {1.4f, {0, -0.65f, -0.08f}},
       // Lifted onto its cube, its head and shell would rise under the child's name on the tablet.
       .onAPage = 0.9f,
       .sphere = {0.3f, Vec3(0)},
       .underwaterOn = "cube_04_letter_t",
       .setting = kSeabed,
       .behaviour = {.tap = {.animations = Draw{0, 1}}},
       .addBehaviour = AddTurtle},
  };
}

}  // namespace brinko
