/*
 * Draws a playing source's spectrum as a row of bars. AddAudioVisualizer lays the bars out and
 * Update sets their heights frame by frame, working out the scale and the height limit once the
 * layout has given sizes.
 */
#include "games/music/stage/audio_visualizer.h"

#include "platform/base/log.h"
#include "platform/scene/rect_transform.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

constexpr float kShareOfWidth = 40.0f / 100;
constexpr float kBarGap = 1.5f;

void SetHeight(Image& bar, float height) {
  RectTransform& rect = bar.object->Rect();
  rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace

void AudioVisualizer::Start() {
  if (!canvasSize) {
    LogError("<challenge> - Need set canvas in inspector");
    return;
  }
}

void AudioVisualizer::Update() {
  // Start merely logs a missing canvas, so the check is made again here.
  if (!audio || !canvasSize) return;
  // The layout gives the canvas its size after the first frame.
  if (mult == 0) mult = canvasSize->Rect().Size().x * kShareOfWidth * levelHeightBar;
  if (tallest <= 0) tallest = object->Rect().Size().y;
  // A silent source has a flat spectrum, which needs no analysis.
  const std::vector<float> spectrum = audio->IsPlaying()
                                          ? audio->GetSpectrum(numberOfSamples)
                                          : std::vector<float>(audioSpectrumObjects.size(), 0.0f);
  for (size_t i = 0; i < audioSpectrumObjects.size() && i < spectrum.size(); ++i) {
    Image& bar = *audioSpectrumObjects[i];
    // A canvas 400 wide gives a `mult` of 400 * 0.4 * 2.5 = 400, so a band of 0.002 asks for 80,
    // and one of 0.01 asks for 400 and is cut to `tallest`.
    const float target = std::min(spectrum[i] * mult * 100, tallest);
    const float height = bar.object->Rect().SizeDelta().y;
    // A `lerpTime` of 1 lands on the target at once; 0.5 covers half of what is left per frame,
    // whatever the frame rate.
    SetHeight(bar, height + (target - height) * lerpTime);
  }
}

void AudioVisualizer::SetColor(Color color) {
  for (const Ref<Image>& bar : audioSpectrumObjects) {
    bar->color = color;
    SetHeight(*bar, 0);
  }
}

AudioVisualizer& AddAudioVisualizer(Object& parent, Ref<AudioSource> source, int bars) {
  AudioVisualizer& visualizer = parent.Add<AudioVisualizer>();
  visualizer.audio = source;
  visualizer.canvasSize = parent;
  const float share = 1.0f / static_cast<float>(bars);
  for (int i = 0; i < bars; ++i) {
    Image& bar =
        theme::AddPanel(parent, fmt::format("Bar{}", i), {}, {.radius = 2, .shadow = false});
    const float left = share * static_cast<float>(i);
    bar.object->Rect().SetAnchors({left, 0.5f}, {left + share, 0.5f});
    // The anchors already span the bar's share of the width, so a negative x leaves the gap. They
    // meet in y, which makes the y here the height itself, as SetHeight needs.
    bar.object->Rect().SetSizeDelta({-theme::Units(kBarGap), 0});
    bar.takesTouches = false;
    visualizer.audioSpectrumObjects.push_back(bar);
  }
  return visualizer;
}

}  // namespace brinko
