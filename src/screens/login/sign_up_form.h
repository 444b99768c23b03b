#pragma once

#include "screens/login/form_parts.h"

namespace brinko::login {

/// Makes a parent's account.
class SignUpForm final : public Form {
 public:
  static void AddTo(Object& panel, OnboardingLoginSignUp& onboarding);

  void Fill(const Text& fullName, const Text& address);
  void ClearInputFieldsSignUp();

 private:
  Task Submit() override;
  /// Marks what is wrong, and has the companion say it.
  bool ReviewFields();
  Async<bool> SignUpInPlatform();

  Ref<InputField> name;
  Ref<InputField> email;
  Ref<InputField> emailConfirmation;
  Ref<InputField> password;
};

}  // namespace brinko::login
