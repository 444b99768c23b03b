#pragma once

#include <string>

#include "platform/base/asset.h"
#include "platform/base/math.h"

namespace brinko {

class AssetEntry;
class Texture;

/// The widths, in pixels, of the edges that keep their size when a picture is stretched.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

/// A rectangle of a texture, as UI images and sprite renderers show it.
class Sprite final {
 public:
  /// The whole texture, under its name.
  explicit Sprite(Asset<Texture> texture);
  Sprite(Asset<Texture> texture, Rect rect, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);

  /// Absent when the picture is damaged. A file of the same name with the extension ".border" gives
  /// the border, as "left bottom right top".
  static Asset<Sprite> Decode(const AssetEntry& entry);

  /// `rect` in texture coordinates.
  Rect Uv() const;
  /// Where it lies around its pivot, in world units.
  Rect LocalRect() const;

  std::string name;
  Asset<Texture> texture;
  /// In pixels of the texture.
  Rect rect;
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
};

}  // namespace brinko
