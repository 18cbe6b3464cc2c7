/*
 * Locates the asset folder once and reads files below it; RequireAssets throws if a main folder is
 * missing, while ReadAsset only reports a missing file.
 */
#include "engine/platform/assets.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace bw {

const std::filesystem::path& AssetFolder() {
  // Starts from the program's real path, so the working directory plays no part: /usr/bin with
  // ../share/brasswick gives /usr/share/brasswick.
  static const std::filesystem::path folder =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / BRASSWICK_ASSETS_FROM_PROGRAM)
          .lexically_normal();
  return folder;
}

void RequireAssets() {
  for (const char* kind : {"art", "sound", "text", "data"}) {
    if (std::filesystem::exists(AssetFolder() / kind)) continue;
    throw std::runtime_error("the game's assets are missing from " + AssetFolder().string());
  }
}

std::string ReadAsset(const std::filesystem::path& relative) {
  std::ifstream file(AssetFolder() / relative, std::ios::binary);
  if (!file) ReportProblem("missing asset: " + relative.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace bw
