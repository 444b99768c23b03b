#pragma once

#include "platform/scene/component.h"

namespace brinko {

class InputField;

/// The eye that shows and hides a password.
class UIInputFieldPassword final : public Component {
 public:
  /// Masks a themed field, and puts the button "ButtonEye" at its right end.
  static UIInputFieldPassword& AddTo(InputField& field);

  void ChageVisibilityPassword() { SetVisible(!passwordVisible); }
  void SetPasswordHide() { SetVisible(false); }
  void SetPasswordVisible() { SetVisible(true); }

 private:
  void SetVisible(bool visible);

  Ref<InputField> field;
  /// Crosses the eye out while the password shows.
  Ref<Object> stroke;
  bool passwordVisible = false;
};

}  // namespace brinko
