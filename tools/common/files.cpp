/*
 * Reads and writes whole files as bytes and lists folders, with exceptions that name the file that
 * cannot be read or written. WriteFile compares through ReadFile first, so a file with the right
 * content keeps its modification time.
 */
#include "common/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bw::bake {

std::string ReadFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
  if (exists(file) && ReadFile(file) == content) return;
  if (file.has_parent_path()) create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!(out << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // The iterator visits entries in no specified order, so sorting gives callers the same list on
  // each run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace bw::bake
