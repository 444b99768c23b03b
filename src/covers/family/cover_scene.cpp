#include "covers/family/cover_scene.h"

#include "content/async_experience_loader.h"
#include "content/content_lookup.h"

namespace brinko::cover_scene {

namespace {

constexpr char kClouds[] = "Prefabs/TQ/Elements/cover_dxq1_clouds";
constexpr char kLights[] = "Prefabs/TQ/Elements/cover_particles_lights";

}  // namespace

Object& Group(Vec3 position, float scale) {
  Object& group = Object::Create("Group");
  group.SetLocalPosition(position);
  group.SetLocalScale(scale);
  return group;
}

Ref<Object> FromBank(const Component& cover, std::string_view name) {
  const Ref<AsyncExperienceLoader> loader = cover.object->GetInParents<AsyncExperienceLoader>();
  const Asset<ObjectTemplate> found =
      loader ? loader->bank.GetAsset<ObjectTemplate>(std::string(name)) : nullptr;
  if (!Checked(found, name, Need::Required)) return {};
  return found->Instantiate();
}

Ref<Object> Builtin(std::string_view path) {
  const Asset<ObjectTemplate> found = LoadBuiltIn<ObjectTemplate>(std::string(path));
  if (!found) return {};
  return found->Instantiate();
}

void Put(Object& copy, Object& parent, const Place& place) {
  copy.SetParent(parent, Keep::Local);
  copy.SetLocalScale(place.scale);
  copy.SetLocalPosition(place.position);
  copy.SetLocalEuler(place.rotation);
}

Ref<Object> Clouds(Object& parent, std::string_view name, float scale, Vec3 position) {
  const Ref<Object> clouds = Builtin(kClouds);
  if (!clouds) return {};
  clouds->name = std::string(name);
  Put(*clouds, parent, {scale, position, {-90, 0, -30}});
  return clouds;
}

Ref<Object> Lights(Object& parent, Vec3 position, Vec3 rotation) {
  const Ref<Object> lights = Builtin(kLights);
  if (!lights) return {};
  const float scale = lights->LocalScale().x;
  Put(*lights, parent, {scale, position, rotation});
  return lights;
}

}  // namespace brinko::cover_scene
