/*
 * Adds up the game's time and turns it into a frame number, giving the texture new bytes only when
 * that number changes. `Play` rewinds through `Prepare`; `Update` then moves on until the clip's
 * length is reached.
 */
#include "platform/video/video_player.h"

#include "platform/scene/time.h"

namespace brinko {

void VideoPlayer::Prepare() {
  if (!clip) return;
  if (!IsPrepared() || GetTexture()->Size() != Vec2(clip->width, clip->height)) {
    *texture = MakeAsset<Texture>(clip->width, clip->height);
  }
  GetTexture()->name = clip->name;
  seconds = 0;
  // Matches no frame, so that `Show` sets the first picture even if frame 0 was the last one
  // shown.
  shown = -1;
  Show(0);
}

void VideoPlayer::Play() {
  Prepare();
  *playing = static_cast<bool>(clip);
}

void VideoPlayer::Update() {
  if (!*playing) return;
  seconds += Time::Delta();
  *playing = clip && seconds < clip->Length();
  // The step that ends the clip may land past its last frame, so the number is held to the last
  // one.
  if (clip)
    Show(std::min(static_cast<int>(seconds * clip->framesPerSecond), Count(clip->frames) - 1));
}

void VideoPlayer::Show(int frame) {
  if (std::exchange(shown, frame) == frame) return;
  if (const std::string& file = At(clip->frames, frame); !file.empty())
    GetTexture()->SetEncoded(file);
}

}  // namespace brinko
