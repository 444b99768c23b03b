#pragma once

#include "content/vfs.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace brinko {

/// Plays a challenge's effects and spoken sequences. An absent clip plays nothing and lasts 0 s.
class AudioPlayer final : public Component {
 public:
  void SetVFS(VFS location) { vfs = std::move(location); }

  /// Each clip name has a source of its own: a clip played again restarts, and others go on.
  /// Both give the clip's length.
  float Play(const Asset<AudioClip>& clip);
  float Play(const Asset<AudioClip>& clip, AudioSource& source, float pitch = 1);
  /// The volume stays on the clip's source.
  void PlayByID(std::string_view id, float volume = 1);
  void PlayByID(const Object& named, float volume = 1) { PlayByID(named.name, volume); }
  /// Waits `delay` after each clip, the last one too. Gives the clips' length without the delays.
  float PlaySequence(Ref<AudioSource> source, std::vector<Asset<AudioClip>> clips, float delay = 0,
                     std::function<void()> onComplete = {});
  /// Sequences end without their callbacks; a clip on a caller's own source plays to its end.
  void StopAllSounds();

 private:
  AudioSource& SourceFor(const AudioClip& clip);

  std::optional<VFS> vfs;
  Uncopied<std::vector<Ref<AudioSource>>> srcPool;
};

}  // namespace brinko
