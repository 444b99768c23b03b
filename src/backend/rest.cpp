/*
 * Carries out a request for all the backend's clients and judges its answer in one place. `Send`
 * builds the HTTP request from the endpoint's row and the call, waits, and drops the answer if the
 * account's token has changed. A good answer goes to the call's parser; anything else becomes an
 * `Outcome`, which tells what to do next, and a code from the endpoint's own family.
 */
#include "backend/rest.h"

#include "core/child_files.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/shell_signals.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "platform/net/url.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

/// Hides the loading window even when the awaiting task is stopped halfway.
class LoadingWindow final {
 public:
  LoadingWindow(bool used, bool show) : used(used) {
    if (used && show) ShellSignals::Instance().loadingWindow.Emit(true);
  }
  // Sent for each request of a client that uses the loader, even if the endpoint lacks `kLoader`
  // and showed nothing.
  ~LoadingWindow() {
    if (used) ShellSignals::Instance().loadingWindow.Emit(false);
  }

 private:
  bool used;
};

// A character of one UTF-8 byte is ASCII and stays; a longer one becomes a single "?", so "né"
// gives "n?".
std::string ToAscii(const Text& text) {
  std::string ascii;
  for (const Text& character : text.Characters()) {
    ascii += character.Utf8().size() == 1 ? character.Utf8() : "?";
  }
  return ascii;
}

// A null body or an empty `entry` is left out of the request altogether.
HttpRequest Build(const Endpoint& endpoint, std::string_view argument, const Json& body,
                  const std::string& entry) {
  HttpRequest request{
      .method = std::string(endpoint.method),
      .url = REST::UrlServer() + ReplaceAll(endpoint.path, "{}", Url::Escape(argument))};
  if (endpoint.Has(kJson)) request.headers["Content-Type"] = "application/json";
  if (endpoint.Has(kAuth)) request.headers["Authorization"] = "JWT " + REST::GetJWT();
  if (!entry.empty()) request.headers["Idempotency-Key"] = entry;
  if (!body.IsNull()) request.body = endpoint.Has(kAscii) ? ToAscii(body.Dump()) : body.Dump();
  return request;
}

// The special statuses come first because 401 also lies in the range tested last. A 422 with
// "errors" is refused, but without them it has failed and may be tried again. A 401 for too many
// sessions counts as failed, not as expired.
Outcome OutcomeOfFailure(int status, const Json& body) {
  if (status == 0) return Outcome::NoResponse;
  if (status == 503) return Outcome::Maintenance;
  if (status == 401) {
    return REST::DoParse_Error(body).sessionExpired ? Outcome::SessionExpired : Outcome::Failed;
  }
  // Only the backend itself can refuse. A bare 404 may come from a proxy on the way.
  const bool final = status >= 400 && status < 500 && status != 408 && status != 429;
  return final && body.Has("errors") ? Outcome::Refused : Outcome::Failed;
}

// The first matching row wins. With the row {404, 66, challengeSlugNotFound}, a 404 gives 66 if
// the body raises that flag and the general error otherwise. Unused rows have status -1, so they
// match neither a real status nor the 0 of a missing response.
int CodeOfFailure(const Endpoint& endpoint, int status, const ErrorApi& flags) {
  for (const Endpoint::Failure& failure : endpoint.failures) {
    if (failure.status == status && (!failure.flag || flags.*failure.flag)) return failure.code;
  }
  return endpoint.Has(kUpdate) ? UpdateCode::kError : RequestCode::kError;
}

}  // namespace

std::string REST::UrlServer() {
  return Hosts::Server() + "/";
}

std::string REST::GetJWT() {
  const bool active = DataController::IsAParent() || DataController::IsASchool();
  return active ? DataController::Account().jwt : "";
}

// The flags for the session and for missing records look at the first "api" key, while
// "signing_key_lost" may stand anywhere in the list. The keys "session_expired",
// "signing_key_lost", in that order, raise both flags.
ErrorApi REST::DoParse_Error(const Json& body) {
  const std::string& api = body["errors"]["api"][0].AsString();
  const auto& keys = body["errors"]["api"].Items();
  const bool keyLost = std::ranges::any_of(
      keys, [](const Json& key) { return key.AsString() == "signing_key_lost"; });
  return {.sessionExpired = api == "session_expired",
          .sessionCapacityFull = api == "session_capacity_full",
          .recordNotFound = api == "record_not_found",
          .challengeSlugNotFound = api == "challenge_param_invalid",
          .profileCapacityExceeded =
              body["errors"]["user"][0].AsString() == "profile_capacity_exceeded",
          .signingKeyLost = keyLost};
}

Async<RestResult> REST::Send(Endpoint endpoint, Call call) {
  // Kept to compare after the wait: a different token then means that another account, or none, is
  // active.
  const std::string token = GetJWT();
  HttpResponse response;
  {
    // The inner block ends the window's life as soon as the response is there, before any parser
    // runs.
    const LoadingWindow window(loader, endpoint.Has(kLoader));
    response = co_await Http::Send(Build(endpoint, call.argument, call.body, call.entry));
  }
  if (endpoint.Has(kAuth) && token != GetJWT()) {
    // Returns before the parser, which would store one account's data in another's. Status 0
    // matches no failure row, so the code is the general error.
    co_return {Outcome::AccountChanged, CodeOfFailure(endpoint, 0, {}), response.status};
  }

  // A network's own sign-in page answers 200 too, so a body that is not JSON is no success.
  const std::optional<Json> parsed = response.body.empty() ? Json() : Json::Parse(response.body);
  // An empty body counts as null JSON and can succeed, as after a deletion. The parser comes last
  // in the condition because it stores what it reads.
  if (response.Ok() && parsed && (!call.parse || call.parse(*parsed))) {
    const int code = endpoint.Has(kUpdate) ? UpdateCode::kSuccess : RequestCode::kSuccess;
    co_return {Outcome::Done, code, response.status};
  }

  // Bodies are never logged: they hold passwords and tokens.
  LogFailure("<api> - {} {}: {}", endpoint.method, endpoint.path,
             response.Ok() ? "the answer makes no sense" : response.Describe());
  // Text that is not JSON becomes null, has no "errors" and so cannot count as a refusal.
  const Json body = parsed.value_or(Json());
  const Outcome outcome = OutcomeOfFailure(response.status, body);
  if (outcome == Outcome::SessionExpired) {
    // Written at each expiry, so a later one with the key intact clears the flag again.
    DataController::Instance().sessionKeyLost = DoParse_Error(body).signingKeyLost;
  }
  co_return {outcome, CodeOfFailure(endpoint, response.status, DoParse_Error(body)),
             response.status};
}

// An empty list passes, while one unfit id rejects the whole answer.
bool REST::IsListWithIds(const Json& answer) {
  return answer.IsArray() && std::ranges::all_of(answer.Items(), [](const Json& item) {
           return ChildFiles::IsValidId(item["id"].AsString());
         });
}

}  // namespace brinko
