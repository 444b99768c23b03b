#pragma once

#include "backend/rest.h"

namespace brinko {

struct SignUpListRequest {
  std::string first_name;
  std::string last_name;
  std::string email;
  std::string password;
  std::string locale;
  std::string locale2;
};

/// Making a parent's account.
class REST_SignUp final : public REST {
 public:
  /// The codes of a successful e-mail check.
  static constexpr int kAccountExists = 1;
  static constexpr int kNoAccount = 2;

  static REST_SignUp& Instance() { return World::Get<REST_SignUp>(); }

  /// Replaces `DataController::user`.
  Async<RestResult> POST_SignUp_UWR(const SignUpListRequest& form);
  Async<RestResult> POST_ResendEmailConfirmation_UWR();
  Async<RestResult> GET_CheckEmail_UWR(std::string email);
};

}  // namespace brinko
