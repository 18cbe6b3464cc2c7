#include <CLI/CLI.hpp>
#include <random>

#include "engine/core/log.h"
#include "engine/frame_loop.h"
#include "engine/platform/assets.h"
#include "engine/platform/window.h"
#include "launch/program.h"

namespace bw {
namespace {

void Play(Options options) {
  RequireAssets();
  std::optional<glm::ivec2> screen;
  if (options.screenWidth > 0) screen = {options.screenWidth, options.screenHeight};
  Window window("Brasswick", screen);
  options.screenWidth = window.screenSize().x;
  options.screenHeight = window.screenSize().y;

  Program program(std::move(options), {.seed = std::random_device{}()});
  program.Launch();
  RunFrameLoop(program.app(), window);
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) try {
  bw::Options options;
  CLI::App commandLine("Brasswick, a stealth card game", "brasswick");
  bw::DeclareOptions(commandLine, options);
  bw::ParseOrExit(commandLine, argc, argv);
  bw::Play(std::move(options));
  return 0;
} catch (const std::exception& error) {
  bw::Warn(error.what());
  return 1;
}
