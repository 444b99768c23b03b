#pragma once

#include "core/modes.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace brinko {

class ModeSelector;
class UIFocusAnimation;

/// The button that changes the product: a parent gets a bar with all three for a few seconds, and
/// a school goes straight from the cubes to the workbooks and back.
class UISwichModeAR final : public Component {
 public:
  Ref<ModeSelector> modes;
  Ref<Object> buttonSwitchMode;
  Ref<Image> buttonIcon;
  Ref<Object> barAllModesAR;
  Ref<UIFocusAnimation> focusVisualReminder;
  Ref<AudioSource> audioEffect;

  static Asset<Sprite> IconOf(APPTYPE type);

  /// A parent's icon is that of the current mode, and a school's that of the other one.
  void SetSwichOptionsUI();
  void ShowButtonModeAR(bool shown);
  void TouchInitialIcon();
  void EnableMode(APPTYPE type);

 private:
  void ShowBarAll(bool shown);

  TaskHandle coHiddeBarAll;
};

}  // namespace brinko
