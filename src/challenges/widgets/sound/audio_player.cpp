/*
 * Plays clips on pooled sources, found or made by clip name, and runs spoken sequences as tasks on
 * a source that the caller gives. Single clips go through SourceFor to the overload that sets clip
 * and pitch.
 */
#include "challenges/widgets/sound/audio_player.h"

#include "platform/audio/audio_clip.h"

namespace brinko {
namespace {

// The source, clips and callback are taken by value because the task outlives the call that starts
// it.
Task Sequence(Ref<AudioSource> source, std::vector<Asset<AudioClip>> clips, float delay,
              std::function<void()> onComplete) {
  for (const Asset<AudioClip>& clip : clips) {
    source->clip = clip;
    source->Play();
    co_await Seconds(clip->Length() + delay);
  }
  if (onComplete) onComplete();
}

}  // namespace

float AudioPlayer::Play(const Asset<AudioClip>& clip) {
  if (!clip) return 0;
  AudioSource& source = SourceFor(*clip);
  // Hands the source its own pitch, as the default of 1 would reset it.
  return Play(clip, source, source.pitch);
}

float AudioPlayer::Play(const Asset<AudioClip>& clip, AudioSource& source, float pitch) {
  if (!clip) return 0;
  source.clip = clip;
  source.pitch = pitch;
  source.Play();
  return clip->Length();
}

void AudioPlayer::PlayByID(std::string_view id, float volume) {
  const Asset<AudioClip> clip = vfs ? vfs->Get<AudioClip>(id) : nullptr;
  if (!clip) return;
  SourceFor(*clip).volume = volume;
  Play(clip);
}

float AudioPlayer::PlaySequence(Ref<AudioSource> source, std::vector<Asset<AudioClip>> clips,
                                float delay, std::function<void()> onComplete) {
  // Both loops over the clips dereference them, so absent ones must go first.
  std::erase(clips, Asset<AudioClip>());
  float length = 0;
  for (const Asset<AudioClip>& clip : clips) {
    length += clip->Length();
  }
  Run(Sequence(source, std::move(clips), delay, std::move(onComplete)));
  // Clips of 2 s and 3 s with a delay of 1 s give 5, though onComplete comes after 7 s.
  return length;
}

void AudioPlayer::StopAllSounds() {
  StopAllTasks();
  for (const Ref<AudioSource>& source : *srcPool) {
    if (source) source->Stop();
  }
}

AudioSource& AudioPlayer::SourceFor(const AudioClip& clip) {
  for (const Ref<AudioSource>& source : *srcPool) {
    // Clips that share a name share a source, and one cuts off the other.
    if (source && source->object->name == clip.Name()) return *source;
  }
  return *srcPool->emplace_back(Object::Create(clip.Name()).Add<AudioSource>());
}

}  // namespace brinko
