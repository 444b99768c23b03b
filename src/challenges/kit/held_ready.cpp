#include "challenges/kit/held_ready.h"

#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace brinko::kit {

Object& HeldReady(Object& owner) {
  constexpr std::string_view kName = "Held Ready";
  if (const Ref<Object> held = owner.Find(kName)) return *held;
  Object& held = owner.AddChild(std::string(kName));
  held.SetActive(false);
  return held;
}

void HoldPictures(Object& owner, const std::vector<Asset<Texture>>& pictures) {
  constexpr std::string_view kName = "Pictures";
  Object& holder = HeldReady(owner);
  Ref<Object> held = holder.Find(kName);
  if (!held) held = &holder.AddChild(std::string(kName));
  while (held->ChildCount() < Count(pictures))
    held->AddChild("Picture").Add<Image>();
  for (int index = 0; index < held->ChildCount(); ++index) {
    held->Child(index).Get<Image>()->texture =
        index < Count(pictures) ? pictures[static_cast<size_t>(index)] : Asset<Texture>();
  }
}

void HoldPictures(Object& owner, const std::vector<Asset<Sprite>>& pictures) {
  std::vector<Asset<Texture>> textures;
  for (const Asset<Sprite>& picture : pictures) {
    if (picture) textures.push_back(picture->texture);
  }
  HoldPictures(owner, textures);
}

}  // namespace brinko::kit
