#pragma once

#include <string_view>

#include "content/experience.h"
#include "shell/speak.h"

namespace brinko {

/// Makes a companion speak one clip.
class CompanionSound final : public Experience {
 public:
  Asset<AudioClip> clip;
  /// By default that of its own object.
  Ref<Speak> speakCompanion;

  /// Does nothing without a clip.
  void PlayAudio();
  /// Speaks the built-in clip "Sounds/<language>/" + `path` + `name`.
  void PlaySound(std::string_view path, std::string_view name);

  void Wake() override;
};

}  // namespace brinko
