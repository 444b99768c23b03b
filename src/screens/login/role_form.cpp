/*
 * Builds a list of roles of which one can be marked, and leads on to the child screen. The role
 * string ties the parts together: "teacher" names the picture, the text key, the spoken line, the
 * analytics event and the stored setting. AccountReview reads that setting later, in the main
 * scene, to complete the parent's account.
 */
#include "screens/login/role_form.h"

#include "core/setting_keys.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"
#include "shell/companion_lines.h"
#include "theme/press_effect.h"

namespace brinko::login {

using namespace theme;

void RoleForm::UIRoleOption::SetSelected(bool selected) const {
  border->color = selected ? kGreen : kMist;
  textRole->color = selected ? kGreen : kInk;
  checkmark->SetActive(selected);
}

void RoleForm::AddTo(Object& panel, OnboardingLoginSignUp& onboarding) {
  auto& form = panel.Add<RoleForm>();
  form.onboarding = onboarding;
  for (const char* role : {"representative", "teacher", "student"})
    form.AddRole(role);
  form.AddSubmitButton("ButtonContinue", "ui_login_continue");
}

// The offset is taken before the new option is stored, so the three rows land at 0, -37 and -74.
void RoleForm::AddRole(std::string role) {
  Object& row =
      *AddPanel(*object, role, {.y = 0.7f, .w = 148, .h = 32, .dy = -37.0f * Count(roles)}).object;
  row.Add<Button>().onClick.Bind(*this, &RoleForm::TouchRole, role);
  row.Add<PressEffect>();
  AddPicture(row, "Picture", Picture("Images/Login/" + role), {.x = 0, .w = 24, .h = 24, .dx = 18});
  roles.push_back(
      {role, AddBorder(row, kMist),
       AddLabel(row, "Text", UiText("ui_onboarding_" + role), {.w = -60, .h = -6, .dx = 5},
                {.font = Typeface::PrintBold, .align = TextAlign::Left}),
       AddIcon(row, "check", {.x = 1, .w = 14, .h = 14, .dx = -14}, kGreen).object});
  roles.back().SetSelected(false);
}

void RoleForm::TouchRole(const std::string& role) {
  for (const UIRoleOption& option : roles)
    option.SetSelected(option.role == role);
  haveRole = true;
  onboarding->PlayAudioTeacher(role);
  // Stored at the touch and not at Submit, so a later touch replaces the value.
  Settings::SetString(SettingKeys::ROLE_PROFILE_SIGNUP, role);
  BrinkoAnalytics::FBEvent("dw_rol_" + role, true);
}

Task RoleForm::Submit() {
  if (!haveRole) {
    ShowFault("ui_login_fault_role");
    co_return UIViewsController::PlayMissingInputData();
  }
  // Waits out the companion's line before the panel changes; without a line the wait is 0 seconds.
  co_await Seconds(onboarding->PlayAudioCompanion("very_good"));
  onboarding->NextView(OnboardingLoginSignUp::View::Child);
}

}  // namespace brinko::login
