/*
 * Keeps pictures on images under an inactive child of their owner, and hands each to `Ahead`
 * before it is to be shown. Both `HoldPictures` use the same images, so a call replaces what the
 * one before it held, be it textures or sprites.
 */
#include "challenges/kit/held_ready.h"

#include "platform/render/ahead.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace brinko::kit {
namespace {

/// The images that hold `count` pictures under `owner`, emptied, and made where too few are.
std::vector<Ref<Image>> HeldPictures(Object& owner, int count) {
  constexpr std::string_view kName = "Pictures";
  Object& holder = HeldReady(owner);
  Ref<Object> held = holder.Find(kName);
  if (!held) held = &holder.AddChild(std::string(kName));
  // The images are never removed: after five pictures, a call with two fills the first two and
  // leaves three empty.
  while (held->ChildCount() < count)
    held->AddChild("Picture").Add<Image>();
  std::vector<Ref<Image>> images;
  for (int index = 0; index < held->ChildCount(); ++index) {
    const Ref<Image> image = held->Child(index).Get<Image>();
    image->texture = {};
    image->sprite = {};
    images.push_back(image);
  }
  return images;
}

}  // namespace

Object& HeldReady(Object& owner) {
  constexpr std::string_view kName = "Held Ready";
  // Found by name, so that repeated calls for one owner share a single holder.
  if (const Ref<Object> held = owner.Find(kName)) return *held;
  Object& held = owner.AddChild(std::string(kName));
  held.SetActive(false);
  return held;
}

void HoldPictures(Object& owner, const std::vector<Asset<Texture>>& pictures) {
  const std::vector<Ref<Image>> images = HeldPictures(owner, Count(pictures));
  for (size_t index = 0; index < pictures.size(); ++index) {
    images[index]->texture = pictures[index];
    Ahead::SendIfNew(pictures[index]);
  }
}

void HoldPictures(Object& owner, const std::vector<Asset<Sprite>>& pictures) {
  const std::vector<Ref<Image>> images = HeldPictures(owner, Count(pictures));
  for (size_t index = 0; index < pictures.size(); ++index) {
    images[index]->sprite = pictures[index];
    // An absent sprite has no texture to read, and its image just stays empty.
    if (pictures[index]) Ahead::SendIfNew(pictures[index]->texture);
  }
}

}  // namespace brinko::kit
