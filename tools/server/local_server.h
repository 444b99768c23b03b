#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brinko {

struct ServerOptions {
  /// Holds the database, the signing key and the outbox. Made when missing.
  std::filesystem::path dataFolder;
  /// The tree that brinko-pack writes. Without one, no content is served.
  std::filesystem::path contentFolder;
  std::string host = "127.0.0.1";
  /// 0 takes a free port.
  int port = 0;
  /// Hashes passwords at the lowest cost. For tests and the driver only.
  bool cheapHashing = false;
  int maxChildren = 6;
};

struct NewAccount {
  std::string name;
  std::string email;
  std::string password;
};

/// A child as the app holds it.
struct KnownChild {
  std::string id;
  std::string name;
  std::int64_t age = 0;
  std::string color;
  std::int64_t coins = 0;
  std::int64_t totalTime = 0;
};

/// The account that the app is signed in to, as it holds it.
struct KnownAccount {
  std::string id;
  std::string email;
  std::string firstName;
  std::string lastName;
  /// "Parent" or "School".
  std::string type;
  /// The app's token: it names the session, and only this server can have signed it.
  std::string token;
  std::vector<KnownChild> children;
};

struct NewCourse {
  std::string level;
  std::string name;
  std::vector<std::string> students;
};

/// The backend and the content server, answering on threads of their own while this lives.
/// The constructor and the operations throw `std::runtime_error` with a message for the user.
class LocalServer final {
 public:
  explicit LocalServer(ServerOptions options);
  ~LocalServer();

  /// Ends in "/". The API is right below it, the content under "content/", the probe at "ping".
  std::string Url() const;

  /// `role` is "user", "unique_account", "observer" or "coordinator".
  void CreateSchool(const NewAccount& account, const std::vector<NewCourse>& courses,
                    const std::string& role = "unique_account");
  void ConfirmEmail(const std::string& email);
  /// Also ends the account's sessions.
  void SetPassword(const std::string& email, const std::string& password);
  void EndAllSessions();
  /// When the database has lost the account of a token that this server signed (it was damaged
  /// and rebuilt, or emptied), puts the account back from what the app holds, with the session and
  /// the children, so that the family stays signed in. The password is not known: the next login
  /// needs a new one, and the outbox says how. Does nothing for an account that is there.
  void Adopt(const KnownAccount& account);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace brinko
