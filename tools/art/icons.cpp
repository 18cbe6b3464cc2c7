#include "art/icons.h"

#include <fmt/format.h>

#include "art/raster.h"

namespace bw::bake {
namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
// At this size the large drawing's glow and three-ringed bow blur into a smudge.
constexpr int kLargestSmall = 16;
// Window managers scale it for title bars and switchers.
constexpr int kWindowSize = 64;

}  // namespace

void BakeIcons(const Path& sources, const std::string& id, const Path& share) {
  const Path small = sources / "icon-small.svg", large = sources / "icon.svg";
  const std::string smallSvg = ReadFile(small), largeSvg = ReadFile(large);
  const Path hicolor = share / "icons" / "hicolor";
  for (const int size : kSizes) {
    const bool isSmall = size <= kLargestSmall;
    const Surface icon = RenderSquare(isSmall ? smallSvg : largeSvg, size, (isSmall ? small : large).string());
    WritePng(icon, hicolor / fmt::format("{0}x{0}", size) / "apps" / (id + ".png"));
    if (size == kWindowSize) WritePng(icon, share / "brasswick" / "icon.png");
  }
  WriteFile(hicolor / "scalable" / "apps" / (id + ".svg"), largeSvg);
}

}  // namespace bw::bake
