#pragma once

#include <string>

#include "sound/recipe_book.h"
#include "sound/wave.h"

namespace bw::bake {

// Runs sox, abc2midi and fluidsynth, without a shell, in a temporary folder of its own.
class Workbench {
 public:
  Workbench();
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  Wave Synthesise(const Words& arguments, const Words& effects) const;
  Wave Perform(const std::string& abc) const;
  Wave Apply(const Words& effects, Wave wave) const;

 private:
  // Answers what the program printed, and throws that if it failed.
  std::string Run(Words command) const;
  Wave RunSox(const Words& input, const Words& effects) const;

  Path folder_;
};

}  // namespace bw::bake
