#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/notice.h"

namespace bw {

class Database;
class FolderLock;

// All that the game remembers, as values by key. Reads and writes touch only memory; Save has everything written so
// far go to disk at the frame's end, in one transaction, so that a change across several keys is all or nothing.
class PreferenceStore : public Service<PreferenceStore> {
 public:
  using Value = std::variant<bool, int, float, std::string>;

  // Throws std::runtime_error, with a line for the player, when the folder is unusable or another game runs on it.
  explicit PreferenceStore(const std::filesystem::path& dataFolder);
  // Saves.
  ~PreferenceStore();

  // A key that is absent, or holds another type, gives the fallback. An int also reads as a bool or a float.
  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::optional<Value> Get(std::string_view key) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }

  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, Value value);
  // Counts an int up by one, without overflowing, and answers it.
  int Increment(std::string_view key);

  void Save() { isSaveWanted_ = true; }

  // Commits, if this frame saved. What fails to be written is tried again with the next save.
  void EndFrame();
  // What the player has yet to be told: that damaged data was moved aside, that saving has begun to fail.
  std::vector<Notice> TakeNotices();

  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Open(const std::filesystem::path& file);
  void Commit();

  std::filesystem::path dataFolder_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<Database> database_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> unsaved_;
  std::vector<Notice> notices_;
  bool isSaveWanted_ = false;
  bool isFailing_ = false;
};

inline PreferenceStore& Prefs() { return PreferenceStore::Current(); }

}  // namespace bw
