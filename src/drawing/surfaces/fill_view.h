#pragma once

#include <string>
#include <vector>

#include "drawing/engine/drawer.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::Challenge_VIS_NAT_1 {

/// Flashes an image in two colours in turn, 0.2 s each, four times in 0.8 s, then makes it clear.
/// `flashing` is set meanwhile.
Task FlashColors(Ref<Image> image, Color first, Color second, bool& flashing);

/// One picture of a colour-by-region game.
struct FillPattern {
  /// The word on the card, and the picture's name when `nameFileTexture` is empty.
  std::string experience;
  std::string nameFileTexture;
  /// The right colour, by its id in the palette.
  int color_id = 0;
  /// The ids offered on the palette.
  std::vector<int> colors;
  std::string nameInQuestion;

  const std::string& TextureName() const {
    return nameFileTexture.empty() ? experience : nameFileTexture;
  }
};

/// Lets the child paint one region of a picture in one colour. It reports the covered share as the
/// finger paints, flashes the region when a stroke leaves it, and at the required share fills the
/// whole region and reports that it is done. The games pause it until the right colour is chosen.
class FillView final : public DDrawer, public PointerDownHandler {
 public:
  /// Covers the region, painting pixels where its mask's alpha is 3 or more.
  class EvalState final : public DState {
   public:
    explicit EvalState(Asset<Texture> mask) : bas(std::move(mask)) {}
    void Start() override;
    void Update() override;

    Asset<Texture> bas;
    bool paused = false;
    bool drag = false;
    Vec2 ap{0};
    /// The finger's speed, smoothed.
    float acv = 0;
  };

  /// The share at which the region is done.
  float min_per = 0.95f;
  /// Shows the region's mask; its colour is see-through except while it flashes.
  Ref<Image> fill_hl;
  Color h_color1 = Color::Hex(0xFFD34E);
  Color h_color2 = Color::Hex(0xD1432B);
  Ref<AudioSource> errs;
  /// Says that the paint goes inside.
  Ref<AudioSource> invalidRegionAudio;
  float invalidRegionAudio_delay = 0.3f;
  /// Says that a colour is to be chosen first.
  Ref<AudioSource> colorUnselectedAudio;
  /// Follows the finger.
  Ref<AudioSource> nois;
  /// For the games to say which colour to paint with.
  Ref<AudioSource> paintWhitColor;
  VoidCallback fcallb;
  FloatCallback pcallb;
  VoidCallback start_callb;
  /// The state of the last pattern, also once it is done.
  EvalState* eval = nullptr;
  bool on_error = false;

  void Init() override;
  void OnPointerDown(const PointerEvent& event) override;

  /// Called once the view is ready to take a pattern.
  void init(VoidCallback sc) { start_callb = std::move(sc); }
  void StartPattern(Asset<Texture> tex, Color col, VoidCallback finish, FloatCallback progress);
  void Pause();
  void Continue();
  /// Ends the painting.
  void Stop();
  /// From 0 to 1; 0 until the view is set up.
  float GetProgress() const;
  void ReportProgress(float p);
  void OnRegionTouched();

 private:
  void ErrorC();
  void OnPattenComplete();
  void Silence();
};

}  // namespace brinko::Challenge_VIS_NAT_1
