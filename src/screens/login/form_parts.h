#pragma once

#include <string>
#include <string_view>

#include "backend/endpoint.h"
#include "core/texts.h"
#include "screens/login/onboarding_login_sign_up.h"
#include "theme/theme.h"

// What the forms of the login scene have in common.
namespace brinko::login {

/// The component of a screen that sends something.
class Form : public Component {
 protected:
  /// Adds the screen's main button, which runs `Submit` unless that is still running.
  void AddSubmitButton(std::string name, std::string_view textKey, float y = 0.375f);
  /// The loading window is hidden when it ends.
  virtual Task Submit() = 0;
  void TouchSubmit();

  Ref<OnboardingLoginSignUp> onboarding;

 private:
  Task SubmitAndHideLoading();

  TaskHandle submitting;
};

inline Text UiText(std::string_view key) {
  return Texts::GetTextUI(key);
}

/// The place of a form's field; the first is row 0, and the column starts at that share of the
/// screen's height.
theme::Place FieldRow(int row, float top = 0.665f);

// These turn green while their text will do, and grey while it will not.
InputField& AddNameField(Object& panel, std::string name, const theme::Place& place);
/// Its text is kept in lower case.
InputField& AddEmailField(Object& panel, std::string name, std::string_view hintKey,
                          const theme::Place& place);
InputField& AddPasswordField(Object& panel, const theme::Place& place);

// These turn the field red when its text will not do.
bool RequireName(InputField& field);
bool RequireEmail(InputField& field);
bool RequirePassword(InputField& field);
/// Gives `valid` back.
bool RedUnless(bool valid, InputField& field);
void SetRed(std::initializer_list<Ref<InputField>> fields);

/// Says in the bar what is wrong, for those who cannot hear the companion or tell the colours.
void ShowFault(std::string_view textKey);

/// Shows the loading window, or else says that there is no network.
bool RequireInternet();
void ReportNoInternet();
/// The general error, in the bar and from the companion.
void ReportError();
/// Maintenance and a lost network have messages of their own.
void ReportFailure(const RestResult& result);
/// False also when the backend does not tell.
Async<bool> AccountExists(std::string email);

}  // namespace brinko::login
