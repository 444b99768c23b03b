#pragma once

#include "backend/rest.h"

namespace brinko {

enum class ActionResult {
  Success,
  Error,
  AuthenticationError,
  UnknownError,
  NeedsConfirmation,
  SessionCapacityFull,
  Maintenance = 7,
};

/// Signing in and out, and carrying a login into the stored account.
class REST_Login final : public REST {
 public:
  static REST_Login& Instance() { return World::Get<REST_Login>(); }

  /// The last login was of an account whose e-mail address is not confirmed.
  bool needConfirmAccount = false;
  /// The account that signed in is not the one whose data is on the device.
  bool newUserById = false;
  /// The HTTP status of the last login, for an error text.
  int lastStatus = 0;

  /// These two replace `DataController::user`.
  Async<ActionResult> UnifiedLogin(std::string email, std::string password);
  Async<RestResult> GET_GetDetailsUser_UWR();

  Async<RestResult> DELETE_Logout_UWR();
  Async<RestResult> POST_RecoveryPassword_UWR(std::string email);

  /// Copy `DataController::user` into the account, and its token, if any, to the credential store.
  static void PutInfoParent();
  static void PutInfoUniqueAccount();

  /// Sets `newUserById`. Call it before the login is copied into the account.
  void ReviewUsersIds();
  /// Whether the address is that of the account on the device, or there is no account.
  static bool ReviewUsersEmails(std::string_view email);

  /// Makes `DataController::user` the stored account, of whichever kind it is. When it is another
  /// account than the last, the files and the queue of that one are deleted.
  void RefreshDataTypeUser();
};

}  // namespace brinko
