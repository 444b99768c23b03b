/*
 * Creates parent and school accounts on a local server, and signs accounts in through the REST
 * singletons. The network steps are coroutines that answer true or false; one helper starts such a
 * coroutine, steps the current world until it ends, and turns false into an exception. Seeding a
 * parent therefore runs strictly in order: sign up, confirm the address on the server, then log in
 * with the same password. The steps share state through `DataController` and `Settings`, which
 * hold the result once the calls return.
 */
#include "tools/accounts/sample_accounts.h"

#include <random>

#include "backend/rest_children.h"
#include "backend/rest_login.h"
#include "backend/rest_sign_up.h"
#include "backend/rest_user.h"
#include "backend/sync_chain.h"
#include "core/childrens_controller.h"
#include "core/country.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "platform/storage/settings.h"

namespace brinko::SampleAccounts {
namespace {

// Sent with the new parent's data, and also the fallback at login when no country is set.
constexpr char kCountry[] = "CL";
constexpr char kRole[] = "representative";

std::string RandomPassword() {
  std::random_device random;
  // Each draw is padded to eight hex digits, so the length is 16 even for small values: 0x2a gives
  // "0000002a".
  return fmt::format("{:08x}{:08x}", random(), random());
}

void RunToEnd(Async<bool> steps, const std::string& email) {
  bool succeeded = false;
  // The lambda captures nothing: what it needs travels as parameters, which the coroutine keeps
  // for itself. `result` refers to the local above, which lives until the loop below has seen the
  // task end.
  const auto keep = [](Async<bool> inner, bool& result) -> Task { result = co_await inner; };
  const TaskHandle task = RunDetached(keep(std::move(steps), succeeded));
  while (task.IsRunning())
    World::Current().Step();
  if (!succeeded) throw std::runtime_error("cannot set up the account of " + email);
}

Async<bool> SignUp(NewAccount account) {
  const SignUpListRequest form{.first_name = account.name,
                               .email = account.email,
                               .password = account.password,
                               .locale = Language::LowerCode(),
                               .locale2 = Language::Is(LANGUAGE::ES) ? "en" : "es"};
  if (!(co_await REST_SignUp::Instance().POST_SignUp_UWR(form)).Ok()) co_return false;
  REST_Login::Instance().RefreshDataTypeUser();

  // A reference to the shared parent, so the role and country stay in the app's own data as well
  // as going out in the PUT.
  Parent& parent = DataController::Instance().parent;
  parent.app_role = kRole;
  parent.app_country = kCountry;
  Settings::SetString(SettingKeys::ROLE_PROFILE_SIGNUP, kRole);
  const Children child{.name = "Sofía", .age = 5, .color = "green"};
  // The child is posted only if the parent's update succeeded.
  co_return (co_await REST_User::Instance().PUT_Parent_UWR(parent)).Ok() &&
      (co_await REST_Children::Instance().POST_AddChild_UWR(child)).Ok();
}

Async<bool> LogIn(NewAccount account) {
  REST_Login& login = REST_Login::Instance();
  if (co_await login.UnifiedLogin(account.email, account.password) != ActionResult::Success)
    co_return false;
  login.RefreshDataTypeUser();
  Settings::SetInt(SettingKeys::PRE_LOGIN_USER, 1);
  co_await SyncChain::Instance().ProcessRequest(SyncOrigin::FROM_LOGIN);
  // Reads the flag and clears it in one go, so that a later login cannot take this
  // synchronisation's success for its own.
  if (!std::exchange(DataController::Instance().DONE_INTELLIGENCES_OBTAINED, false))
    co_return false;

  if (!Country::HaveCountry()) Country::Set(kCountry);
  // Reached only after a successful synchronisation: a failed one leaves this setting and the two
  // steps below undone.
  Settings::SetInt(SettingKeys::LOGGED_USER, 1);
  DataController::Instance().existUserData = true;
  ChildrensController::GetChildPlaying();
  co_return true;
}

}  // namespace

NewAccount SeedParent(LocalServer& server, const std::string& email) {
  const NewAccount account{"Camila", email, RandomPassword()};
  RunToEnd(SignUp(account), email);
  server.ConfirmEmail(email);
  SignIn(account);
  return account;
}

NewAccount MakeSchool(LocalServer& server, const std::string& email, const std::string& role) {
  const NewAccount account{"Colegio Los Aromos", email, RandomPassword()};
  server.CreateSchool(account,
                      {{"Prekínder", "Abejas", {"Mateo Rojas", "Emilia Soto"}},
                       {"Prekínder", "Pudúes", {"Lucas Muñoz"}},
                       {"Kínder", "Cóndores", {"Isidora Díaz"}}},
                      role);
  return account;
}

void SignIn(const NewAccount& account) {
  RunToEnd(LogIn(account), account.email);
}

}  // namespace brinko::SampleAccounts
