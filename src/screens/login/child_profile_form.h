#pragma once

#include "screens/login/form_parts.h"

namespace brinko::login {

class UIAvatarSignUp;

/// Makes the account's first child.
class ChildProfileForm final : public Form {
 public:
  static void AddTo(Object& panel, OnboardingLoginSignUp& onboarding);

  void Fill(Text childName) { inputFieldStudentName->SetText(std::move(childName)); }

 private:
  // These colour their field.
  bool ReviewNameChildren();
  bool ReviewAgeChildren();
  int Age() const;

  Task Submit() override;
  Async<bool> SendChild();

  Ref<UIAvatarSignUp> avatarStudent;
  Ref<InputField> inputFieldStudentName;
  Ref<InputField> inputFieldStudentAge;
  /// Names the request until it succeeds: after a lost answer, a second touch gets the child that
  /// the first made.
  std::string entry;
};

}  // namespace brinko::login
