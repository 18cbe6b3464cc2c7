#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace bw {

// How a part differs from the way it was drawn.
struct PartPose {
  Vec2 shift{0, 0};
  float turn = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

// The key poses of one part in one sequence.
struct ClipTrack {
  struct Key {
    float frame;
    PartPose pose;
    // The curve that leads here from the key before.
    Ease ease;
  };

  int part;
  std::vector<Key> keys;

  PartPose At(float frame) const;
};

struct ClipSequence {
  std::string name;
  int frames = 1;
  // The frame that follows the last; 0 if the sequence plays once.
  int loop = 0;
  std::vector<int> shown;
  std::vector<int> hidden;
  std::vector<ClipTrack> tracks;
};

// A baked figure. Parts are known by their place in `parts`: parents first, in the order of drawing.
struct ClipAsset {
  struct Part {
    std::string name;
    int parent = 0;
    Vec2 at{0, 0};
    std::string sprite;
    // Another figure that stands in this part.
    std::string guest;
    // A part with sequences is a clip. The first part always is.
    std::vector<ClipSequence> sequences;
  };

  std::string name;
  std::vector<Part> parts;
};

// Reads a figure once and keeps it for good. One that is missing or damaged is reported, and stands in as a figure
// with nothing in it.
const ClipAsset& LoadClipAsset(std::string_view name);

}  // namespace bw
