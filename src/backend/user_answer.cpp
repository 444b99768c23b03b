/*
 * Turns the backend's JSON into a `User`; `ParseSession` builds on `ParseUser` and adds the token.
 */
#include "backend/user_answer.h"

#include "platform/storage/json_record.h"

namespace brinko {

std::optional<User> ParseUser(const Json& answer) {
  auto user = FromJson<User>(answer);
  if (user.id.empty()) return std::nullopt;
  // The preferences are a nested object with its own field names, so they are copied over one by
  // one.
  const auto preferences = FromJson<Preferences>(answer["preferences"]);
  user.locale = preferences.locale;
  user.locale2 = preferences.locale2;
  user.marketingEmails = preferences.receive_marketing_emails;
  user.weeklyReports = preferences.receive_weekly_reports;
  user.typeUser = answer["account_type"].AsString();
  user.confirmedAt = answer["confirmed_at"].AsString();
  user.childrenCount = answer["children_count"].AsInt();
  return user;
}

std::optional<User> ParseSession(const Json& answer) {
  std::optional<User> user = ParseUser(answer["user"]);
  // An empty id in "user" makes the whole session absent, even with a token.
  if (!user || answer["jwt"].AsString().empty()) return std::nullopt;
  user->jwt = answer["jwt"].AsString();
  return user;
}

}  // namespace brinko
