/*
 * Wraps SQLite's C interface and turns its result codes into exceptions. Run takes a cached
 * statement from Prepared, binds the values and copies every row out before it resets the
 * statement; Execute is for scripts and drops their rows. Both end in Check, which tells damaged
 * content from other failures, so that a caller can decide on MoveAside. Close the file's
 * connection before that, since an open one would go on using the renamed file.
 */
#include "engine/platform/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace bw {
namespace {

constexpr int kBusyMilliseconds = 2000;

// Places count from 1. SQLITE_TRANSIENT makes SQLite copy the text, because the binding outlives
// the caller's value.
int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, place, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, place, *real);
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A NULL or a blob lands in the text branch, and NULL comes back as an empty string. The text is
// fetched before its length, because the fetch may convert the value and change its byte count.
Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
  if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

template <class T>
const T& Expect(const Database::Value& value) {
  // SQLite's column types do not bind, so a text can sit in an INTEGER column; this is where it
  // shows, and it counts as damage.
  if (!std::holds_alternative<T>(value)) throw DatabaseError("a column holds a value of the wrong type", true);
  return std::get<T>(value);
}

}  // namespace

std::int64_t Database::Row::Int(std::size_t column) const { return Expect<std::int64_t>(at(column)); }

const std::string& Database::Row::Text(std::size_t column) const { return Expect<std::string>(at(column)); }

// connection_ is declared before statements_, so the statements are finalized first; sqlite3_close
// refuses a connection that still has some.
void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, const char* schema, Durability durability) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  // Owned before the check: a failed open usually hands over a connection too, which must be
  // closed and holds the error message.
  connection_.reset(connection);
  Check(opened);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  // With a write-ahead log, NORMAL leaves a commit in the system's cache, which a killed process cannot lose; only
  // checkpoints wait for the disk. FULL waits at every commit.
  Execute(durability == Durability::Kill ? "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL"
                                         : "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL");
  Verify();
  Transaction([&] { Execute(schema); });
}

Database::Database(const std::filesystem::path& file, ReadOnly) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  connection_.reset(connection);
  Check(opened);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

std::vector<Database::Row> Database::Run(const std::string& sql, std::initializer_list<Value> parameters) {
  // A statement that is left unfinished would hold its lock.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepared(sql), sqlite3_reset);
  int place = 0;
  for (const Value& parameter : parameters) Check(Bind(statement.get(), ++place, parameter));

  std::vector<Row> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) row.push_back(ReadColumn(statement.get(), i));
  }
  // SQLITE_DONE passes. Anything else, such as SQLITE_BUSY after two seconds of waiting, throws,
  // and the rows read so far are dropped.
  Check(code);
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock now, so a wait for another writer happens here and not halfway
  // through `work`. It stands outside the try because a failed BEGIN leaves nothing to roll back.
  // A nested Transaction fails here, which makes the outer one roll back.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Unchecked: after some failures SQLite has rolled back already.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Verify() {
  const std::string verdict = Run("PRAGMA integrity_check(1)").at(0).Text(0);
  if (verdict != "ok") throw DatabaseError(verdict, true);
}

void Database::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the file's tables are not the ones we made.
  const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection_.get()), isDamage);
}

void Database::Execute(const char* script) {
  Check(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepared(const std::string& sql) {
  // When preparing fails, the entry stays null and the next call tries again.
  auto& statement = statements_[sql];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, nullptr));
    statement.reset(prepared);
  }
  return statement.get();
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
  std::string aside;
  // For "a.db" this tries "a.db.damaged-1", then "a.db.damaged-2". A journal's suffix goes after
  // the number, so that "a.db.damaged-1-wal" still belongs to its database.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // The journals go first: one that stayed behind would be replayed into the next database of this name.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (std::filesystem::exists(file.string() + suffix))
      std::filesystem::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace bw
