#include <CLI/CLI.hpp>
#include <random>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/frame_loop.h"
#include "engine/platform/assets.h"
#include "engine/platform/desktop_message.h"
#include "engine/platform/window.h"
#include "launch/program.h"

namespace bw {
namespace {

void Play(Options options) {
  RequireAssets();
  std::optional<glm::ivec2> screen;
  if (options.screenWidth > 0) screen = {options.screenWidth, options.screenHeight};
  // The game gets ready and runs its first frame while the window opens, so that the window shows that frame at
  // once. Nothing of the game touches the window before then.
  std::optional<Program> program;
  // Once set, the environment is only read while the window opens beside the game.
  QuietenSoundLibraries();
  Window window("Brasswick", screen, [&](glm::ivec2 size) {
    options.screenWidth = size.x;
    options.screenHeight = size.y;
    program.emplace(std::move(options), Surroundings{.seed = std::random_device{}()});
    program->Launch();
    program->app().Step(0);
  });
  RunFrameLoop(program->app(), window);
}

// Whoever starts the game from the desktop's menu reads no standard error, so a window says it too.
void Refuse(std::string_view why) {
  Warn(why);
  ShowOnDesktop("Brasswick cannot start", std::string(why));
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) try {
  bw::Options options;
  CLI::App commandLine("Brasswick, a stealth card game", "brasswick");
  bw::DeclareOptions(commandLine, options);
  bw::ParseOrExit(commandLine, argc, argv, bw::Refuse);
  bw::Play(std::move(options));
  return 0;
} catch (const std::exception& error) {
  bw::Refuse(error.what());
  return 1;
}
