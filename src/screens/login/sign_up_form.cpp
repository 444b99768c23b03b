/*
 * Builds the account form and takes it from typed text to a new account. Submit runs its checks
 * from cheap to costly: the fields, the connection, whether the address is taken, and then the
 * sign-up request. A step that fails ends the attempt with a message and leaves the panel open;
 * success leads to the role screen.
 */
#include "screens/login/sign_up_form.h"

#include "backend/rest_login.h"
#include "backend/rest_sign_up.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "platform/base/strings.h"
#include "shell/brinko_analytics.h"
#include "shell/companion_lines.h"
#include "shell/message_bar.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"
#include "shell/view_helpers.h"

namespace brinko::login {
namespace {

using namespace UIViewsController;

// Height of the first row; FieldRow places rows 0 to 4 from it, the terms link being the last.
constexpr float kTop = 0.715f;

void TouchOpenConditions() {
  BrinkoAnalytics::LogScreen("terms_and_conditions");
  ShowWindowsTerms();
}

}  // namespace

void SignUpForm::AddTo(Object& panel, OnboardingLoginSignUp& onboarding) {
  auto& form = panel.Add<SignUpForm>();
  form.onboarding = onboarding;
  form.name = AddNameField(panel, "FieldName", FieldRow(0, kTop));
  form.email = AddEmailField(panel, "FieldEmail", "ui_login_hint_email", FieldRow(1, kTop));
  form.emailConfirmation = AddEmailField(panel, "FieldEmailConfirmation",
                                         "ui_login_hint_email_again", FieldRow(2, kTop));
  form.password = AddPasswordField(panel, FieldRow(3, kTop));
  // Submitting a field moves the focus to the next one down, and the password field submits the
  // form.
  form.name->onSubmit.Bind(form.email, &InputField::Focus);
  form.email->onSubmit.Bind(form.emailConfirmation, &InputField::Focus);
  form.emailConfirmation->onSubmit.Bind(form.password, &InputField::Focus);
  form.password->onSubmit.Bind(form, &SignUpForm::TouchSubmit);
  theme::AddLink(panel, "ButtonConditions", UiText("ui_login_accept_terms"), FieldRow(4, kTop))
      .button.onClick.Connect(TouchOpenConditions);
  form.AddSubmitButton("ButtonContinue", "ui_login_continue", 0.3f);
}

// Writes the address into both e-mail fields, so the comparison in ReviewFields holds unless one
// of them is edited.
void SignUpForm::Fill(const Text& fullName, const Text& address) {
  name->SetText(fullName);
  email->SetText(address);
  emailConfirmation->SetText(address);
}

void SignUpForm::ClearInputFieldsSignUp() {
  for (const Ref<InputField>& field : {name, email, emailConfirmation, password}) {
    field->SetText("");
    // Back to grey as well as empty, so the red of a failed attempt does not stay on a cleared
    // form.
    SetGreyInputfield(*field->object);
  }
}

bool SignUpForm::ReviewFields() {
  // The four checks run before the results are combined; joined with && they would stop at the
  // first failure and leave later fields unchecked.
  const bool readyName = RequireName(*name);
  const bool readyEmail = RequireEmail(*email);
  const bool readyConfirmation = RequireEmail(*emailConfirmation);
  const bool readyPassword = RequirePassword(*password);
  // The first field that will not do, from the top.
  if (!readyName) {
    ShowFault("ui_login_fault_name");
  } else if (!readyEmail || !readyConfirmation) {
    ShowFault("ui_login_fault_email");
  } else if (!readyPassword) {
    ShowFault("ui_login_fault_password");
  }
  if (!readyEmail || !readyConfirmation || !readyPassword) {
    PlayMissingInputData();
    return false;
  }
  // Compares the exact text, so a difference in capitals counts as a mismatch.
  if (email->GetText() != emailConfirmation->GetText()) {
    SetRed({email, emailConfirmation});
    PlayIncorrectData();
    // With a bad name, the name's message is already showing and stays, as that field is higher
    // up.
    if (readyName) ShowFault("ui_login_fault_emails_differ");
    return false;
  }
  return readyName;
}

Task SignUpForm::Submit() {
  if (!ReviewFields()) co_return;
  if (!RequireInternet()) co_return SetRed({email, emailConfirmation});
  if (co_await AccountExists(email->GetText().Utf8())) {
    SetRed({email, emailConfirmation});
    PlayIncorrectData();
    co_return DisplayErrorMsg(UiText("ui_error_email_ready_used"), true, false, 5);
  }
  // In testing the request is skipped, but the field, connection and address checks above still
  // run.
  if (!onboarding->testing && !co_await SignUpInPlatform()) co_return;

  REST_Login::Instance().RefreshDataTypeUser();
  DataController::Instance().user = {};
  onboarding->NextView(OnboardingLoginSignUp::View::Role);
}

Async<bool> SignUpForm::SignUpInPlatform() {
  SetMessage("SIGN_UP", 0);
  // The name loses its outer spaces; the e-mail and password go as typed. The second locale is
  // chosen to differ from the first: "en" when the app is in Spanish, otherwise "es".
  const SignUpListRequest request{.first_name = Trim(name->GetText().Utf8()),
                                  .email = email->GetText().Utf8(),
                                  .password = password->GetText().Utf8(),
                                  .locale = Language::LowerCode(),
                                  .locale2 = Language::Is(LANGUAGE::ES) ? "en" : "es"};
  const RestResult result = co_await REST_SignUp::Instance().POST_SignUp_UWR(request);
  if (!result.Ok()) ReportFailure(result);
  co_return result.Ok();
}

}  // namespace brinko::login
