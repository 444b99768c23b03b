#pragma once

#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace brinko {
class DCanvas;
}  // namespace brinko

namespace brinko::art {

/// A slider over a strip of colours: the colour under the handle, read along the strip's middle
/// line, becomes the pen's and the handle's. The slider is on its own object, the strip is the
/// picture of its child "Background" and the handle is the image "HandleColor" below it.
class ColorSelector final : public Component {
 public:
  /// Given by the game before `Init`.
  DCanvas* dcanvas = nullptr;
  Asset<Texture> texture;
  Ref<Image> circle;
  Ref<Slider> slider;
  bool started = false;

  void Start() override;
  void Update() override;
  /// Once.
  void Init();
  /// The colour of the strip at a slider value from 0 to 1.
  static Color ColorAt(const Texture& strip, float value);

 private:
  void Pick();
};

}  // namespace brinko::art
