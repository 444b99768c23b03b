#pragma once

#include "core/modes.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

/// The panel that shows what to point the camera at. The idle reminder shows and hides it.
class UIVisualReminder final : public Component {
 public:
  static UIVisualReminder& AddTo(Object& parent);

  /// The frame around the picture.
  Ref<Image> imgMask;

  void SetCube();
  /// With the title of the chosen workbook.
  void SetBook();
  void SetWendaru();
  /// A page or a cube's face. Without a picture it shows the product of the display mode.
  void SetLocationIndicator(Text text, Asset<Sprite> picture);
  /// Without a picture it shows the product's last one, or else its stored marker.
  void SetIndicatorProductMorvi(Text text, Asset<Sprite> picture, MORVIMODE mode);
  /// One of the above, for the product in use.
  void SetProductInUse();
  void SetNormalImgMask();
  /// No frame, and a larger picture: for the cover of the pets' book.
  void SetMorviMDUP1ImgMask();

 private:
  void Show(Asset<Sprite> picture, Text text);

  Ref<Image> imgTrackable;
  Ref<Label> textLocation;
  Text lastTextIndicatorMorvi;
  Asset<Sprite> lastSpriteMorvi;
  MORVIMODE lastProductMorvi = MORVIMODE::None;
};

}  // namespace brinko
