/*
 * Keeps a renderer's materials in slots, each either shared with others or owned as a private
 * copy. GetMaterial turns a shared slot into an owned one by copying on first use, and SetMaterial
 * turns it back. Reading goes through SharedMaterial, which puts the default in place of an empty
 * slot; AddList and MaterialPaint build on it for renderers that draw through lists.
 */
#include "platform/render/renderer.h"

#include "platform/base/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/render_queue.h"

namespace brinko {

// An owned material is copied too, otherwise changing it through one renderer would change the
// other. An owned slot always holds a material, as GetMaterial fills it when it sets the flag.
Renderer::Slot::Slot(const Slot& other)
    : material(other.owned ? MakeAsset<Material>(*other.material) : other.material),
      owned(other.owned) {}

Asset<Material> Renderer::GetMaterial(int index) {
  if (slots.empty()) slots.emplace_back();
  Slot& slot = At(slots, index);
  // Only the first call copies, and later ones return the same copy. An empty slot gets a copy of
  // the default, which itself stays unchanged.
  if (!std::exchange(slot.owned, true)) slot.material = MakeAsset<Material>(*SharedMaterial(index));
  return slot.material;
}

std::vector<Asset<Material>> Renderer::GetMaterials() {
  std::vector<Asset<Material>> materials;
  for (int index = 0; index < MaterialCount(); ++index)
    materials.push_back(GetMaterial(index));
  return materials;
}

Asset<Material> Renderer::SharedMaterial(int index) const {
  if (slots.empty() && index == 0) return DefaultMaterial();
  const Asset<Material>& material = At(slots, index).material;
  return material ? material : DefaultMaterial();
}

int Renderer::MaterialCount() const {
  return std::max(1, Count(slots));
}

void Renderer::SetMaterial(Asset<Material> material, int index) {
  // Slots skipped over stay empty and show the default material.
  if (index >= Count(slots)) slots.resize(index + 1);
  Slot& slot = At(slots, index);
  // Setting the present material again, even one got from GetMaterial, keeps the slot owned, so
  // the next GetMaterial makes no second copy.
  if (slot.material == material) return;
  slot.material = std::move(material);
  slot.owned = false;
}

void Renderer::SetMaterials(const std::vector<Asset<Material>>& materials) {
  // Drops the slots beyond the list, so an empty list brings back the default material.
  slots.resize(materials.size());
  for (int index = 0; index < Count(materials); ++index)
    SetMaterial(materials[index], index);
}

Asset<Material> Renderer::DefaultMaterial() const {
  // One for all renderers that don't override this, so it must be changed only through a copy.
  static const auto material = Material::Unlit(kWhite, {}, BlendMode::Fade);
  return material;
}

DrawList& Renderer::AddList(RenderQueue& queue, Vec3 position) const {
  const auto material = SharedMaterial();
  // A list never writes depth, so it must follow the opaque things whatever its blend mode.
  const int order = material->renderQueue >= 0 ? material->renderQueue : kTransparentQueue;
  return queue.AddList({sortingOrder, order, position, material->depthTest});
}

Paint Renderer::MaterialPaint() const {
  const auto material = SharedMaterial();
  return {.texture = material->texture,
          .additive = material->blend == BlendMode::Additive,
          .effect = material->surface.empty() ? nullptr : material};
}

}  // namespace brinko
