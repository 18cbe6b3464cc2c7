#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the bakers share. Failures are exceptions whose text is fit to print.
namespace bw::bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);
// Makes the folders on the way, and leaves a file alone that already holds `content`.
void WriteFile(const Path& file, std::string_view content);
// The files with that extension (".svg"; empty for any) in and below a folder, sorted. None if there is no folder.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});

}  // namespace bw::bake
