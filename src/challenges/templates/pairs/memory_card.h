#pragma once

#include <functional>

#include "challenges/templates/runner/options.h"
#include "platform/audio/audio_source.h"

namespace brinko {

class Image;
class Label;
class Sprite;

/// A card that lies face down until it is turned.
class MemoryCard final : public Component {
 public:
  /// Two cards match when their questions are the same.
  OptionData optionData;
  std::string id;
  Ref<AudioSource> audioSource;
  Ref<Image> frontImage;
  Ref<Label> frontText;
  Ref<Object> checkMark;
  Ref<Object> frontFace;
  Ref<Object> backFace;
  /// Half flips a second.
  float flipVelocity = 4;
  bool flipped = false;

  /// A card without a picture gives its whole face to the text.
  void Init(const ElementData& element, Asset<AudioClip> clip, Asset<Sprite> picture,
            OptionData pair);
  /// Turning it up lasts until it has said its word.
  Task FlipCR(bool faceUp);
  void Shrink();

  void Start() override;
};

MemoryCard& AddMemoryCard(Object& parent);

}  // namespace brinko
