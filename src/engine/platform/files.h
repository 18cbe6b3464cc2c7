#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The whole of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file in one step, creating its folder: a reader finds the old bytes or the new, also after a power cut.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The sole right to a folder, among all processes, for as long as this lives.
class FolderLock {
 public:
  // Creates the folder. Throws std::runtime_error, with a line for the player, when it is taken or cannot be used.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace bw
