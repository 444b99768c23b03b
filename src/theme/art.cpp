#include "theme/art.h"

#include <array>

#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/ui/fitters.h"
#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko::theme {
namespace {

constexpr std::array kBackdropNames{"beach",   "classroom", "farm",  "forest", "home",
                                    "library", "meadow",    "night", "ocean",  "paper",
                                    "party",   "sky",       "space", "town"};

template <class T>
Asset<T> LoadOrReport(std::string_view path) {
  Asset<T> asset = Resources::Load<T>(path);
  if (!asset) LogMissing(path);
  return asset;
}

}  // namespace

Asset<Texture> BackdropTexture(Backdrop backdrop, bool decodeNow) {
  Asset<Texture> texture = LoadOrReport<Texture>(
      fmt::format("Theme/Backdrops/{}", At(kBackdropNames, static_cast<int>(backdrop))));
  // A screen-sized picture takes long to decode: it is done while the scene is being built, or for
  // one shown later, when it is about to be.
  if (!texture) return texture;
  texture->onlyDrawn = true;
  // Drawn to cover the screen, it is not shown so small that GL would read a level below its own
  // (under 1/sqrt(2) of its size), so those would take a third more of its memory for nothing.
  constexpr float kSmallestWithoutLevels = 0.75f;
  const Vec2 cover = Screen::Size() / texture->Size();
  texture->mipmaps = std::max(cover.x, cover.y) < kSmallestWithoutLevels;
  if (decodeNow) texture->DecodeAhead(true);
  return texture;
}

Camera& AddBackdrop(Scene& scene, Backdrop backdrop) {
  Object& object = scene.AddRoot("Main Camera");
  object.tag = Camera::kMainTag;
  object.SetPosition({0, 0, -10});
  Camera& camera = object.Add<Camera>();
  camera.depth = -1;
  camera.background = BackdropTexture(backdrop);
  return camera;
}

Image& AddBackdrop(Object& parent, Backdrop backdrop, bool decodeNow) {
  Image& image = AddBox(parent, "Backdrop").Add<Image>();
  image.texture = BackdropTexture(backdrop, decodeNow);
  if (image.texture) {
    const Vec2 size = image.texture->Size();
    image.object->Add<AspectFitter>(AspectMode::CoverParent, size.x / size.y);
  }
  return image;
}

Asset<Sprite> Icon(std::string_view name) {
  return Picture(fmt::format("Theme/Icons/{}", name));
}

Asset<Sprite> Picture(std::string_view path) {
  return LoadOrReport<Sprite>(path);
}

}  // namespace brinko::theme
