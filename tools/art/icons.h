#pragma once

#include <string>

#include "common/files.h"

namespace bw::bake {

// Renders the desktop icons of `sources` (icon.svg, and icon-small.svg for the smallest size) into `share`:
// icons/hicolor/ at each usual size and as a scalable one, all named `id`, and brasswick/icon.png for the window.
void BakeIcons(const Path& sources, const std::string& id, const Path& share);

}  // namespace bw::bake
