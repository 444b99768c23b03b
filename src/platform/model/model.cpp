/*
 * Loads models and builds objects from them. Both forms of Decode end in Read, which turns an
 * exception from the glTF reader into a logged failure and a null model. Building walks the flat
 * node list once, and each instance refers to the meshes, materials and controllers of the model.
 */
#include "platform/model/model.h"

#include <sstream>

#include "platform/animation/animator.h"
#include "platform/assets/template_decoder.h"
#include "platform/base/game_thread.h"
#include "platform/base/log.h"
#include "platform/model/gltf_reader.h"
#include "platform/model/models_ahead.h"
#include "platform/render/ahead.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

Asset<ObjectTemplate> DecodeTemplate(const AssetEntry& entry) {
  const Asset<Model> model = entry.Load<Model>();
  if (!model) return nullptr;
  // The lambda holds the model, so it lives as long as the template can build from it.
  return MakeAsset<ObjectTemplate>(model->name, [model](Object& root) { model->BuildInto(root); });
}

Asset<Model> Read(std::string name, const std::function<std::string()>& bytes) {
  auto model = MakeAsset<Model>();
  model->name = std::move(name);
  try {
    // The bytes are fetched inside the `try`, so a failure to read them is logged like damaged
    // content. The model may be half filled by then and is dropped.
    ReadGltf(bytes(), *model);
  } catch (const std::exception& error) {
    LogFailure("The model \"{}\" is damaged: {}", model->name, error.what());
    return nullptr;
  }
  return model;
}

}  // namespace

Asset<Model> Model::Decode(std::string_view bytes, std::string name) {
  return Read(std::move(name), [&] { return std::string(bytes); });
}

Asset<Model> Model::Decode(const AssetEntry& entry) {
  if (entry.Kind() != AssetKind::Model) return nullptr;
  std::optional<Asset<Model>> model = ModelsAhead::Take(entry);
  // An empty optional means that nothing was made ahead. One that holds null is a result too, and
  // is not decoded a second time.
  if (!model) model = DecodeHere(entry);
  // Only the entry that a bundle lent keeps its decoded assets from holding the bundle's table.
  if (*model) (*model)->entry = entry;
  if (*model && Ahead::ForBoardsNow()) ModelsAhead::Keep(*model);
  return *model;
}

Asset<Model> Model::DecodeHere(const AssetEntry& entry) {
  GameThread::Count(GameThread::Cost::Decode, "model " + entry.Name());
  return Read(entry.Name(), [&] { return entry.Read(); });
}

void Model::EnableTemplates() {
  SetModelTemplateDecoder(DecodeTemplate);
}

Signal<Object&, const Model&>& Model::Built() {
  // Made on the first call, so code that connects during static initialization finds it ready.
  static Signal<Object&, const Model&> built;
  return built;
}

void Model::BuildInto(Object& root) const {
  // Stays open until the function returns, so what the handlers of Built add falls within it too.
  const BuildScope scope;
  std::vector<Object*> objects;
  for (const ModelNode& node : nodes) {
    Object& object = node.parent < 0 ? root : objects[node.parent]->AddChild(node.name);
    // Kept for nodes without components as well: `parent` is an index into this list, and finds
    // its object because parents come first.
    objects.push_back(&object);
    // The root keeps the transform and active state it came with; those of the first node are not
    // applied.
    if (node.parent >= 0) {
      object.SetLocalPosition(node.position);
      object.SetLocalRotation(node.rotation);
      object.SetLocalScale(node.scale);
      object.SetActive(node.active);
    }
    if (node.mesh) {
      auto& renderer = object.Add<MeshRenderer>(node.mesh);
      renderer.SetMaterials(node.materials);
      renderer.blendShapeWeight = node.blendShapeWeight;
    }
    if (node.controller) object.Add<Animator>(node.controller);
  }
  Built().Emit(root, *this);
}

Object& Model::Instantiate(Object* parent) const {
  return ObjectTemplate(name, [this](Object& root) { BuildInto(root); }).Instantiate(parent);
}

Asset<AnimatorController> Model::Controller() const {
  for (const ModelNode& node : nodes) {
    if (node.controller) return node.controller;
  }
  return nullptr;
}

std::vector<AssetEntry> Model::Sounds() const {
  std::vector<AssetEntry> sounds;
  // A model decoded from plain bytes has no entry, and so no sounds.
  if (!entry) return sounds;
  // The list is a file of its own, so that it still holds when the model is replaced.
  const std::string folder = entry->Key().substr(0, entry->Key().rfind('/') + 1);
  for (const AssetEntry& list : entry->Siblings(entry->Key())) {
    if (!list.Path().ends_with(".sounds")) continue;
    std::istringstream lines(list.Read());
    for (std::string path; std::getline(lines, path);) {
      const std::vector<AssetEntry> found = entry->Siblings(folder + path);
      // A line that matches no entry is passed over, so the result can be shorter than the list.
      if (!found.empty()) sounds.push_back(found.front());
    }
  }
  return sounds;
}

AnimatedValue BlendShapeWeight() {
  return {.get =
              [](Object& object) {
                const auto* renderer = object.As<MeshRenderer>();
                // The renderer is looked up at each call; an object without one reads 0 and
                // ignores what is set.
                return renderer ? renderer->blendShapeWeight : 0;
              },
          .set =
              [](Object& object, float weight) {
                if (auto* renderer = object.As<MeshRenderer>()) renderer->blendShapeWeight = weight;
              }};
}

}  // namespace brinko
