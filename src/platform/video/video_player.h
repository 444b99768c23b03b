#pragma once

#include "platform/scene/component.h"
#include "platform/video/video_clip.h"

namespace brinko {

/// Plays a clip into a texture, by the game's clock. Only the frames that are drawn are decoded.
class VideoPlayer final : public Component {
 public:
  /// Makes the texture, showing the first frame. Without a clip it stays unprepared.
  void Prepare();
  bool IsPrepared() const { return static_cast<bool>(*texture); }
  /// For a UI image or a material. Absent until prepared.
  Asset<Texture> GetTexture() const { return *texture; }

  /// From the start. At the end the last frame stays.
  void Play();
  void Stop() { *playing = false; }
  bool IsPlaying() const { return *playing; }

  void Update() override;
  void OnDisable() override { Stop(); }

  Asset<VideoClip> clip;

 private:
  void Show(int frame);

  Uncopied<Asset<Texture>> texture;
  Uncopied<bool> playing;
  double seconds = 0;
  int shown = -1;
};

}  // namespace brinko
