#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "tools/server/api.h"

namespace brinko::server {
namespace {

namespace fs = std::filesystem;

/// Replies kept for a resent request, in days: far longer than an app keeps an entry unsent.
constexpr int kKeptReplyDays = 60;

/// Made readable by its owner alone from the start, as are the files inside.
const fs::path& MakePrivateFolder(const fs::path& folder) {
  MakeFolder(folder);
  return folder;
}

/// An empty file readable by its owner alone, unless there is one: SQLite gives its journals the
/// database's permissions.
void MakePrivateFile(const fs::path& file) {
  const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (made >= 0) close(made);
}

/// One of a bounded number of turns, for as long as it lives.
class Slot final {
 public:
  explicit Slot(std::counting_semaphore<>& slots) : slots(slots) { slots.acquire(); }
  ~Slot() { slots.release(); }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

 private:
  std::counting_semaphore<>& slots;
};

Database OpenDatabase(const fs::path& folder) {
  const fs::path file = MakePrivateFolder(folder) / "brinko.sqlite";
  MakePrivateFile(file);
  std::string fault;
  try {
    Database database(file);
    if (database.IsSound()) return database;
    fault = "it fails its check";
  } catch (const DatabaseError& error) {
    // A database that another process holds, or that cannot be opened, is not damaged: setting it
    // aside would lose it.
    if (!error.Damage()) throw;
    fault = error.what();
  }
  // The app holds what its family needs to go on, and puts it back (LocalServer::Adopt).
  LogFailure("<server> - the database is damaged, so a new one is made: {}", fault);
  for (const char* journal : {"-wal", "-shm"})
    RemovePath(file.string() + journal);
  SetAside(file);
  MakePrivateFile(file);
  return Database(file);
}

}  // namespace

Store::Store(ServerOptions serverOptions)
    : options(std::move(serverOptions)),
      database(OpenDatabase(options.dataFolder)),
      secrets(options.dataFolder / "signing.key", options.cheapHashing) {
  database.Query("DELETE FROM replies WHERE created_at < strftime('%Y-%m-%dT%H:%M:%fZ', ?)",
                 {fmt::format("-{} days", kKeptReplyDays)});
  if (secrets.KeyWasLost()) {
    database.Query("INSERT INTO key_losses (at) VALUES (?)", {std::int64_t{std::time(nullptr)}});
  }
}

void Store::Use(const std::function<void()>& work) {
  const std::scoped_lock lock(mutex);
  database.Transaction(work);
}

void Store::Mail(const std::string& to, const std::string& subject, const std::string& text) {
  const fs::path outbox = MakePrivateFolder(options.dataFolder / "outbox");
  const std::scoped_lock held(outboxLock);
  if (lastMail < 0) {
    // Once: after that the next number is known.
    lastMail = 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(outbox, ignored)) {
      lastMail = std::max(lastMail, std::atoi(entry.path().stem().c_str()));
    }
  }
  const fs::path file = outbox / fmt::format("{:04}.txt", ++lastMail);
  if (!WriteFile(file, fmt::format("To: {}\nSubject: {}\n\n{}\n", to, subject, text))) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::int64_t WholeNumber(const Json& object, const char* key, std::int64_t low, std::int64_t high,
                         std::optional<std::int64_t> fallback) {
  const auto found = object.find(key);
  if (found == object.end() && fallback) return *fallback;
  const bool whole = found != object.end() && (found->is_number_integer());
  // An unsigned number above the signed range reads as negative, and is refused with the rest.
  const std::int64_t number =
      whole && !(found->is_number_unsigned() && found->get<std::uint64_t>() > std::uint64_t(high))
          ? found->get<std::int64_t>()
          : low - 1;
  if (number < low || number > high) throw Refusal::Invalid(std::string(key) + "_invalid");
  return number;
}

std::string Store::HashPassword(const std::string& password) {
  const Slot slot(hashing);
  return secrets.HashPassword(password);
}

bool Store::PasswordMatches(const std::string& hash, const std::string& password) {
  const Slot slot(hashing);
  return Secrets::PasswordMatches(hash, password);
}

}  // namespace brinko::server
