/*
 * Keeps typed values by key in memory and mirrors them to one SQLite table. Open fills values_
 * from the table, the getters read that map, and Set changes it and notes the key in unsaved_.
 * Save raises a flag, on which EndFrame has Commit write the noted keys in one transaction. Damage
 * found on opening and a failure to write become notices, which wait for TakeNotices.
 */
#include "engine/platform/preference_store.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/database.h"
#include "engine/platform/files.h"

namespace bw {
namespace {

using Value = PreferenceStore::Value;

constexpr char kFileName[] = "preferences.db";
constexpr char kSchema[] = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
// In the order of Value's alternatives.
constexpr std::array kTypeNames{"bool", "int", "float", "text"};

Database::Value ToColumn(const Value& value) {
  return std::visit([](const auto& held) { return Database::Value(held); }, value);
}

// The columns follow the SELECT in Open: 0 is the key, 1 the type, 2 the value. A type name other
// than the first three reads as text.
Value FromRow(const Database::Row& row) {
  const std::string& type = row.Text(1);
  if (type == "bool") return row.Int(2) != 0;
  if (type == "int") return static_cast<int>(row.Int(2));
  if (type != "float") return row.Text(2);
  // SQLite keeps a NaN as no number at all.
  const auto* real = std::get_if<double>(&row[2]);
  return real ? static_cast<float>(*real) : 0.0f;
}

}  // namespace

// The folder is locked before the file is touched. lock_ is declared before database_, so on
// destruction the database closes first and the lock goes last.
PreferenceStore::PreferenceStore(const std::filesystem::path& dataFolder)
    : dataFolder_(dataFolder), lock_(std::make_unique<FolderLock>(dataFolder)) {
  const std::filesystem::path file = dataFolder / kFileName;
  try {
    Open(file);
  } catch (const DatabaseError& error) {
    // A file that is not damaged but cannot be opened stays where it is; moving it aside would
    // cost the player a good save.
    if (!error.isDamage) throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    const std::filesystem::path aside = MoveAside(file);
    Warn(fmt::format("the saved game is damaged ({}); it was moved to {}", error.what(), aside.string()));
    notices_.push_back({"notice.damaged.title", "notice.damaged", aside.filename().string()});
    Open(file);
  }
}

// Writes what is still unsaved, even if no Save asked for it.
PreferenceStore::~PreferenceStore() { Commit(); }

void PreferenceStore::Open(const std::filesystem::path& file) {
  // Held locally until the rows are read: if reading throws, this handle is closed before the
  // constructor's handler moves the file.
  auto database = std::make_unique<Database>(file, kSchema, Database::Durability::Kill);
  values_.clear();
  for (const auto& row : database->Run("SELECT key, type, value FROM preferences")) values_[row.Text(0)] = FromRow(row);
  database_ = std::move(database);
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool PreferenceStore::GetBool(std::string_view key, bool fallback) const {
  if (const auto* value = Find<bool>(key)) return *value;
  // The fallback passes through as 0 or 1: with true and an absent key, GetInt gives 1, which
  // reads as true. A stored int of 3 is true as well.
  return GetInt(key, fallback) != 0;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  if (const auto* whole = Find<int>(key)) return static_cast<float>(*whole);
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<Value> PreferenceStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // The comparison includes the type, so int 1 over bool true is a change, while setting an equal
  // value costs no write.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  unsaved_.emplace(key);
}

int PreferenceStore::Increment(std::string_view key) {
  const int count = SaturatingAdd(GetInt(key), 1);
  SetInt(key, count);
  return count;
}

void PreferenceStore::EndFrame() {
  if (std::exchange(isSaveWanted_, false)) Commit();
}

std::vector<Notice> PreferenceStore::TakeNotices() { return std::exchange(notices_, {}); }

void PreferenceStore::Commit() {
  if (unsaved_.empty()) return;
  try {
    database_->Transaction([this] {
      for (const std::string& key : unsaved_) {
        // Set puts a key into values_ before unsaved_, so it is found here. A key set three times
        // since the last commit is written once, with its latest value.
        const Value& value = values_.at(key);
        database_->Run("INSERT INTO preferences VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET type = ?2, value = ?3",
                       {key, kTypeNames[value.index()], ToColumn(value)});
      }
    });
    // Reached after the transaction has succeeded; a throw skips it, so the keys stay noted for
    // the next attempt.
    unsaved_.clear();
    isFailing_ = false;
  } catch (const DatabaseError& error) {
    // The first failure in a row is told; later ones stay quiet until a commit succeeds and resets
    // the flag.
    if (std::exchange(isFailing_, true)) return;
    Warn(fmt::format("cannot save: {}", error.what()));
    notices_.push_back({"notice.unsaved.title", "notice.unsaved", error.what()});
  }
}

}  // namespace bw
