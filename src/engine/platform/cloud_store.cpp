#include "engine/platform/cloud_store.h"

#include "engine/platform/database.h"
#include "engine/platform/files.h"

namespace bw {

std::optional<std::string> CloudStore::GetString(const std::string& key) const {
  std::error_code error;
  if (!std::filesystem::exists(folder_ / key, error) && !error) return "";
  return ReadFile(folder_ / key);
}

bool CloudStore::PutAside(const std::string& key) {
  try {
    Warn("the cloud's copy cannot be read; it was moved to " + MoveAside(folder_ / key).string());
    return true;
  } catch (const std::filesystem::filesystem_error&) {
    return false;
  }
}

void CloudStore::Poll() {
  if (!std::exchange(isSynchronizing_, false)) return;
  bool hasSucceeded = true;
  // A text that fails is dropped: sent later, it might replace a newer one from another device.
  for (const auto& [key, text] : std::exchange(unsent_, {})) hasSucceeded &= WriteFile(folder_ / key, text);
  synchronized.Emit(hasSucceeded);
}

}  // namespace bw
