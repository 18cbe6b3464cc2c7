#pragma once

#include <string>
#include <vector>

#include "common/files.h"

// Reads the .sounds files, whose format assets/sound/README.md describes.
namespace bw::bake {

using Words = std::vector<std::string>;

// Where a layer is heard: at each of `times`, and at `scattered` more places from `from` to `to`.
struct Placement {
  std::vector<double> times;
  int scattered = 0;
  double from = 0;
  double to = 0;
};

struct Layer {
  enum class Source { Synth, Abc, Mix };

  Placement placement;
  double gain = 0;  // of its peak, in decibels
  Source source = Source::Mix;
  Words synth;               // the arguments of sox's synth
  std::string abc;           // a whole tune
  std::vector<Layer> parts;  // what is mixed
  Words effects;             // for sox
};

// A sound with every shared recipe and score filled in.
struct Sound {
  std::string name;
  double level = 0;
  double loopSeconds = 0;  // 0 when it plays once
  bool music = false;
  Layer mix;
  std::string fingerprint;  // all the text that it is made from
};

std::vector<Sound> ReadSounds(const Path& folder);

}  // namespace bw::bake
