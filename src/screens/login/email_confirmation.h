#pragma once

#include "screens/login/form_parts.h"

namespace brinko::login {

/// Reminds a parent to confirm the address, and can have the e-mail sent again.
class EmailConfirmation final : public Form {
 public:
  static void AddTo(Object& panel, OnboardingLoginSignUp& onboarding);

 private:
  Task Submit() override;

  int attempsMadeResendEmail = 0;
};

}  // namespace brinko::login
