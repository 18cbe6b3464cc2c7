#include "launch/program.h"

#include "server/score_server.h"

namespace bw {

Program::Program(Options options, const Surroundings& surroundings) : addresses_(std::move(options.addresses)) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  if (options.cloudDir.empty()) options.cloudDir = options.dataDir / "cloud";
  // First, since it is the app that claims the data folder.
  app_.emplace(App::Setup{options.dataDir, options.cloudDir, options.screenWidth, options.screenHeight}, surroundings);

  if (addresses_.server.empty()) {
    // Only this computer reaches it, so a limit on new IDs would guard against nothing.
    server_ = std::make_unique<ScoreServer>(ScoreServerOptions{.database = options.dataDir / "scores.db",
                                                               .publicFolder = options.publicDir,
                                                               .clock = surroundings.clock,
                                                               .limits = {.idBurst = 1'000'000}});
    addresses_.server = server_->address();
  }
  while (addresses_.server.ends_with('/')) addresses_.server.pop_back();
  if (addresses_.probe.empty()) addresses_.probe = addresses_.server + "/time.php";
}

Program::~Program() = default;

void Program::Launch() { game_.emplace(addresses_); }

}  // namespace bw
