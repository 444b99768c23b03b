/*
 * Wraps one SQLite connection: it sets up the tables on opening, runs statements with bound
 * values, and turns each row into a JSON object. Single statements go through Query, on which Find
 * and Insert rest, while the schema and the transaction commands go through Execute. A failure in
 * either ends in Fail, which throws the connection's last error with its code, so that a caller
 * can tell a busy file from a damaged one.
 */
#include "tools/server/database.h"

#include <sqlite3.h>

namespace brinko::server {
namespace {

// How long SQLite keeps trying for a lock before a statement fails as busy.
constexpr int kBusyMilliseconds = 5000;

constexpr const char* kSchema = R"(
PRAGMA foreign_keys = ON;
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  account_type TEXT NOT NULL,
  role TEXT NOT NULL DEFAULT 'user',
  first_name TEXT NOT NULL,
  last_name TEXT NOT NULL DEFAULT '',
  app_role TEXT NOT NULL DEFAULT '',
  app_country TEXT NOT NULL DEFAULT '',
  preferences TEXT NOT NULL DEFAULT '{}',
  push_token TEXT NOT NULL DEFAULT '',
  confirmed_at TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ')),
  updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ')));
CREATE TABLE IF NOT EXISTS sessions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS visits (
  user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  experience TEXT NOT NULL,
  UNIQUE (user_id, experience));
CREATE TABLE IF NOT EXISTS levels (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  name TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ')));
CREATE TABLE IF NOT EXISTS courses (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  level_id INTEGER NOT NULL REFERENCES levels ON DELETE CASCADE,
  name TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ')));
CREATE TABLE IF NOT EXISTS children (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  course_id INTEGER REFERENCES courses ON DELETE CASCADE,
  name TEXT NOT NULL,
  age INTEGER NOT NULL,
  color TEXT NOT NULL,
  coins INTEGER NOT NULL DEFAULT 0,
  total_time INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ')),
  updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ')));
CREATE TABLE IF NOT EXISTS attempts (
  child_id INTEGER NOT NULL REFERENCES children ON DELETE CASCADE,
  challenge TEXT NOT NULL,
  book TEXT NOT NULL,
  duration INTEGER NOT NULL,
  options INTEGER NOT NULL,
  score REAL NOT NULL);
CREATE INDEX IF NOT EXISTS attempts_by_child ON attempts (child_id);
-- The answer given to a request that named itself, for when the same request comes again.
CREATE TABLE IF NOT EXISTS replies (
  user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  key TEXT NOT NULL,
  body TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ')),
  PRIMARY KEY (user_id, key));
-- When the key that signs the sessions was lost: a session signed before is told apart.
CREATE TABLE IF NOT EXISTS key_losses (at INTEGER NOT NULL);
-- The app takes a child id of six characters or fewer for one of its own.
INSERT INTO sqlite_sequence (name, seq) SELECT 'children', 1000000
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'children');
COMMIT;
)";

// A null, boolean, array or object is left unbound, which SQLite reads as NULL. Text is not copied
// (SQLITE_STATIC), so `value` must outlive the statement; Query finalizes it before the caller's
// values can go.
void Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  } else if (value.is_number_integer()) {
    // Tested before is_number, which holds for integers too: as doubles, those beyond 2^53 would
    // be rounded.
    sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
  } else if (value.is_number()) {
    sqlite3_bind_double(statement, index, value.get<double>());
  }
}

Json Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    case SQLITE_TEXT:
      // Whole, even past a NUL.
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                         static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    default:
      return nullptr;
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : handle(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite usually gives a handle even when opening fails. Owning it first lets Fail read its
  // message and lets it be closed.
  handle.reset(opened);
  if (result != SQLITE_OK) Fail();
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  // A file that is no database is first noticed here, since opening alone does not read it.
  Execute(kSchema);
}

bool Database::IsSound() {
  const Json rows = Query("PRAGMA quick_check");
  return rows.size() == 1 && rows[0].begin().value() == "ok";
}

// Only the first statement in `sql` is run. Columns are keyed by name, so of two with the same
// name the later value stays.
Json Database::Query(const std::string& sql, const Values& values) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Json& value : values)
    Bind(statement, ++index, value);

  Json rows = Json::array();
  for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
    if (step != SQLITE_ROW) Fail();
    Json& row = rows.emplace_back(Json::object());
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row[sqlite3_column_name(statement, column)] = Column(statement, column);
    }
  }
  return rows;
}

Json Database::Find(const std::string& sql, const Values& values) {
  const Json rows = Query(sql, values);
  return rows.empty() ? Json() : rows.front();
}

// The id is the connection's latest, so no other insertion on it may come between these two calls.
std::int64_t Database::Insert(const std::string& sql, const Values& values) {
  Query(sql, values);
  return sqlite3_last_insert_rowid(handle.get());
}

// Transactions do not nest: a BEGIN inside another fails and throws.
void Database::Transaction(const std::function<void()>& work) {
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    // Inside the try, so that a COMMIT that fails is rolled back as well.
    Execute("COMMIT");
  } catch (...) {
    // The result is ignored: SQLite may have rolled back by itself, and the first exception is the
    // one to pass on.
    sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Execute(const char* sql) {
  if (sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

// The handle is null only when SQLite had no memory to make one, and then there is no code to ask
// for.
void Database::Fail() const {
  const int code = handle ? sqlite3_errcode(handle.get()) : SQLITE_CANTOPEN;
  throw DatabaseError(std::string("database: ") + sqlite3_errmsg(handle.get()), code);
}

// Compares primary codes, which sqlite3_errcode gives as long as extended codes are not turned on.
bool DatabaseError::Busy() const {
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool DatabaseError::Damage() const {
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace brinko::server
