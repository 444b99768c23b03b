/*
 * Builds a nest and its three hens from separate models in the loader's bank, and gives each hen
 * its own tap rules. GetCharacter places the nest first and hangs the hens on it, so they move and
 * scale with it. A hen's number picks its model, its place and its move alike, which ties the
 * order of kHens to that of kPlaces.
 */
#include "experiences/catalogue/nest.h"

#include "content/async_experience_loader.h"
#include "content/content_lookup.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/catalogue/word_settings.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

struct HenPlace {
  Vec3 position;
  float turn;
  const char* state;
};

// In the units of the nest, round its rim, all three looking out of it.
constexpr HenPlace kPlaces[] = {{{-0.24f, 0.16f, 0.08f}, 20, "nest_chicken_one"},
                                {{0.26f, 0.16f, 0.12f}, -25, "nest_chicken_two"},
                                {{0.02f, 0.16f, -0.24f}, 0, "nest_chicken_three"}};
// Applies on top of the nest's own 0.62, so a hen ends up at 0.55 times 0.62, about 0.34 of its
// model's size.
constexpr float kHenScale = 0.55f;

/// A hen reacts only while it sits at rest: its number starts its own move, and it clucks.
BehaviourRules HenRules(int number) {
  // The number must be 1 to 3, as it indexes both tables, less one, without a check.
  const HenPlace& place = kPlaces[number - 1];
  // Both ends of the draw are the hen's number, which leaves it one outcome; repeats are allowed
  // so that the same move can follow itself.
  return {.states = {{"nest_idle"}, {place.state}},
          .rearm = ByEvery,
          .tap = {.idle = "nest_idle",
                  .animations = Draw{number, number},
                  .mayRepeat = true,
                  .cues = {{NestExperience::kHens[number - 1]}}}};
}

}  // namespace

void NestExperience::Wake() {
  SetNamedWord("nest");
}

Ref<Object> NestExperience::GetCharacter(const Asset<ObjectTemplate>& /*model*/) {
  const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
  const Asset<ObjectTemplate> body =
      loader ? loader->bank.GetAsset<ObjectTemplate>(kBody) : nullptr;
  // With no loader the body is null too, so this one check covers both, and the loop below can use
  // the loader without asking again.
  if (!Checked(body, "the nest's model", Need::Required)) return {};
  Object& nest = body->Instantiate();
  nest.SetLocalScale(0.62f);
  nest.SetLocalPosition({0, 0.02f, 0});
  nest.SetLocalEuler({0, 180, 0});
  for (int number = 1; number <= 3; ++number) {
    const Asset<ObjectTemplate> hen =
        loader->bank.GetAsset<ObjectTemplate>(std::string("/Objects/") + kHens[number - 1]);
    // A hen whose model is not found is left out, and the others keep their places, since these go
    // by number.
    if (!Checked(hen, kHens[number - 1], Need::Required)) continue;
    Object& chicken = hen->Instantiate(nest);
    const HenPlace& place = kPlaces[number - 1];
    chicken.SetLocalScale(kHenScale);
    chicken.SetLocalPosition(place.position);
    chicken.SetLocalEuler({0, place.turn, 0});
    CapsuleCollider& tap = chicken.Add<CapsuleCollider>();
    tap.center = {0, 0.5f, 0};
    tap.radius = 0.36f;
    tap.height = 1;
    chicken.Add<WordBehaviour>(HenRules(number));
  }
  SetAudioEnvironment(nest, "Cube 2/Home/Home_Environment");
  return nest;
}

Ref<Object> NestExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  if (!model) return {};
  const Stance& stance = word_settings::kMeadow.stance;
  Object& environment = model->Instantiate();
  environment.SetLocalScale(stance.scale);
  environment.SetLocalPosition(stance.position);
  environment.SetLocalEuler(stance.rotation);
  return environment;
}

}  // namespace brinko
