#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/calendar.h"
#include "server/server_limits.h"

namespace bw {

struct ScoreServerOptions {
  std::string host = "127.0.0.1";
  // 0 takes any free port.
  int port = 0;
  std::filesystem::path database;
  // Holds the games list, the newsletter page and promotion files. May be empty.
  std::filesystem::path publicFolder;
  // Called from the server's own threads.
  TimeSource clock = SystemUtcNow;
  ServerLimits limits;
  // The address of a reverse proxy whose forwarded addresses are believed. Empty for none.
  std::string proxy;
};

// Serves the time, user IDs, the daily and contract lists and the public files, on threads of its own, for as long as
// it lives.
class ScoreServer {
 public:
  // Throws std::runtime_error, with one clear line, when it cannot listen.
  explicit ScoreServer(const ScoreServerOptions& options);
  ~ScoreServer();

  // The database opens with the first request that needs it, so that a start costs no disk time. This opens it now,
  // and throws if it cannot.
  void OpenDatabase();

  // Such as "http://127.0.0.1:40123".
  const std::string& address() const { return address_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string address_;
};

}  // namespace bw
