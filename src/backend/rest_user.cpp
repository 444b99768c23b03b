/*
 * Sends changes of the signed-in account and of the device's push token, and downloads the
 * resource catalogue. The two account updates share `DoParse_ParentRefresh`, which writes the
 * backend's answer back into the account in memory; saving is left to the caller, as
 * `SetSecondaryLanguageParent` does. The catalogue bypasses `Send` and goes through `Http`
 * directly, so it builds its `RestResult` by hand.
 */
#include "backend/rest_user.h"

#include "backend/user_answer.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/local_files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

constexpr int kChange = kJson | kAuth | kLoader | kUpdate;
constexpr Endpoint kParent{"PUT", "/parents/", kChange, {kOnTooManySessions}};
constexpr Endpoint kVisits{
    "PUT", "/parents/visited_experiences/", kChange | kAscii, {kOnTooManySessions}};
constexpr Endpoint kPushToken{"POST", "users/fcm/set", kJson | kAuth};

// Copies chosen fields rather than the whole user, so the account's id, token and books are not
// touched by an update.
bool DoParse_ParentRefresh(const Json& answer) {
  const std::optional<User> user = ParseUser(answer);
  if (!user) return false;
  User& account = DataController::Account();
  for (const auto field : {&User::name, &User::first_name, &User::last_name, &User::email,
                           &User::locale, &User::locale2}) {
    // Unary `*` binds tighter than `.*`, so this reads the member of the user inside the optional.
    account.*field = *user.*field;
  }
  // An account that is not a parent's takes over just the names, the e-mail address and the
  // languages.
  if (!DataController::IsAParent()) return true;
  for (const auto field :
       {&User::updated_at, &User::created_at, &User::app_role, &User::app_country}) {
    account.*field = *user.*field;
  }
  account.visited_experiences = user->visited_experiences;
  account.marketingEmails = user->marketingEmails;
  account.weeklyReports = user->weeklyReports;
  return true;
}

}  // namespace

Async<RestResult> REST_User::PUT_Parent_UWR(const Parent& parent) {
  const User_Attributes attributes{
      {parent.locale, parent.locale2, parent.marketingEmails, parent.weeklyReports}};
  // The full name is built from its two parts: "Ana" and "Ruiz" are sent as "Ana Ruiz", whatever
  // `parent.name` holds.
  const Json fields = Json::Object({{"name", parent.first_name + " " + parent.last_name},
                                    {"first_name", parent.first_name},
                                    {"last_name", parent.last_name},
                                    {"email", parent.email},
                                    {"user_attributes", ToJson(attributes)},
                                    {"app_role", parent.app_role},
                                    {"app_country", parent.app_country}});
  return Send(kParent,
              {.body = Json::Object({{"parent", fields}}), .parse = DoParse_ParentRefresh});
}

Async<RestResult> REST_User::PUT_ParentExperiences_UWR(const std::vector<std::string>& ids) {
  return Send(kVisits, {.body = Json::Object({{"visited_experiences", ToJson(ids)}}),
                        .parse = DoParse_ParentRefresh});
}

Async<RestResult> REST_User::SetSecondaryLanguageParent() {
  Parent& parent = DataController::Instance().parent;
  const std::string first = AsciiUpper(parent.locale);
  // The comparison ignores case: "es" gets "en", while "en" and "pt" get "es". Any other first
  // language leaves `locale2` as it is.
  if (first == "ES") parent.locale2 = "en";
  if (first == "EN" || first == "PT") parent.locale2 = "es";
  const RestResult result = co_await PUT_Parent_UWR(parent);
  // Saving after the answer also stores the fields that the parser has just refreshed.
  if (result.Ok()) DataController::SaveUserData();
  co_return result;
}

Async<RestResult> REST_User::SendServerToken(std::string_view pushToken) {
  return Send(kPushToken, {.body = Json::Object({{"id", pushToken}})});
}

Async<RestResult> REST_User::GetJsonFileResource() {
  const HttpResponse response =
      co_await Http::Send({.url = Hosts::Content() + "Assets/Resources/resources_brinko.json"});
  // A body that does not parse becomes a null `Json`, which fails the object test below. The file
  // and `dataResources` then keep the last good catalogue.
  const Json catalogue = Json::Parse(response.body).value_or(Json());
  if (!response.Ok() || !catalogue.IsObject()) {
    LogFailure("<api><json> - No resource catalogue: {}", response.Describe());
    co_return {Outcome::Failed, UpdateCode::kError, response.status};
  }
  LocalFiles::SaveJsonFileResources(response.body);
  dataResources = catalogue;
  co_return {Outcome::Done, UpdateCode::kSuccess, response.status};
}

}  // namespace brinko
