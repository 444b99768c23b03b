#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace brinko::server {

using Json = nlohmann::ordered_json;

/// What SQLite refused, with its code.
struct DatabaseError final : std::runtime_error {
  DatabaseError(const std::string& message, int code) : std::runtime_error(message), code(code) {}

  /// Another connection held the file for longer than the wait.
  bool Busy() const;
  /// The file holds no sound database.
  bool Damage() const;

  int code;
};

/// The server's SQLite file. Values go in as bound parameters and rows come out as JSON objects.
class Database final {
 public:
  using Values = std::vector<Json>;

  /// Throws `DatabaseError` when the file holds no database or cannot be opened.
  explicit Database(const std::filesystem::path& file);

  /// Whether the file passes SQLite's check of its pages and indexes.
  bool IsSound();

  /// Runs one statement and returns the array of its rows.
  Json Query(const std::string& sql, const Values& values = {});
  /// The first row, or null.
  Json Find(const std::string& sql, const Values& values = {});
  /// Runs an insertion and returns the new row's id.
  std::int64_t Insert(const std::string& sql, const Values& values);

  /// Keeps all that `work` did, or none of it when it throws.
  void Transaction(const std::function<void()>& work);

 private:
  void Execute(const char* sql);
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

}  // namespace brinko::server
