#pragma once

#include "screens/login/form_parts.h"

namespace brinko::login {

/// Signs a parent or a school in, and downloads the account.
class LoginForm final : public Form {
 public:
  static void AddTo(Object& panel, OnboardingLoginSignUp& onboarding);

  void Fill(Text email) { inputFieldLoginEmail->SetText(std::move(email)); }

 private:
  Task Submit() override;
  Task ReportWrongCredentials();
  Task EnterAsParent(bool confirmed);
  Task EnterAsSchool();
  /// Waits for a chain, and tells whether it brought all that the app needs.
  static Async<bool> Finish(TaskHandle chain);

  Ref<InputField> inputFieldLoginEmail;
  Ref<InputField> inputFieldLoginPassword;
};

}  // namespace brinko::login
