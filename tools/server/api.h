#pragma once

#include <mutex>
#include <span>
#include <stdexcept>

#include "tools/server/database.h"
#include "tools/server/local_server.h"
#include "tools/server/secrets.h"

namespace brinko::server {

/// All that the server keeps.
class Store final {
 public:
  explicit Store(ServerOptions options);

  /// Runs `work` alone, in one transaction.
  void Use(const std::function<void()>& work);

  /// Writes the mail that a real backend would send to the outbox folder.
  void Mail(const std::string& to, const std::string& subject, const std::string& text) const;

  const ServerOptions options;
  Database database;
  const Secrets secrets;

 private:
  std::mutex mutex;
};

/// Thrown to answer {"errors": {list: [key]}} with that status.
struct Refusal final : std::runtime_error {
  Refusal(int status, std::string list, const std::string& key)
      : std::runtime_error(key), status(status), list(std::move(list)) {}

  static Refusal NotFound() { return {404, "api", "record_not_found"}; }
  static Refusal Invalid(const std::string& key) { return {422, "user", key}; }

  int status;
  std::string list;
};

/// One request. A handler reads `body` with `at` and `get`: a malformed body answers 422.
struct Call {
  Store& store;
  Database& database;
  /// The id in the path, when the route has one.
  std::string id;
  std::map<std::string, std::string> query;
  Json body;
  /// The signed-in user's row, with "session_id". Null on an open route.
  Json user;

  const Json& UserId() const { return user.at("id"); }
};

enum class Access { Open, SignedIn, Parent, School };

struct Route {
  std::string_view method;
  /// Without outer slashes; a segment "*" stands for an id.
  std::string_view path;
  Access access;
  Json (*handle)(Call&);
};

std::span<const Route> AccountRoutes();
std::span<const Route> ChildRoutes();
std::span<const Route> ScoreRoutes();
std::span<const Route> SchoolRoutes();

/// Returns the new user's id.
std::int64_t AddUser(Store& store, const NewAccount& account, const std::string& type);
/// Refuses an address that has no account.
Json UserByEmail(Database& database, const std::string& email);
void ConfirmEmail(Database& database, const std::string& email);
void SetPassword(Store& store, const std::string& email, const std::string& password);
void AddSchool(Store& store, const NewAccount& account, const std::vector<NewCourse>& courses,
               const std::string& role);

/// The children that meet an SQL condition, as the API sends them.
Json FindChildren(Database& database, const char* condition, const Database::Values& values);
/// The caller's child of that id. Another account's child is refused like one that does not exist.
Json OwnChild(const Call& call, const std::string& id);

}  // namespace brinko::server
