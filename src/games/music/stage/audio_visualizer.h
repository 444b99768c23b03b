#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"

namespace brinko {

/// Bars that rise and fall with the spectrum of what a source plays: bar i shows band i.
class AudioVisualizer final : public Component {
 public:
  /// Each with an image; they grow upwards from their bottom edge.
  std::vector<Ref<Image>> audioSpectrumObjects;
  /// Bands of the spectrum taken each frame: a power of two, and no fewer than the bars.
  int numberOfSamples = 1024;
  float levelHeightBar = 2.5f;
  /// The share of the way to the new height that a bar goes each frame.
  float lerpTime = 1;
  /// The rectangle whose width scales the bars. Without one they stay flat.
  Ref<Object> canvasSize;
  Ref<AudioSource> audio;
  /// Worked out at start.
  float mult = 0;
  /// No bar grows past this.
  float tallest = 0;

  void Start() override;
  void Update() override;
  /// Every bar takes the colour and drops to nothing, to grow again from the next frames.
  void SetColor(Color color);
};

/// A row of bars across `parent`, showing `source`.
AudioVisualizer& AddAudioVisualizer(Object& parent, Ref<AudioSource> source, int bars);

}  // namespace brinko
