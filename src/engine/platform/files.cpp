/*
 * Reads and replaces whole files, reporting failure in the return value, and locks a folder,
 * reporting failure by an exception. WriteFile fills a draft and renames it over the target only
 * after WriteAndClose has forced it to the disk.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace bw {
namespace {

bool WriteAndClose(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    // One write may take only some of the bytes, so the loop goes on with the rest. Bytes left
    // over after an error mark the failure.
    if (written <= 0) break;
    bytes.remove_prefix(written);
  }
  const bool isOnDisk = bytes.empty() && fsync(descriptor) == 0;
  // The close comes first in the condition, so that it also happens after a failed write.
  return close(descriptor) == 0 && isOnDisk;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(size, '\0');
  // A file that was replaced since it was measured does not end where it should.
  if (!stream.read(bytes.data(), std::ssize(bytes)) || stream.peek() != EOF) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // The draft lies beside the target, since a rename replaces a file in one step only within one
  // file system. mkostemp turns the X's into a free name.
  std::string draft = file.string() + ".draft-XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  if (WriteAndClose(descriptor, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
  }
  // The lock goes with the descriptor, so the system releases it even when the process is killed.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws.
    close(descriptor_);
    throw std::runtime_error(fmt::format("another game is already running on the data folder {}", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace bw
