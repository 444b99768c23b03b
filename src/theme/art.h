#pragma once

#include <string_view>

#include "platform/base/asset.h"

namespace brinko {
class Camera;
class Image;
class Object;
class Scene;
class Sprite;
class Texture;
}  // namespace brinko

namespace brinko::theme {

/// Calm in the middle, with their ground in the lowest fifth. Their larger things (plants, toys,
/// houses) stand small in the outermost fourteenth of the width, which only a tablet shows and no
/// board reaches. What a phone sees of the scene lies where no board reaches on either screen:
/// along the top edge, above the banner and clear of the exit button, and in the two bottom corners
/// beside the level bar's ends. Night and Space are dark.
enum class Backdrop {
  Beach,
  Classroom,
  Farm,
  Forest,
  Home,
  Library,
  Meadow,
  Night,
  Ocean,
  Paper,
  Party,
  Sky,
  Space,
  Town
};

/// The scene's main camera, at (0, 0, -10), with the backdrop behind all that it draws.
Camera& AddBackdrop(Scene& scene, Backdrop backdrop);
/// The backdrop as a UI image that covers its parent and stops touches. `decodeNow` starts
/// decoding it while the scene is built; without it, its owner decodes it ahead when it is about to
/// be shown, as for a window that opens later or never.
Image& AddBackdrop(Object& parent, Backdrop backdrop, bool decodeNow = true);
Asset<Texture> BackdropTexture(Backdrop backdrop, bool decodeNow = true);

/// A white sign to tint, by the name of its file in assets/icons: "back", "check", "speaker"...
Asset<Sprite> Icon(std::string_view name);
/// A built-in picture; reports it as missing when there is none.
Asset<Sprite> Picture(std::string_view path);

}  // namespace brinko::theme
