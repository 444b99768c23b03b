#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/assets/asset_entry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/signal.h"

namespace brinko {

struct ModelNode {
  std::string name;
  /// An earlier node; -1 for the root.
  int parent = -1;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  bool active = true;
  Asset<Mesh> mesh;
  std::vector<Asset<Material>> materials;
  float blendShapeWeight = 0;
  Asset<AnimatorController> controller;
};

/// A glTF file as a tree of named nodes that faces +z (docs/models.md). Its instances share its
/// meshes, materials and clips.
class Model final {
 public:
  /// From a .glb, or a .gltf with everything embedded. Damaged input logs a failure and is absent.
  static Asset<Model> Decode(std::string_view bytes, std::string name);
  static Asset<Model> Decode(const AssetEntry& entry);

  /// Starts decoding these on a worker thread, their pictures too, so that whoever decodes one
  /// later finds it made: it waits only for the one the worker is on, and decodes one that the
  /// worker has not come to itself. What an earlier call made and nobody took is let go, and so
  /// is what an activity's boards decoded since, which a later round may show again.
  static void DecodeAhead(std::vector<AssetEntry> entries);
  /// Adds these to what the worker makes, keeping what was asked for before; one that is being made
  /// or was made since is not made again.
  static void DecodeAlsoAhead(std::vector<AssetEntry> entries);
  /// Decodes here what the worker has not begun, and waits for the rest, so that nothing of them
  /// is left for the frames that follow.
  static void FinishAhead();

  /// From now on `Load<ObjectTemplate>` of a model's path gives a template that builds it.
  static void EnableTemplates();
  /// Emitted for each instance before its components wake, so that a higher layer can add its own.
  static Signal<Object&, const Model&>& Built();

  /// Makes `root` the first node, keeping its name, and adds the others below it.
  void BuildInto(Object& root) const;
  /// Builds "name(Clone)" as the last child of `parent`.
  Object& Instantiate(Object* parent = nullptr) const;

  /// That of the first node that has one, or absent.
  Asset<AnimatorController> Controller() const;
  /// Its sound list, in order: the clips that were packed with it, not yet decoded.
  std::vector<AssetEntry> Sounds() const;

  std::string name;
  /// Parents come before their children, and siblings in order.
  std::vector<ModelNode> nodes;

 private:
  friend class ModelsAhead;

  /// On any thread, for an entry that is not yet decoded.
  static Asset<Model> DecodeHere(const AssetEntry& entry);

  std::optional<AssetEntry> entry;
};

/// Lets a clip move the blend shape of an object's `MeshRenderer`, from 0 to 100.
AnimatedValue BlendShapeWeight();

}  // namespace brinko
