/*
 * Reads commands from standard input, one per line, runs each against a single Driver and prints
 * the answer. The game lives for the whole loop, so later commands build on earlier ones; the end
 * of input returns 0, and an exception that escapes is logged and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/log.h"
#include "support/commands.h"
#include "support/driver.h"

int main(int argc, char** argv) try {
  bw::DriverOptions options;
  CLI::App commandLine("Plays Brasswick without a window, on commands from standard input", "dev drive");
  bw::DeclareOptions(commandLine, options.game);
  commandLine.add_option("--seed", options.seed, "Seeds the engine's random numbers");
  commandLine.add_option_function<std::string>(
      "--now",
      [&options](const std::string& text) {
        const auto now = bw::DateTime::ParseUtc(text);
        if (!now) throw CLI::ValidationError("--now", "expected a moment such as 2026-12-17T12:00:00Z");
        options.now = *now;
      },
      "Starts the clock of the device and of the embedded server");
  bw::ParseOrExit(commandLine, argc, argv);

  bw::Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed at once, so a program that talks through a pipe can read this answer before it sends
    // its next command.
    std::cout << RunCommand(driver, line) << '\n' << std::flush;
  }
  return 0;
} catch (const std::exception& error) {
  bw::Warn(error.what());
  return 1;
}
