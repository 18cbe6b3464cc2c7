#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/files.h"

namespace bw::bake {

// Where a part is at one frame, measured from where it was drawn: y runs down and turns are clockwise, as in SVG.
struct Key {
  int frame = 1;
  double x = 0, y = 0, turn = 0, scaleX = 1, scaleY = 1, alpha = 1;
  // How the part gets here from the key before.
  std::string ease = "smooth";
};

struct Sequence {
  std::string name;
  int frames = 1;
  // The frame that follows the last; 0 if the sequence plays once.
  int loop = 0;
  // By part. A looping track ends with a key one frame past the last, which closes the loop.
  std::map<std::string, std::vector<Key>> tracks;
};

// A part that plays sequences of its own.
struct RigClip {
  std::string name;
  std::vector<Sequence> sequences;
};

// The file of key poses that goes with one or more drawings. Names in it are patterns.
struct Rig {
  struct Look {
    std::string name;
    std::string palette;
  };

  std::string name;
  std::vector<std::string> states;
  std::vector<Look> looks;
  // By part; the drawing as a whole is "root".
  std::map<std::string, RigClip> clips;
  // Drawn behind the figure in contact sheets.
  std::string backdrop;
};

Rig ReadRig(const Path& file);

}  // namespace bw::bake
