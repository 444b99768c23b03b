#include "experiences/catalogue/bee_flower_honey.h"

#include <algorithm>

#include "content/async_experience_loader.h"
#include "content/content_lookup.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/physics/collider.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

void Put(Object& target, float scale, Vec3 position, Vec3 euler) {
  target.SetLocalScale(scale);
  target.SetLocalPosition(position);
  target.SetLocalEuler(euler);
}

}  // namespace

BehaviourRules BeeFlowerHoneyExperience::BeeRules() {
  return {.firstCues = {{.clip = "bee_idle_fly", .source = 1, .loop = true}},
          .states = {{"bee_flying", {{"bee_circle_fly"}}}, {"bee_sting"}},
          .rearm = ByEvery,
          .tap = {.animations = Draw{1, 2}, .mayRepeat = true}};
}

Ref<Object> BeeFlowerHoneyExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
  if (!Checked(model, "the bee page's group", Need::Required) || !loader) return {};
  const auto bank = [&](const char* path) {
    return Checked(loader->bank.GetAsset<ObjectTemplate>(path), path, Need::Required);
  };
  const Asset<ObjectTemplate> flower = bank("/Objects/flower");
  const Asset<ObjectTemplate> bee = bank("/Objects/bee");
  const Asset<ObjectTemplate> honey = bank("/Objects/honey");
  if (!flower || !bee || !honey) return {};

  Object& group = model->Instantiate();
  group.name = "Group";
  group.SetLocalPosition({0, -1, 0});

  // The flower stands and answers as the word of its own does.
  const std::vector<WordRow> rows = PlantRows();
  const auto flowerRow = std::ranges::find(rows, std::string("flower"), &WordRow::slug);
  Object& bloom = flower->Instantiate(group);
  Put(bloom, flowerRow->stance.scale, flowerRow->stance.position, flowerRow->stance.rotation);
  bloom.Add<SphereCollider>(flowerRow->sphere.radius).center = flowerRow->sphere.center;
  bloom.Add<WordBehaviour>(flowerRow->behaviour);

  Object& flying = bee->Instantiate(group);
  // Near enough to the flower that the two are seen together on the page, and its wings and its
  // round stay on a phone.
  Put(flying, 0.9f, {-0.29f, 0.5f, -0.25f}, {0, 180, 0});
  flying.Add<SphereCollider>(0.4f).center = {0, 0.6f, 0};
  flying.Add<WordBehaviour>(BeeRules());

  // Under the bee's body, so that the pot goes wherever the bee flies.
  const Ref<Object> body = flying.FindDeep("body");
  Object& pot = honey->Instantiate(body ? body : Ref<Object>(flying));
  Put(pot, 0.1f, {-0.02f, 0.02f, 0.06f}, {0, 0, 20});
  return group;
}

}  // namespace brinko
