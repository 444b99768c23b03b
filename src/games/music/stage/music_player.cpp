/*
 * Plays a clip for a set time and then fades it, with one task handle shared by playing and
 * ending, so that a new call replaces the fade under way.
 */
#include "games/music/stage/music_player.h"

#include "platform/scene/time.h"

namespace brinko {

void MusicPlayer::Start() {
  // PlayClipForSeconds may come first, and the volume must be read before that overwrites it.
  if (std::exchange(started, true)) return;
  initVolume = audioSource->volume;
}

void MusicPlayer::PlayClipForSeconds(Asset<AudioClip> clip, int seconds, float volume) {
  Start();
  audioSource->volume = volume == 0 ? initVolume : volume;
  audioSource->clip = std::move(clip);
  playClip.Stop();
  playClip = Run(Play(seconds));
}

void MusicPlayer::EndPlay(float delay) {
  playClip.Stop();
  playClip = Run(End(delay));
}

Task MusicPlayer::Play(int seconds) {
  audioSource->Stop();
  audioSource->Play();
  co_await Seconds(static_cast<float>(seconds));
  co_await FadeOut();
}

Task MusicPlayer::End(float delay) {
  co_await Seconds(delay);
  co_await FadeOut();
}

Task MusicPlayer::FadeOut() {
  while (audioSource->volume > 0) {
    co_await NextFrame();
    audioSource->volume -= Time::Delta() / toggleVolumeInSeconds;
  }
}

}  // namespace brinko
