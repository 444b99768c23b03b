#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/world.h"

namespace brinko {

class AudioSource;
class Mixer;

/// The listener: it moves the sources on, and tells the mixer what sounds.
class Audio final : public Service {
 public:
  /// For whoever has a device. Until then, and with null, nothing is decoded or mixed.
  static void Connect(std::shared_ptr<Mixer> mixer);

  static float Volume();
  static void SetVolume(float volume);
  /// Holds every source where it is; they still count as playing.
  static bool IsPaused();
  static void SetPaused(bool paused);

  /// A group is at 1 until it is set.
  static float GroupVolume(std::string_view group);
  static void SetGroupVolume(std::string group, float volume);

  ~Audio() override;
  void BeginFrame() override;
  void EndFrame() override;

 private:
  friend class AudioSource;

  void Watch(AudioSource& source);

  std::vector<Ref<AudioSource>> sources;
  std::shared_ptr<Mixer> mixer;
  std::map<std::string, float, std::less<>> groupVolumes;
  float volume = 1;
  bool paused = false;
};

}  // namespace brinko
