#pragma once

#include <filesystem>

#include "engine/core/log.h"
#include "game/game.h"

namespace CLI {
class App;
}

namespace bw {

// What the command line and the environment say about a run. Whatever is left empty gets its default at launch.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path cloudDir;
  std::filesystem::path publicDir;
  // In pixels; 0 fits the desktop.
  int screenWidth = 0;
  int screenHeight = 0;
  Addresses addresses;
};

// Adds the game's options, with --help and --version, to a command line.
void DeclareOptions(CLI::App& commandLine, Options& options);

// Leaves the program after --help or --version, or after `refuse` has had one line on a wrong option.
void ParseOrExit(CLI::App& commandLine, int argc, char** argv, void (*refuse)(std::string_view line) = Warn);

// The game's folder in the user's XDG data folder.
std::filesystem::path DefaultDataDir();

}  // namespace bw
