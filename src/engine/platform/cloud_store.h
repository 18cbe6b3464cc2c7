#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace bw {

// Texts by key in a folder that several devices may share, one file for each key.
class CloudStore : public Service<CloudStore> {
 public:
  explicit CloudStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Empty when the key has no text. Nothing when it has one that cannot be got at just now.
  std::optional<std::string> GetString(const std::string& key) const;
  // It reaches the folder with the next synchronisation.
  void SetString(const std::string& key, std::string text) { unsent_[key] = std::move(text); }
  // Keeps the key's text under another name, which leaves the key empty.
  [[nodiscard]] bool PutAside(const std::string& key);

  // Ends on a later frame, in `synchronized` with whether it succeeded.
  void Synchronize() { isSynchronizing_ = true; }
  Signal<bool> synchronized;

  // Once per frame.
  void Poll();

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> unsent_;
  bool isSynchronizing_ = false;
};

}  // namespace bw
