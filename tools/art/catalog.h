#pragma once

#include <vector>

#include "art/picture.h"
#include "common/files.h"

namespace bw::bake {

// An animated figure as the game loads it.
struct BakedClip {
  std::string name;
  std::string source;
  std::string json;
};

// All that a folder of art sources yields.
struct Catalog {
  // The sprites that the game asks for by name.
  std::vector<Picture> stills;
  // The sprites that clips are put together from.
  std::vector<Picture> cutOuts;
  std::vector<BakedClip> clips;
  // Each clip in its pose; these are only for contact sheets.
  std::vector<Picture> previews;
};

// Reads one folder of `sources`, or all of them. A name that is given twice is an error.
Catalog ReadCatalog(const Path& sources, const std::string& folder = {});

}  // namespace bw::bake
