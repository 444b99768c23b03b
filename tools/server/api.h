#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <semaphore>
#include <span>
#include <stdexcept>

#include "tools/server/database.h"
#include "tools/server/local_server.h"
#include "tools/server/secrets.h"
#include "tools/server/throttle.h"

namespace brinko::server {

/// All that the server keeps.
class Store final {
 public:
  explicit Store(ServerOptions options);

  /// Runs `work` alone, in one transaction. Slow work (a password's hash, a file) stays outside.
  void Use(const std::function<void()>& work);

  /// Writes the mail that a real backend would send to the outbox folder.
  void Mail(const std::string& to, const std::string& subject, const std::string& text);

  /// A password's hash, or whether one matches, with a bounded number of them at once: each takes
  /// tens of megabytes.
  std::string HashPassword(const std::string& password);
  bool PasswordMatches(const std::string& hash, const std::string& password);

  const ServerOptions options;
  Database database;
  const Secrets secrets;
  /// Wrong passwords, by account and, more loosely, by address.
  Throttle loginsByAccount{5, std::chrono::minutes(5)};
  Throttle loginsByAddress{100, std::chrono::minutes(5)};
  /// Mails asked for without a session.
  Throttle resetsByAccount{2, std::chrono::minutes(30)};
  Throttle resetsByAddress{10, std::chrono::minutes(30)};
  /// Mails asked for with a session: the confirmation sent again, and printable templates.
  Throttle confirmationsByAccount{3, std::chrono::minutes(30)};
  Throttle confirmationsByAddress{10, std::chrono::minutes(30)};
  Throttle templatesByAccount{10, std::chrono::hours(1)};
  Throttle templatesByAddress{30, std::chrono::hours(1)};
  /// New accounts, each with its mail.
  Throttle signUpsByAddress{20, std::chrono::hours(1)};

 private:
  std::mutex mutex;
  std::mutex outboxLock;
  int lastMail = -1;
  std::counting_semaphore<> hashing{2};
};

/// Thrown to answer {"errors": {list: [key]}} with that status.
struct Refusal final : std::runtime_error {
  Refusal(int status, std::string list, const std::string& key)
      : std::runtime_error(key), status(status), list(std::move(list)) {}

  static Refusal NotFound() { return {404, "api", "record_not_found"}; }
  static Refusal Expired() { return {401, "api", "session_expired"}; }
  static Refusal Invalid(const std::string& key) { return {422, "user", key}; }
  static Refusal TooMany() { return {429, "api", "too_many_requests"}; }

  int status;
  std::string list;
  /// A second key of the list, that tells more.
  std::string also;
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
  /// The client's address.
  std::string address;
  /// What the route's unlocked step made for its locked one.
  Json prepared;

  const Json& UserId() const { return user.at("id"); }
};

/// The whole number `object[key]`, which must lie in [low, high]; a missing one is `fallback`.
/// Anything else, a fraction or a number out of range, answers 422 "<key>_invalid".
std::int64_t WholeNumber(const Json& object, const char* key, std::int64_t low, std::int64_t high,
                         std::optional<std::int64_t> fallback = std::nullopt);

enum class Access { Open, SignedIn, Parent, School };

struct Route {
  std::string_view method;
  /// Without outer slashes; a segment "*" stands for an id.
  std::string_view path;
  Access access;
  /// Runs under the store's lock.
  Json (*handle)(Call&);
  /// Runs first, outside the lock, for the slow part of the work.
  void (*unlocked)(Call&) = nullptr;
  /// The longest body that the route reads: a longer one is refused before it is read.
  size_t mostBytes = 8 << 10;
};

std::span<const Route> AccountRoutes();
std::span<const Route> ChildRoutes();
std::span<const Route> ScoreRoutes();
std::span<const Route> SchoolRoutes();

/// Returns the new user's id. The hash is the password's, from `CheckedHash`.
std::int64_t AddUser(Store& store, const NewAccount& account, const std::string& type,
                     const std::string& passwordHash);
/// Refuses a password too short to keep.
std::string CheckedHash(Store& store, const std::string& password);
/// Refuses an address that has no account.
Json UserByEmail(Database& database, const std::string& email);
void ConfirmEmail(Database& database, const std::string& email);
void SetPassword(Store& store, const std::string& email, const std::string& passwordHash);
void AddSchool(Store& store, const NewAccount& account, const std::string& passwordHash,
               const std::vector<NewCourse>& courses, const std::string& role);
/// Puts back a parent's account that the app holds and the database lost, with the session of its
/// token. Gives whether it did.
bool Adopt(Store& store, const Json& account);

/// The children that meet an SQL condition, as the API sends them.
Json FindChildren(Database& database, const char* condition, const Database::Values& values);
/// The caller's child of that id. Another account's child is refused like one that does not exist.
Json OwnChild(const Call& call, const std::string& id);

}  // namespace brinko::server
