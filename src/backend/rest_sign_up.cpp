/*
 * Creates a parent's account, resends the confirmation mail and checks whether an address is
 * taken. A sign-up leaves the new user in `DataController::user`, from where the login code can
 * copy it into the stored account.
 */
#include "backend/rest_sign_up.h"

#include "backend/user_answer.h"
#include "core/data_controller.h"
#include "platform/storage/json_record.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

constexpr Endpoint kSignUp{"POST", "/users/signup/", kJson, {kOnMaintenance}};
constexpr Endpoint kResend{"POST", "/users/resend_confirmation_email", kJson | kAuth};
constexpr Endpoint kCheckEmail{"GET", "/users/check?email={}", kJson, {kOnMaintenance}};

bool DoParse_SignUp(const Json& answer) {
  std::optional<User> user = ParseSession(answer);
  if (!user) return false;
  // Both are set whatever the answer said, in line with the two `true` values that the request
  // sends as preferences.
  user->marketingEmails = true;
  user->weeklyReports = true;
  DataController::Instance().user = *user;
  return true;
}

}  // namespace

Async<RestResult> REST_SignUp::POST_SignUp_UWR(const SignUpListRequest& form) {
  const Json user =
      Json::Object({{"first_name", form.first_name},
                    {"last_name", form.last_name},
                    {"email", form.email},
                    {"password", form.password},
                    {"password_confirmation", form.password},
                    {"preferences", ToJson(Preferences{form.locale, form.locale2, true, true})}});
  return Send(kSignUp, {.body = Json::Object({{"user", user}}), .parse = DoParse_SignUp});
}

Async<RestResult> REST_SignUp::POST_ResendEmailConfirmation_UWR() {
  return Send(kResend, {.body = Json::Object()});
}

Async<RestResult> REST_SignUp::GET_CheckEmail_UWR(std::string email) {
  // Lives in the coroutine's frame, so the parser's reference to it stays valid while the request
  // is awaited.
  bool exists = false;
  const auto parse = [&exists](const Json& answer) {
    exists = answer["exists"].AsBool();
    return answer.IsObject();
  };
  RestResult result = co_await Send(kCheckEmail, {.argument = email, .parse = parse});
  // A failure keeps its own code. On success, `{"exists": true}` gives `kAccountExists`, 1.
  if (result.Ok()) result.code = exists ? kAccountExists : kNoAccount;
  co_return result;
}

}  // namespace brinko
