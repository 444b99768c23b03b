/*
 * Makes template copies, from the app or from the loader's bank, and places them under a parent in
 * local values. A missing template gives an empty reference, which callers test.
 */
#include "experiences/catalogue/group_pieces.h"

#include "content/async_experience_loader.h"
#include "content/content_lookup.h"

namespace brinko {

Object& ScaledGroup(float scale) {
  Object& group = Object::Create("Group");
  group.SetLocalScale(scale);
  // At scale 0.45 the group stands at -0.55, and its floor at -1 lands on -0.45 - 0.55 = -1 again.
  group.SetLocalPosition({0, scale - 1, 0});
  return group;
}

Object& Put(Object& object, Object& parent, const Placing& placing) {
  object.SetParent(parent, Keep::Local);
  object.SetLocalScale(placing.scale);
  object.SetLocalPosition(placing.position);
  object.SetLocalEuler(placing.euler);
  return object;
}

Ref<Object> BuiltIn(std::string_view name, Object& parent, const Placing& placing) {
  const Asset<ObjectTemplate> model =
      LoadBuiltIn<ObjectTemplate>(fmt::format("AssetBundle/{}", name));
  if (!model) return {};
  return Put(model->Instantiate(), parent, placing);
}

Ref<Object> FromBank(const Component& scene, std::string_view name, Object& parent,
                     const Placing& placing) {
  const Ref<AsyncExperienceLoader> loader = scene.object->GetInParents<AsyncExperienceLoader>();
  const Asset<ObjectTemplate> model =
      loader ? loader->bank.GetAsset<ObjectTemplate>(std::string(name)) : nullptr;
  // A scene without a loader comes here too, as a null model.
  if (!Checked(model, name, Need::Required)) return {};
  return Put(model->Instantiate(), parent, placing);
}

}  // namespace brinko
