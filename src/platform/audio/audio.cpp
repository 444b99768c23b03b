/*
 * Keeps the list of sources that play and drives them in two steps: BeginFrame drops the finished
 * ones and advances the rest, and EndFrame gathers their voices for the mixer. The static methods
 * work on the World's Audio service.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"

namespace brinko {

void Audio::Connect(std::shared_ptr<Mixer> mixer) {
  World::Get<Audio>().mixer = std::move(mixer);
}

float Audio::Volume() {
  return World::Get<Audio>().volume;
}

void Audio::SetVolume(float volume) {
  World::Get<Audio>().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool Audio::IsPaused() {
  return World::Get<Audio>().paused;
}

void Audio::SetPaused(bool paused) {
  World::Get<Audio>().paused = paused;
}

float Audio::GroupVolume(std::string_view group) {
  const auto& volumes = World::Get<Audio>().groupVolumes;
  const auto found = volumes.find(group);
  return found == volumes.end() ? 1 : found->second;
}

void Audio::SetGroupVolume(std::string group, float volume) {
  World::Get<Audio>().groupVolumes[std::move(group)] = volume;
}

Audio::~Audio() {
  // The mixer is shared and may outlive this service, so its voices are taken away.
  if (mixer) mixer->SetVoices({});
}

void Audio::BeginFrame() {
  // Runs even when paused, and clears null refs before the loop below dereferences each one.
  std::erase_if(sources, [](const Ref<AudioSource>& source) {
    return !source || source->state->playbacks.empty();
  });
  if (paused) return;
  for (const Ref<AudioSource>& source : sources)
    source->Advance();
}

void Audio::EndFrame() {
  if (!mixer) return;
  std::vector<Mixer::Voice> voices;
  for (const Ref<AudioSource>& source : sources) {
    // While paused, the list stays empty but is still sent, which replaces the voices of the frame
    // before. Volumes multiply: 0.5 overall and 0.5 for the group give 0.25.
    if (source && !paused) source->AppendVoices(voices, volume * GroupVolume(source->group));
  }
  mixer->SetVoices(std::move(voices));
}

void Audio::Watch(AudioSource& source) {
  // A source listed twice would advance twice a frame.
  if (std::ranges::find(sources, &source, &Ref<AudioSource>::Get) == sources.end())
    sources.emplace_back(source);
}

}  // namespace brinko
