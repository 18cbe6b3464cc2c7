#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bw {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& what, bool isDamage) : std::runtime_error(what), isDamage(isDamage) {}
  // The file's content is at fault, not the disk or the rights to it.
  bool isDamage;
};

// An SQLite file in which a finished write survives a kill, and by choice a power cut. Every failure throws
// DatabaseError. For one thread at a time.
class Database {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  struct Row : std::vector<Value> {
    std::int64_t Int(std::size_t column) const;
    const std::string& Text(std::size_t column) const;
  };
  // What a finished write survives. A power cut can only lose the last writes of a file that survives a kill: it
  // never damages it. A commit that survives a power cut waits for the disk, often for milliseconds.
  enum class Durability { Kill, PowerCut };

  // Creates the file when there is none, checks all of it for damage, and runs `schema` as one transaction.
  Database(const std::filesystem::path& file, const char* schema, Durability durability = Durability::PowerCut);
  // Reads beside a connection that opened the file, checked it, and writes it: with its write-ahead log, a read never
  // waits for a write.
  struct ReadOnly {};
  Database(const std::filesystem::path& file, ReadOnly);

  // Runs one statement with its parameters bound, and answers its rows.
  std::vector<Row> Run(const std::string& sql, std::initializer_list<Value> parameters = {});
  // Keeps all that `work` writes, or nothing of it.
  void Transaction(const std::function<void()>& work);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Verify();
  void Check(int code) const;
  void Execute(const char* script);
  sqlite3_stmt* Prepared(const std::string& sql);

  std::unique_ptr<sqlite3, Closer> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

// Renames a damaged file, and its SQLite journals if it has any, to a free name beside it, which it answers.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace bw
