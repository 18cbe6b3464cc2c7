/*
 * Turns the command line and the environment into Options. DeclareOptions ties the screen, folder
 * and address options to callbacks that write straight into the given Options, so that object must
 * still exist when ParseOrExit runs them. A callback rejects a bad value by throwing
 * ValidationError, which ParseOrExit hands to `refuse` as text before it ends the program.
 * DefaultDataDir stands apart from the parsing and reads the environment itself.
 */
#include "launch/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"

namespace bw {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4096;

void ReadScreen(const std::string& text, Options& options) {
  std::istringstream stream(text);
  int width = 0, height = 0;
  char separator = 0;
  // The height must end the text: 720x1280 passes, but 720x1280p stops short of the stream's end
  // and is refused.
  const bool isRead = stream >> width >> separator >> height && separator == 'x' && stream.eof();
  // Since the width must be the smaller side, one bound on each is enough: a width of 200 or more
  // puts the height above 200, and a height of up to 4096 keeps the width below that.
  if (!isRead || width < kSmallestSide || height > kLargestSide || width >= height) {
    throw CLI::ValidationError("--screen", "expected a portrait size such as 720x1280, with sides from 200 to 4096");
  }
  options.screenWidth = width;
  options.screenHeight = height;
}

void RequireWebAddress(const char* option, const std::string& address) {
  // An empty address passes and leaves the default in force.
  if (address.empty() || address.starts_with("http://") || address.starts_with("https://")) return;
  throw CLI::ValidationError(option, "expected an address that starts with http:// or https://");
}

// Checked in the callback: CLI11 silently drops an environment variable that fails a validator.
void DeclareAddress(CLI::App& commandLine, const char* option, const char* variable, std::string& address,
                    const char* help) {
  const auto read = [option, &address](const std::string& text) {
    RequireWebAddress(option, text);
    address = text;
  };
  // CLI11 turns to the variable only when the option is absent from the command line.
  commandLine.add_option_function<std::string>(option, read, help)->envname(variable)->type_name("URL");
}

void DeclareFolder(CLI::App& commandLine, const char* option, const char* variable, std::filesystem::path& folder,
                   const char* help) {
  const auto read = [&folder](const std::string& text) { folder = text; };
  commandLine.add_option_function<std::string>(option, read, help)->envname(variable)->type_name("DIR");
}

}  // namespace

void DeclareOptions(CLI::App& commandLine, Options& options) {
  commandLine.set_version_flag("--version", "Brasswick " BRASSWICK_VERSION);
  commandLine
      .add_option_function<std::string>(
          "--screen", [&options](const std::string& text) { ReadScreen(text, options); },
          "Screen size in pixels (default: fits the desktop)")
      ->envname("BRASSWICK_SCREEN")
      ->type_name("WxH");
  DeclareFolder(commandLine, "--data-dir", "BRASSWICK_DATA_DIR", options.dataDir,
                "Where progress is kept (default: brasswick in the XDG data folder)");
  DeclareFolder(commandLine, "--cloud-dir", "BRASSWICK_CLOUD_DIR", options.cloudDir,
                "The folder that holds the cloud save (default: inside the data folder)");
  DeclareFolder(commandLine, "--public-dir", "BRASSWICK_PUBLIC_DIR", options.publicDir,
                "Pages for the embedded score server to serve");
  DeclareAddress(commandLine, "--server", "BRASSWICK_SERVER", options.addresses.server,
                 "A shared score server (default: an embedded one)");
  DeclareAddress(commandLine, "--probe-url", "BRASSWICK_PROBE_URL", options.addresses.probe,
                 "The page that tells whether the game is online (default: the server's time page)");
  DeclareAddress(commandLine, "--promo-url", "BRASSWICK_PROMO_URL", options.addresses.promo,
                 "A promotion's configuration (default: none)");
  DeclareAddress(commandLine, "--chat-url", "BRASSWICK_CHAT_URL", options.addresses.chat,
                 "The players' chat (default: none)");
}

void ParseOrExit(CLI::App& commandLine, int argc, char** argv, void (*refuse)(std::string_view line)) {
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Success derives from ParseError, so it has to be caught first, or --help would be refused as
    // a mistake.
    std::exit(commandLine.exit(request));
  } catch (const CLI::ParseError& error) {
    refuse(error.what());
    // Status 2 sets a wrong option apart from the 1 that main returns for other failures.
    std::exit(2);
  }
}

std::filesystem::path DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over as if it were unset; otherwise the folder would depend
  // on where the game was started.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "brasswick";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) throw std::runtime_error("HOME is not set; say where to keep your progress with --data-dir");
  return std::filesystem::path(home) / ".local" / "share" / "brasswick";
}

}  // namespace bw
