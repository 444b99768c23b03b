/*
 * Signs accounts in and out, and turns the user parsed from a login into the account kept on the
 * device. Login and details answers land in `DataController::user` through `StoreUser`; the parent
 * or school account is untouched until `PutInfo` copies that user over. `RefreshDataTypeUser` ties
 * the steps together: it compares ids, drops the previous account's data when they differ, then
 * copies and saves.
 */
#include "backend/rest_login.h"

#include "backend/user_answer.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/local_files.h"
#include "core/log_queue.h"
#include "core/setting_keys.h"
#include "core/shell_signals.h"
#include "platform/base/log.h"
#include "platform/device/credentials.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

constexpr int Code(ActionResult result) {
  return static_cast<int>(result);
}

// The codes here are `ActionResult` values carried as plain ints, because `UnifiedLogin` casts the
// result's code straight back: a 503 comes out as `Maintenance`, which is 7.
constexpr Endpoint kLogin{
    "POST",
    "/users/login/",
    kJson | kLoader,
    {{{401, Code(ActionResult::SessionCapacityFull), &ErrorApi::sessionCapacityFull},
      {404, Code(ActionResult::AuthenticationError)},
      {503, Code(ActionResult::Maintenance)}}}};
constexpr Endpoint kDetails{"GET",
                            "/users/details",
                            kAuth | kLoader,
                            {kOnMaintenance, kOnExpired, {500, RequestCode::kServerError}}};
constexpr Endpoint kLogout{"DELETE", "/users/logout", kJson | kAuth};
constexpr Endpoint kResetPassword{"POST", "/users/reset_password", kJson | kAscii};

/// An expired session empties the account but leaves its queue, so this tells whose queue it is.
constexpr char kLastUserKey[] = "LAST_USER_ID";
constexpr int kSwitchedOff = 2;

// An answer that yields no user leaves the previous `DataController::user` in place and makes the
// parser report false.
bool StoreUser(std::optional<User> user) {
  if (user) DataController::Instance().user = *user;
  return user.has_value();
}

/// Returns the account as it was.
User PutInfo(User& account) {
  // The parameter is a `User&`, so this replaces just the `User` part; fields that the parent or
  // school record adds to it stay as they were.
  const User before = std::exchange(account, DataController::Instance().user);
  account.tintaro_books = before.tintaro_books;
  // A user who came without a token inherits the account's old one, which needs no second write to
  // the credential store.
  if (account.jwt.empty()) {
    account.jwt = before.jwt;
  } else {
    Credentials::StoreToken(account.jwt);
  }
  Settings::SetString(kLastUserKey, account.id);
  return before;
}

// Has to run before `PutInfo`, which carries the books and perhaps the token over from the old
// account, as its callers do with the role or the visited experiences. Emptied first, the records
// have nothing to hand to the next user.
void ForgetLastAccount() {
  DataController& data = DataController::Instance();
  data.parent = {};
  data.schoolUniqueAccount = {};
  data.school = {};
  LogQueue::Clear();
  LocalFiles::DeleteAllFiles();
  Settings::SetInt(SettingKeys::SOUND_BACKGROUND, 0);
  Settings::SetInt(SettingKeys::SIGHT_WORD, kSwitchedOff);
}

}  // namespace

Async<ActionResult> REST_Login::UnifiedLogin(std::string email, std::string password) {
  const RestResult result = co_await Send(
      kLogin,
      {.body = Json::Object({{"auth", Json::Object({{"email", email}, {"password", password}})}}),
       .parse = [](const Json& answer) { return StoreUser(ParseSession(answer)); }});
  lastStatus = result.status;
  if (!result.Ok()) {
    // `RequestCode::kError` belongs to another numbering, so it is translated before the cast.
    co_return result.code == RequestCode::kError ? ActionResult::UnknownError
                                                 : static_cast<ActionResult>(result.code);
  }

  const User& user = DataController::Instance().user;
  needConfirmAccount = !user.confirmed;
  // A school gets `Success` even when `needConfirmAccount` has just been set; an unconfirmed
  // parent does not. `DataController::user` is already replaced in either case.
  if (user.typeUser == "School") co_return ActionResult::Success;
  if (user.typeUser == "Parent") {
    co_return user.confirmed ? ActionResult::Success : ActionResult::NeedsConfirmation;
  }
  LogFailure("<api> - UNKNOW");
  co_return ActionResult::UnknownError;
}

Async<RestResult> REST_Login::GET_GetDetailsUser_UWR() {
  return Send(kDetails, {.parse = [](const Json& answer) { return StoreUser(ParseUser(answer)); }});
}

Async<RestResult> REST_Login::DELETE_Logout_UWR() {
  return Send(kLogout, {});
}

Async<RestResult> REST_Login::POST_RecoveryPassword_UWR(std::string email) {
  const RestResult result = co_await Send(
      kResetPassword, {.body = Json::Object({{"user", Json::Object({{"email", email}})}})});
  // Reached after success and failure alike, so a failed request closes the window too.
  ShellSignals::Instance().loadingWindow.Emit(false);
  co_return result;
}

void REST_Login::PutInfoParent() {
  Parent& parent = DataController::Instance().parent;
  const User before = PutInfo(parent);
  parent.role = before.role;
  parent.logo_url = before.logo_url;
}

void REST_Login::PutInfoUniqueAccount() {
  SchoolUniqueAccount& school = DataController::Instance().schoolUniqueAccount;
  const User before = PutInfo(school);
  school.visited_experiences = before.visited_experiences;
  school.app_role = before.app_role;
  school.app_country = before.app_country;
}

// Doubt counts as a new user: no saved user type, or no known id, gives true. With an emptied
// account, a saved last id of "12" and a login as "12", the result is false and the queue is kept.
void REST_Login::ReviewUsersIds() {
  std::string lastId = DataController::Account().id;
  if (lastId.empty()) lastId = Settings::GetString(kLastUserKey);
  newUserById = Settings::GetString(SettingKeys::USER_TYPE).empty() || lastId.empty() ||
                lastId != DataController::Instance().user.id;
}

bool REST_Login::ReviewUsersEmails(std::string_view email) {
  return BrinkoInfo::Instance().USER_TYPE_APP.empty() || DataController::Account().email == email;
}

void REST_Login::RefreshDataTypeUser() {
  DataController& data = DataController::Instance();
  // Comes first because `PutInfo` overwrites both places that the old id is read from.
  ReviewUsersIds();
  data.sessionExpired = false;
  if (newUserById) ForgetLastAccount();
  if (data.user.typeUser == "School") {
    BrinkoInfo::SetUserType("SCHOOL");
    PutInfoUniqueAccount();
  } else {
    BrinkoInfo::SetUserType("PARENT");
    PutInfoParent();
  }
  DataController::SaveUserData();
}

}  // namespace brinko
