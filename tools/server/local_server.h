#pragma once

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
  /// and made anew, or emptied), puts the parent's account back as the app holds it, with the
  /// session and the children, so that the family stays signed in. `account` is a JSON object:
  /// "id", "email", "first_name", "last_name", "jwt" and "childrens", each child with "id",
  /// "name", "age", "color", "coins", "total_time" and "progress" (each intelligence's "key" and
  /// its score "proP"). The password is not known: the next login
  /// needs a new one, and the outbox says how. Gives whether it put the account back.
  bool Adopt(const std::string& account);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace brinko
