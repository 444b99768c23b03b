/*
 * Declares the form that offers the roles as rows and remembers that one was touched.
 */
#pragma once

#include <vector>

#include "screens/login/form_parts.h"

namespace brinko::login {

/// Asks who is using the app.
class RoleForm final : public Form {
 public:
  static void AddTo(Object& panel, OnboardingLoginSignUp& onboarding);

 private:
  struct UIRoleOption {
    std::string role;
    Ref<Image> border;
    Ref<Label> textRole;
    Ref<Object> checkmark;

    void SetSelected(bool selected) const;
  };

  void AddRole(std::string role);
  void TouchRole(const std::string& role);
  Task Submit() override;

  std::vector<UIRoleOption> roles;
  // Set by the first touch and not cleared afterwards; Submit stays on this screen while it is
  // false.
  bool haveRole = false;
};

}  // namespace brinko::login
