#pragma once

#include <vector>

#include "art/picture.h"
#include "common/files.h"

namespace bw::bake {

// Draws the pictures in rows, each over its name; large ones are shrunk.
void WriteContactSheet(const std::vector<Picture>& pictures, const Path& file);

}  // namespace bw::bake
