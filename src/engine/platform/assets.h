#pragma once

#include <filesystem>
#include <string>

namespace bw {

// The baked assets, with art/, sound/, text/ and data/ in it. They lie as the install folders place them from the
// program's own folder (../share/brasswick by default), in the build tree as in an installed one.
const std::filesystem::path& AssetFolder();

// Throws std::runtime_error, with a line for the player, when they are not there.
void RequireAssets();

// The whole of a file below AssetFolder(). A missing one is reported as a problem and reads as empty.
std::string ReadAsset(const std::filesystem::path& relative);

}  // namespace bw
