/*
 * Lists, adds, changes and removes the children of a signed-in user, and offers these handlers as
 * a table of routes. A handler that changes or removes a child first looks it up through OwnChild,
 * which ties the id to the caller. Adding and changing then answer with a fresh read, so the reply
 * shows what the database holds. FindChildren gives the rows one shape for all of them.
 */
#include <fmt/format.h>

#include "tools/server/api.h"

namespace brinko::server {
namespace {

/// What one request may add, and the most that a child may hold, so that every total fits the
/// app's numbers.
constexpr std::int64_t kMostCoinsAdded = 1'000'000;
constexpr std::int64_t kMostCoins = 1'000'000'000;
constexpr std::int64_t kMostSecondsAdded = 10'000'000;
constexpr std::int64_t kMostSeconds = 2'000'000'000;
constexpr std::int64_t kOldestAge = 120;

/// A name is refused when it is blank, or holds a control character (a NUL would cut it short
/// when it is read back).
std::string NameIn(const Call& call) {
  std::string name = call.body.at("child").at("name");
  // An empty name counts as blank too, since all_of holds when there are no characters.
  if (std::ranges::all_of(name, [](unsigned char c) { return std::isspace(c); })) {
    throw Refusal::Invalid("name_blank");
  }
  if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F; })) {
    throw Refusal::Invalid("name_invalid");
  }
  return name;
}

Json List(Call& call) {
  return FindChildren(call.database, "user_id = ?", {call.UserId()});
}

Json Add(Call& call) {
  if (std::ssize(List(call)) >= call.store.options.maxChildren) {
    throw Refusal::Invalid("profile_capacity_exceeded");
  }
  const Json& child = call.body.at("child");
  const auto id =
      call.database.Insert("INSERT INTO children (user_id, name, age, color) VALUES (?, ?, ?, ?)",
                           {call.UserId(), NameIn(call),
                            WholeNumber(child, "age", 0, kOldestAge, 0), child.value("color", "")});
  return OwnChild(call, std::to_string(id));
}

// `assignment` becomes part of the SQL, so it must be fixed text with one `?` for `value`.
// OwnChild runs while the values are gathered, so a child that is not the caller's throws before
// the update.
Json Change(Call& call, const std::string& assignment, const Json& value) {
  call.database.Query("UPDATE children SET " + assignment +
                          ", updated_at = strftime('%Y-%m-%dT%H:%M:%fZ') WHERE id = ?",
                      {value, OwnChild(call, call.id)["id"]});
  return OwnChild(call, call.id);
}

Json Rename(Call& call) {
  return Change(call, "name = ?", NameIn(call));
}

// The database clamps the sum: 5 coins with -10 added give 0, and 999,999,500 with 1,000 added
// give 1,000,000,000.
Json AddCoins(Call& call) {
  return Change(call, fmt::format("coins = min({}, max(0, coins + ?))", kMostCoins),
                WholeNumber(call.body, "coins", -kMostCoinsAdded, kMostCoinsAdded));
}

Json AddTime(Call& call) {
  return Change(call, fmt::format("total_time = min({}, total_time + ?)", kMostSeconds),
                WholeNumber(call.body, "time", 0, kMostSecondsAdded));
}

// The child's rows in `attempts` go with it, by the schema's cascade.
Json Remove(Call& call) {
  call.database.Query("DELETE FROM children WHERE id = ?", {OwnChild(call, call.id)["id"]});
  return Json::object();
}

constexpr Route kRoutes[] = {
    {"GET", "children", Access::SignedIn, List},
    {"POST", "children", Access::Parent, Add},
    {"PUT", "children/*", Access::Parent, Rename},
    {"DELETE", "children/*", Access::Parent, Remove},
    {"PUT", "children/*/coins", Access::SignedIn, AddCoins},
    {"PUT", "children/*/time", Access::SignedIn, AddTime},
};

}  // namespace

std::span<const Route> ChildRoutes() {
  return kRoutes;
}

// `condition` is joined to the SQL as it stands, so it must be fixed text. The order names
// `children.id` to sort by number: a bare `id` would mean the text alias, which puts "10" before
// "9".
Json FindChildren(Database& database, const char* condition, const Database::Values& values) {
  return database.Query(
      std::string("SELECT CAST(id AS TEXT) AS id, name, age, color, coins, total_time, created_at,"
                  " updated_at, '' AS gender, ifnull(CAST(course_id AS TEXT), '') AS course_id"
                  " FROM children WHERE ") +
          condition + " ORDER BY children.id",
      values);
}

// A child of another user gives the same NotFound as one that does not exist.
Json OwnChild(const Call& call, const std::string& id) {
  const Json found =
      FindChildren(call.database, "children.id = ? AND user_id = ?", {id, call.UserId()});
  if (found.empty()) throw Refusal::NotFound();
  return found.front();
}

}  // namespace brinko::server
