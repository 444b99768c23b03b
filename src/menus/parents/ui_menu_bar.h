#pragma once

#include <vector>

#include "menus/parents/ui_menu_windows.h"
#include "theme/place.h"

namespace brinko {

class Image;

/// The menu's three tabs.
class UIMenuBar final : public Component {
 public:
  static UIMenuBar& AddTo(UIMenuWindows& menu, const theme::Place& place);

  /// Colours the tab that holds that section.
  void Mark(UIMenuWindows::Section section);

 private:
  struct Option {
    UIMenuWindows::Section section;
    Ref<Image> icon;
    Ref<Label> text;
  };
  std::vector<Option> options;
};

}  // namespace brinko
