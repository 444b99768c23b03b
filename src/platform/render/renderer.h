#pragma once

#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math.h"
#include "platform/render/drawable.h"

namespace brinko {

class DrawList;
class Material;
struct Paint;
class RenderQueue;

/// What meshes, sprites, lines and particles share: materials, a sorting order and bounds.
class Renderer : public Drawable {
 public:
  /// This renderer's own copy, made on the first call, so that changing it changes no one else.
  /// A renderer that was given no material has a plain white one.
  Asset<Material> GetMaterial(int index = 0);
  std::vector<Asset<Material>> GetMaterials();
  /// The material as it is, which others may be using too.
  Asset<Material> SharedMaterial(int index = 0) const;
  int MaterialCount() const;

  /// These share the materials given. A mesh takes one for each submesh; the last serves the rest.
  void SetMaterial(Asset<Material> material, int index = 0);
  void SetMaterials(const std::vector<Asset<Material>>& materials);

  /// The box around what it draws, in the world.
  virtual Bounds WorldBounds() const = 0;

  int sortingOrder = 0;

 protected:
  /// Unlit and fading, unless overridden.
  virtual Asset<Material> DefaultMaterial() const;

  /// For those that draw through a list: a list sorted at `position`, and the material as a paint.
  DrawList& AddList(RenderQueue& queue, Vec3 position) const;
  Paint MaterialPaint() const;

 private:
  /// A copy of a renderer gets its own copy of each material that the original owned.
  struct Slot {
    Slot() = default;
    Slot(const Slot& other);
    Slot(Slot&&) noexcept = default;
    Slot& operator=(Slot&&) noexcept = default;

    Asset<Material> material;
    bool owned = false;
  };

  std::vector<Slot> slots;
};

}  // namespace brinko
