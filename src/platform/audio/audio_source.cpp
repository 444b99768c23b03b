/*
 * Keeps a list of playbacks that move on by a fixed step a frame, whatever a device has played so
 * far. Play and PlayOneShot add to it through Begin, Advance moves the unpaused entries and drops
 * the ended ones, and AppendVoices turns the audible ones into voices for a Mixer. At most one
 * entry is not a one-shot, and Main finds it. A position set while there is none waits in
 * `state->cue` for the next Play.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/spectrum.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr double kFrame = 1.0 / Time::kFramesPerSecond;
/// So that a clip has ended for a task that waited for its length.
constexpr double kTolerance = 1e-4;

// Ids start at 1, so none equals the 0 of a playback that has not begun.
uint64_t NewPlaybackId() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

void AudioSource::Play() {
  PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
  const Playback* main = Main();
  // Read before the erase below, which would leave `main` dangling. The cue is used up here, so a
  // second Play starts from 0.
  const double position = main && main->paused ? main->position : std::exchange(state->cue, 0);
  std::erase_if(state->playbacks, [](const Playback& playback) { return !playback.oneShot; });
  Begin({.clip = clip, .delay = std::max(seconds, 0.0f), .position = position});
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot, float volumeScale) {
  Begin({.clip = std::move(shot), .oneShot = true, .volume = volumeScale});
}

void AudioSource::Begin(Playback playback) {
  // An empty clip must not get in: Advance divides by the clip's length when it loops.
  if (!playback.clip || !IsLive() || playback.clip->SampleCount() == 0) return;
  LogInfo("<audio> {}", playback.clip->Name());
  playback.id = NewPlaybackId();
  state->playbacks.push_back(std::move(playback));
  World::Get<Audio>().Watch(*this);
}

// Clears the cue as well, so the next Play starts from the beginning.
void AudioSource::Stop() {
  *state = {};
}

void AudioSource::Pause() {
  for (Playback& playback : state->playbacks)
    playback.paused = true;
}

void AudioSource::Resume() {
  for (Playback& playback : state->playbacks)
    playback.paused = false;
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(state->playbacks, [this](const Playback& playback) {
    return !playback.paused && IsCurrent(playback);
  });
}

float AudioSource::Position() const {
  const Playback* main = Main();
  return main ? static_cast<float>(main->position) : state->cue;
}

void AudioSource::SetPosition(float seconds) {
  seconds = clip ? std::clamp(seconds, 0.0f, clip->Length()) : 0;
  if (!Main()) state->cue = seconds;
  for (Playback& playback : state->playbacks) {
    if (playback.oneShot) continue;
    playback.position = seconds;
    // The mixer ignores the position of a voice it knows. Under a new id the old sound fades out
    // while another starts at the new place.
    playback.id = NewPlaybackId();
  }
}

std::vector<float> AudioSource::GetSpectrum(int bands) const {
  // Read for a moment every frame, a long clip is decoded once rather than sought each time.
  std::vector<Mixer::Voice> voices;
  AppendVoices(voices, 1, true);
  // Two samples for each band: 512 bands take 1024 samples, about 23 ms at the mixer's rate.
  std::vector<float> values(2 * static_cast<size_t>(std::max(bands, 0)));
  Mixer mixer;
  mixer.SetVoices(std::move(voices));
  mixer.Pull(values);
  return Spectrum(values);
}

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

// The pointer goes into `playbacks`, so it holds only until that list changes. Null also when
// `clip` has been replaced since the playback began.
const AudioSource::Playback* AudioSource::Main() const {
  const auto found = std::ranges::find(state->playbacks, false, &Playback::oneShot);
  return found != state->playbacks.end() && IsCurrent(*found) ? &*found : nullptr;
}

bool AudioSource::IsCurrent(const Playback& playback) const {
  return playback.oneShot || playback.clip == clip;
}

bool AudioSource::EndsWithin(const Playback& playback, double seconds) const {
  if (loop && !playback.oneShot) return false;
  // With a negative pitch the position falls, and the playback ends below 0. The tolerance absorbs
  // rounding in the summed steps: 0.99995 in a clip of 1 second counts as ended.
  const double position = playback.position + seconds * pitch;
  return position < 0 || position + kTolerance >= playback.clip->Length();
}

void AudioSource::Advance() {
  for (Playback& playback : state->playbacks) {
    if (playback.paused) continue;
    // The delay uses up its part of the frame first. With a quarter of a frame left to wait, the
    // position moves by the other three quarters.
    const double waited = std::min(playback.delay, kFrame);
    playback.delay -= waited;
    playback.position += (kFrame - waited) * pitch;
    if (loop && !playback.oneShot) {
      const double length = playback.clip->Length();
      // Wraps in both directions: with a length of 2, 2.25 becomes 0.25 and -0.5 becomes 1.5.
      playback.position -= std::floor(playback.position / length) * length;
    }
  }
  std::erase_if(state->playbacks, [this](const Playback& playback) {
    return !IsCurrent(playback) || EndsWithin(playback, 0);
  });
}

void AudioSource::AppendVoices(std::vector<Mixer::Voice>& voices, float gain, bool whole) const {
  for (const Playback& playback : state->playbacks) {
    // A line still being spoken on the speech thread joins the mix when made, a few milliseconds
    // into its lead-in of silence.
    if (playback.paused || playback.delay > 0 || !IsCurrent(playback) || !playback.clip->Ready())
      continue;
    const std::shared_ptr<const EncodedSound> encoded = playback.clip->Encoded();
    // A voice has either samples or encoded sound, never both. A muted one is still listed, at
    // gain 0, so it keeps its place in the mixer. `finished` looks one frame ahead, because by the
    // next frame Advance may have dropped the playback and the mixer must know to let its tail
    // sound.
    voices.push_back({.id = playback.id,
                      .samples = encoded && !whole ? nullptr : playback.clip->GetSamples(),
                      .encoded = whole ? nullptr : encoded,
                      .seconds = playback.position,
                      .gain = mute ? 0 : gain * std::clamp(volume, 0.0f, 1.0f) * playback.volume,
                      .pitch = pitch,
                      .loop = loop && !playback.oneShot,
                      .finished = EndsWithin(playback, kFrame)});
  }
}

}  // namespace brinko
