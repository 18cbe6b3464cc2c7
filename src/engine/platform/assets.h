#pragma once

#include <filesystem>
#include <string>

namespace bw {

// The baked assets: ../share/brasswick from the program's own folder, with art/, sound/, text/ and data/ in it.
const std::filesystem::path& AssetFolder();

// The whole of a file below AssetFolder(). A missing one is reported as a problem and reads as empty.
std::string ReadAsset(const std::filesystem::path& relative);

}  // namespace bw
