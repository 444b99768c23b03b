#include "core/country.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/catalogue/word_settings.h"

namespace brinko {
namespace {

using namespace word_settings;
using enum BehaviourRules::Rearm;

/// A talk that is left to end before another starts.
Cue Talk(std::string clip, int source) {
  return {.clip = std::move(clip), .variants = Draw{1, 2}, .source = source, .yields = true};
}

/// A sound of the character's own that runs as long as it does.
Cue Loop(std::string clip, float volume) {
  return {.clip = std::move(clip), .source = 1, .loop = true, .volume = volume};
}

/// One of the rhea's four calls, after `lag` seconds.
Cue RheaCall(int source, float lag) {
  return {.clip = "nnandu_", .variants = Draw{1, 4}, .source = source, .lag = lag};
}

/// The dolphin's behaviour goes on its body, which moves inside the model.
Object& AddDolphin(Object& character, const BehaviourRules& rules) {
  Object& body = character.ChildCount() > 0 && character.Child(0).ChildCount() > 0
                     ? character.Child(0).Child(0)
                     : character;
  body.Add<WordBehaviour>(rules);
  return body;
}

void NameLadybugForItsCountry(WordRow& row) {
  row.wordId = Country::FromMX() ? "ladybug_mx" : "ladybug";
}

}  // namespace

std::vector<WordRow> JungleAnimalRows() {
  const Cue crocodileTalk = Talk("crocodile_talk_effect_", 3);
  const Cue hippoTalk = Talk("hippopotamus_talk_effect_", 1);
  const TapRule anyOfThree{.animations = Draw{0, 2}};
  return {
      {.slug = "crocodile",
       .stance = {0.67f, {0, 0.1f, -0.14f}},
       .sphere = {0.7f, {0, 0.8f, -0.1f}},
       .setting = kJungleOfSightWords,
       .behaviour = {.firstCues = {crocodileTalk},
                     .states = {{"crocodile_walk",
                                 {{.clip = "crocodile_walk_effect"}, crocodileTalk}},
                                {"crocodile_run",
                                 {{.clip = "crocodile_run_effect", .source = 1}, crocodileTalk}},
                                {"crocodile_open_mouth",
                                 {{.clip = "crocodile_open_mouth_effect", .source = 2}}}},
                     .rearm = ByEvery,
                     .tap = anyOfThree}},
      {.slug = "hippopotamus",
       .wordId = "hippo",
       .raise = 0.4f,
       .stance = {0.125f, {0, 0.17f, 0}},
       // Round the figure, which stands on its origin.
       .sphere = {2.5f, {0, 2.5f, 0}},
       .setting = kPond,
       .behaviour = {.firstCues = {hippoTalk},
                     .states = {{"hippo_walk_around", {hippoTalk}},
                                {"hippo_open_mouth", {{"hippopotamus_open_mouth"}, hippoTalk}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 1}}}},
      {.slug = "nnandu",
       .stance = {0.15f, {0, 0.02f, 0.12f}},
       .onAPage = 0.8f,
       .sphere = {2.5f, {0, 3.5f, 0}},
       .setting = kMeadow,
       .behaviour = {.states = {{"nnandu_idle", {RheaCall(0, 1.5f)}},
                                {"nnandu_eat"},
                                {"nnandu_wings", {RheaCall(1, 0), RheaCall(2, 2.5f)}}},
                     .rearm = ByEvery,
                     .tap = {.idle = "nnandu_idle", .animations = Draw{0, 1}}}},
      // Half out of the water; a tap at rest makes it leap forwards or roll in the air.
      {.slug = "dolphin",
       .stance = {3, {0, 0.02f, 0}},
       // Over a picture on a screen its water would reach past the phone's foot.
       .standing = 0.75f,
       .sphere = {0.55f, {0, 0.4f, 0}},
       .setting = kSea,
       .behaviour =
           {.states = {{"dolphin_jump_front"},
                       {"dolphin_jump_side"},
                       {"dolphin_idle",
                        {{.clip = "dolphin_idle_", .variants = Draw{1, 4}, .delay = {1, 2}}}}},
            .rearm = ByEvery,
            .tap = {.idle = "dolphin_idle",
                    .disarmsIdle = true,
                    .animations = Draw{1, 2},
                    .mayRepeat = true,
                    .parameter = "type"}},
       .addBehaviour = AddDolphin},
      // Drawn a little smaller than its face, so that its word and initial stand over its back.
      {.slug = "spider",
       .stance = {0.8f},
       .stanceInChallenge = Stance{1.8f, {0, -1, 0}},
       // Lifted onto its cube, the web's poles would rise past the tablet's top.
       .onAPage = 0.72f,
       .sphere = {0.45f, {0, 0.2f, 0}},
       .setting = kWeb,
       .behaviour = {.states = {{"jump", {{"spider_jumping"}}},
                                {"walk", {{.clip = "spider_walking", .source = 1}}},
                                {"run", {{.clip = "spider_running", .source = 2}}}},
                     .rearm = ByEvery,
                     .tap = anyOfThree}},
      // Over the middle of its cube and leant back, so that from straight above its face shows
      // clear of the play button rather than the top of its head under it.
      {.slug = "jaguar",
       .stance = {3.337f, {0.037f, 0.037f, 0}, {-35, 180, 0}},
       .sphere = {0.13f, {0, 0.14f, 0}},
       .setting = kJungleOfSightWords,
       .behaviour = {.states = {{"jaguar_leg_in_head", {{"jaguar_leg_in_head"}}},
                                {"jaguar_up", {{.clip = "jaguar_up", .source = 1}}},
                                {"jaguar_look_around",
                                 {{.clip = "jaguar_look_around", .source = 2}}}},
                     .rearm = ByEvery,
                     .tap = anyOfThree}},
      // Shown only inside an activity, as the character alone.
      {.slug = "caterpillar",
       .stanceInChallenge = Stance{1.25f, {0, -1, 0}},
       .sphere = {0.6f, Vec3(0)},
       .behaviour = {.firstCues = {Loop("caterpillar_environment", 0.3f)},
                     .states = {{"caterpillar_antena"},
                                {"caterpillar_move", {{"caterpillar_eating"}}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 1}}}},
      {.slug = "ladybug",
       .stance = {1, {0, -1, 0}},
       // Round the figure, which stands high over its origin.
       .sphere = {0.45f, {0, 1.75f, 0}},
       .container = Container{"ladybug_containe", {0.6f, {0, 0.68f, -0.066f}, Vec3(0)}},
       .setting = kMeadow,
       .behaviour = {.firstCues = {Loop("ladybug_environment", 0.15f)},
                     .states = {{"ladybug_jump", {{"ladybug_jump"}}},
                                {"ladybug_open", {{"ladybug_open"}}}},
                     .rearm = ByEvery,
                     .tap = {.animations = Draw{0, 1}}},
       .onCreated = NameLadybugForItsCountry},
  };
}

}  // namespace brinko
