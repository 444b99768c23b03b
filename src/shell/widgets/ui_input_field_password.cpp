/*
 * Adds an eye button to a password field and switches the field between masked and plain text.
 * `SetVisible` is the one place that changes the state, so that the flag, the stroke and the
 * field's content type stay in step.
 */
#include "shell/widgets/ui_input_field_password.h"

#include "theme/theme.h"

namespace brinko {

using namespace theme;

UIInputFieldPassword& UIInputFieldPassword::AddTo(InputField& field) {
  // The typed text and the placeholder both make room for the eye.
  for (const Ref<Label>& label : {field.label, field.placeholder}) {
    PlaceAt(*label->object, {.w = -32, .dx = -9});
  }
  Object& eye = AddBox(*field.object, "ButtonEye", {.x = 1, .w = 24, .dx = -12});
  eye.Add<Image>(kClear);
  AddIcon(eye, "eye", {.w = 14, .h = 14}, kSoftInk);

  UIInputFieldPassword& password = field.object->Add<UIInputFieldPassword>();
  password.field = field;
  password.stroke = AddPanel(eye, "Stroke", {.w = 17, .h = 1.6f},
                             {.color = kSoftInk, .radius = kRound, .shadow = false})
                        .object;
  password.stroke->SetLocalEuler({0, 0, 45});
  // Has to follow the setting of `field` and `stroke`, because `SetVisible` uses both.
  password.SetPasswordHide();
  eye.Add<Button>().onClick.Bind(password, &UIInputFieldPassword::ChageVisibilityPassword);
  return password;
}

void UIInputFieldPassword::SetVisible(bool visible) {
  passwordVisible = visible;
  stroke->SetActive(visible);
  field->contentType = visible ? ContentType::Standard : ContentType::Password;
}

}  // namespace brinko
