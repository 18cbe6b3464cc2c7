#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/http_listener.h"
#include "server/score_server.h"

namespace {

// HOST:PORT, where the host may be "[::1]", or left out for loopback.
void ReadListenAddress(const std::string& text, bw::ScoreServerOptions& options) {
  const std::size_t colon = text.rfind(':');
  const int port = colon == std::string::npos ? -1 : bw::ParseInt(text.substr(colon + 1)).value_or(-1);
  if (!std::in_range<std::uint16_t>(port)) throw std::runtime_error("--listen takes HOST:PORT, not " + text);
  options.port = port;
  if (colon > 0) options.host = bw::Replace(bw::Replace(text.substr(0, colon), "[", ""), "]", "");
}

void AddLimitOptions(CLI::App& app, bw::ServerLimits& limits) {
  const auto add = [&app](const char* name, const char* variable, int& value, const char* what) {
    app.add_option(name, value, what)
        ->check(CLI::PositiveNumber)
        ->envname(variable)
        ->capture_default_str()
        ->group("Limits");
  };
  add("--request-seconds", "BRASSWICK_REQUEST_SECONDS", limits.requestSeconds,
      "For the whole of one request, however slowly it comes");
  add("--idle-seconds", "BRASSWICK_IDLE_SECONDS", limits.idleSeconds, "For a connection that sends or reads nothing");
  add("--connections", "BRASSWICK_CONNECTIONS", limits.connections, "Open at once, in all");
  add("--connections-per-address", "BRASSWICK_CONNECTIONS_PER_ADDRESS", limits.connectionsPerAddress,
      "Open at once from one address, or one IPv6 /64");
  add("--id-burst", "BRASSWICK_ID_BURST", limits.idBurst, "New IDs that one address can have at once");
  add("--ids-per-minute", "BRASSWICK_IDS_PER_MINUTE", limits.idsPerMinute,
      "New IDs that one address can have a minute, after those");
}

constexpr timespec kFreeMemoryCheck{.tv_sec = 0, .tv_nsec = 500'000'000};

// What the allocator keeps free once a crowd has gone, which it hands back to the system only at the top of each
// arena; most of it lies between the connections that stay.
class FreeMemory {
 public:
  void HandBack() {
    const std::size_t free = mallinfo2().fordblks;
    if (free <= handedBack_ + kKept) {
      handedBack_ = std::min(free, handedBack_);
      return;
    }
    malloc_trim(0);
    handedBack_ = free;
  }

 private:
  static constexpr std::size_t kKept = 4 << 20;
  // What it was free when last handed back, or less since.
  std::size_t handedBack_ = 0;
};

void ServeUntilStopped(const bw::ScoreServerOptions& options) {
  // Blocked before any thread starts, so that these signals arrive here and nowhere else.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const long files = bw::RaiseOpenFileLimit();
  bw::ScoreServer server(options);
  server.OpenDatabase();
  // Said only by a server that starts, so that one that cannot says why in a line of its own.
  bw::Warn(fmt::format("up to {} files may be open, for {} connections at most", files,
                       bw::MostConnections(options.limits, files)));
  fmt::print("Listening on {}\n", server.address());
  std::fflush(stdout);
  for (FreeMemory free; sigtimedwait(&stops, nullptr, &kFreeMemoryCheck) < 0;) free.HandBack();
}

}  // namespace

int main(int argc, char** argv) try {
  bw::ScoreServerOptions options{.database = "scores.db"};
  std::string listen = "127.0.0.1:8080";
  CLI::App app("Brasswick's score server, for players who share their lists.", "brasswick-server");
  app.set_version_flag("--version", "brasswick-server " BRASSWICK_VERSION);
  app.add_option("--listen", listen, "Where to listen; port 0 takes any free one")
      ->type_name("HOST:PORT")
      ->envname("BRASSWICK_LISTEN")
      ->capture_default_str();
  app.add_option("--db", options.database, "The database of the lists")
      ->type_name("FILE")
      ->envname("BRASSWICK_DB")
      ->capture_default_str();
  app.add_option("--public-dir", options.publicFolder, "The games list, the newsletter page and promotion files")
      ->type_name("FOLDER")
      ->envname("BRASSWICK_PUBLIC_DIR");
  app.add_option("--proxy", options.proxy, "A reverse proxy whose X-Forwarded-For is believed")
      ->type_name("ADDRESS")
      ->envname("BRASSWICK_PROXY");
  AddLimitOptions(app, options.limits);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }
  ReadListenAddress(listen, options);
  ServeUntilStopped(options);
  return 0;
} catch (const std::exception& error) {
  bw::Warn(error.what());
  return 1;
}
