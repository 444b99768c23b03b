#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace brinko {

/// A video, stored as Motion-JPEG in an ".avi" file: every frame is a whole JPEG picture. A sound
/// track in the file is ignored; play a clip beside it, since both follow the game's clock.
class VideoClip final {
 public:
  /// Damaged input logs a failure and gives an absent asset.
  static Asset<VideoClip> Decode(std::string_view bytes, std::string name = {});
  static Asset<VideoClip> Decode(const AssetEntry& entry);

  /// The bytes of a file, from frames of that size made by `Texture::EncodeJpeg`.
  static std::string Encode(int width, int height, int framesPerSecond,
                            std::span<const std::string> frames);

  /// In seconds.
  float Length() const { return frames.size() / framesPerSecond; }

  std::string name;
  int width = 0;
  int height = 0;
  float framesPerSecond = 1;
  /// JPEG files; an empty one repeats the frame before it.
  std::vector<std::string> frames;
};

}  // namespace brinko
