/*
 * Decides what to ask of the parent in the main scene: permission for notifications, and the role
 * if sign-up left none.
 */
#include "screens/main/account_review.h"

#include "backend/rest_user.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/data_controller.h"
#include "core/setting_keys.h"
#include "platform/storage/settings.h"
#include "shell/shared_windows.h"

namespace brinko::AccountReview {
namespace {

// The literal text "null" counts as no value, just like an empty string.
bool IsUnset(const std::string& value) {
  return value.empty() || value == "null";
}

Task SendInfoRoleCountry() {
  REST_User& rest = REST_User::Instance();
  rest.UseLoader(false);
  const RestResult result = co_await rest.PUT_Parent_UWR(DataController::Instance().parent);
  // Saved locally after the server has accepted the change, so a failed request writes nothing
  // here.
  if (result.Ok()) DataController::SaveUserData();
}

}  // namespace

void TryShowNotifications() {
  if (DataController::Instance().isEnabledMessaging && BrinkoInfo::CheckInternetFast(false, true) &&
      Settings::GetInt(SettingKeys::NOTIFICATION_FIRST_TIME) == 0) {
    UIViewsController::ShowWindowsNotifications();
  }
}

Task ReviewRoleCountry() {
  Parent& parent = DataController::Instance().parent;
  // Filled in before the request below, which sends the whole parent and so carries country and
  // role together.
  if (IsUnset(parent.app_country)) parent.app_country = Country::Code();
  if (!IsUnset(parent.app_role)) co_return;
  const std::string role = Settings::GetString(SettingKeys::ROLE_PROFILE_SIGNUP);
  if (role.empty()) {
    UIViewsController::ShowWindowsRoleSelector();
    co_return;
  }
  // The setting holds the bare name from RoleForm: "teacher" becomes "teacher_app".
  parent.app_role = role + "_app";
  co_await SendInfoRoleCountry();
}

}  // namespace brinko::AccountReview
