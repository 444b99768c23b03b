#pragma once

#include "shell/main_scene_link.h"

namespace brinko {

class Image;
class LanguageSwitch;
class ShelfFlow;
class UISwichModeAR;
class UIVisualReminder;

class ModeSelector final : public ARModes {
 public:
  Ref<UISwichModeAR> swichModeAR;
  Ref<LanguageSwitch> languages;
  Ref<ShelfFlow> shelf;
  Ref<UIVisualReminder> visualReminder;
  /// The buttons of the cubes, and those of the other products with the shelf's icon among them.
  Ref<Object> barBrinko;
  Ref<Object> barZazovUzad;
  Ref<Image> iconSprite;
  /// The last change of mode has asked for the scene anew.
  bool reload = false;

  /// Takes up the product that was chosen last, or else the cubes.
  static void RestoreSelectedMode();

  void EnableModeCube() override;
  void EnableModeBook(bool fromBookSelected) override;
  void EnableModeMorvi() override;
  void SetARBarButtons() override;
  void RemindOfArtProduct() override;
  void EnableSwichtMode();

 private:
  void Select(APPTYPE type);
  void RequireSpanish();
  void Proceed(bool haveProduct, bool setTrackables);
};

}  // namespace brinko
