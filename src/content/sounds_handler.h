#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace brinko {

/// The clips of a 3D object. A lookup that finds nothing gives an absent clip.
class SoundsHandler final : public Component {
 public:
  /// From now on, a model that was packed with sounds is built with a handler that lists them.
  static void AttachToModels();

  std::vector<Asset<AudioClip>> sounds;

  Asset<AudioClip> GetSound(std::string_view name) const;
  Asset<AudioClip> GetSound(int index) const;
  Asset<AudioClip> GetRandomSound() const;
  /// The clip named like the animation, or else, if allowed, the first.
  Asset<AudioClip> GetSoundByAnimation(std::string_view animation,
                                       bool returnDefaultOnNotFound) const;
};

}  // namespace brinko
