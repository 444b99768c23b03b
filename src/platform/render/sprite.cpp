/*
 * Describes a part of a texture as a sprite and converts its pixel rectangle into texture
 * coordinates or world units. Decode makes a sprite of a whole picture and reads its border from a
 * file beside it.
 */
#include "platform/render/sprite.h"

#include <sstream>

#include "platform/assets/asset_entry.h"
#include "platform/render/texture.h"

namespace brinko {

Sprite::Sprite(Asset<Texture> texture) : Sprite(texture, {Vec2(0), texture->Size()}) {}

Sprite::Sprite(Asset<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : name(texture->name),
      texture(texture),
      rect(rect),
      pivot(pivot),
      pixelsPerUnit(pixelsPerUnit) {}

Asset<Sprite> Sprite::Decode(const AssetEntry& entry) {
  const auto texture = entry.Load<Texture>();
  if (!texture) return nullptr;
  auto sprite = MakeAsset<Sprite>(texture);
  for (const AssetEntry& sibling : entry.Siblings(entry.Key())) {
    if (!sibling.Path().ends_with(".border")) continue;
    auto& [left, bottom, right, top] = sprite->border;
    // Numbers that are missing at the end of the file leave their edges at 0.
    std::istringstream(sibling.Read()) >> left >> bottom >> right >> top;
  }
  return sprite;
}

Rect Sprite::Uv() const {
  // In a texture of 128 by 64, a 32 by 32 rectangle at (32, 0) gives (0.25, 0) with size (0.25,
  // 0.5).
  return {rect.min / texture->Size(), rect.size / texture->Size()};
}

Rect Sprite::LocalRect() const {
  const Vec2 size = rect.size / pixelsPerUnit;
  return {-pivot * size, size};
}

}  // namespace brinko
