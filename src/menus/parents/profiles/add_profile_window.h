#pragma once

#include "platform/scene/component.h"

namespace brinko {

class InputField;
class UIColorSelector;
class UIMenuWindows;

/// The form for a new child: name, age and colour.
class AddProfileWindow final : public Component {
 public:
  static void Show(UIMenuWindows& menu);

 private:
  int Age() const;
  /// Colours the fields, and tells whether both are good.
  bool CheckDataChildren();
  Task AddNewProfileChild();

  Ref<UIMenuWindows> menu;
  Ref<InputField> inputNameChildren;
  Ref<InputField> inputAgeChildren;
  Ref<UIColorSelector> colorAvatarSelector;
  /// Nothing is red until the button has been tried.
  bool touchContinue = false;
};

}  // namespace brinko
