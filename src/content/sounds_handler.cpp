/*
 * Collects a model's packed clips into a handler on its root object, and finds them by name, by
 * index or at random.
 */
#include "content/sounds_handler.h"

#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/scene/object.h"

namespace brinko {

void SoundsHandler::AttachToModels() {
  static bool attached = false;
  // Only the first call connects; a second listener would list each clip twice.
  if (std::exchange(attached, true)) return;
  Model::Built().Connect([](Object& root, const Model& model) {
    for (const AssetEntry& entry : model.Sounds()) {
      root.GetOrAdd<SoundsHandler>().sounds.push_back(entry.Load<AudioClip>());
    }
  });
}

Asset<AudioClip> SoundsHandler::GetSound(std::string_view name) const {
  for (const Asset<AudioClip>& clip : sounds) {
    // The list may hold absent clips, which are skipped here.
    if (clip && clip->Name() == name) return clip;
  }
  return nullptr;
}

Asset<AudioClip> SoundsHandler::GetSound(int index) const {
  return index >= 0 && index < Count(sounds) ? sounds[index] : nullptr;
}

Asset<AudioClip> SoundsHandler::GetRandomSound() const {
  // With an empty list no index passes the bounds check in `GetSound`, so the result is absent.
  return GetSound(Random::Range(0, Count(sounds)));
}

Asset<AudioClip> SoundsHandler::GetSoundByAnimation(std::string_view animation,
                                                    bool returnDefaultOnNotFound) const {
  const Asset<AudioClip> clip = GetSound(animation);
  return clip || !returnDefaultOnNotFound ? clip : GetSound(0);
}

}  // namespace brinko
