#pragma once

#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {

class Animator;
class AudioSource;

/// Hides, freezes and silences what is under an object, and later puts back just that.
class PausedContent final {
 public:
  /// May be called again, to take in what has come or begun since.
  void Pause(Object& root);
  void Resume();

 private:
  std::vector<Ref<Component>> hidden;
  std::vector<std::pair<Ref<Animator>, float>> speeds;
  std::vector<Ref<AudioSource>> soundsInPause;
};

}  // namespace brinko
