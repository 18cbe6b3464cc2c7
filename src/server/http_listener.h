#pragma once

#include <memory>
#include <string>

#include "server/http_exchange.h"
#include "server/server_limits.h"

struct MHD_Daemon;

namespace bw {

class ConnectionWatch;

// An HTTP server on threads of its own, for an open network: one event loop for each thread, so that no slow client
// holds up another, and every request bounded in size and in time. It starts and stops at once and holds its port
// alone.
class HttpListener {
 public:
  // The head of a request: its first line and each header, their number, and all of it.
  static constexpr std::size_t kLongestLine = 8 << 10;
  static constexpr std::size_t kMostHeaders = 100;
  static constexpr std::size_t kMostHeadBytes = 64 << 10;
  static constexpr std::size_t kMostBodyBytes = 16 << 10;

  // Forwarded addresses are believed only from `proxy`, an address; empty for none.
  HttpListener(const ServerLimits& limits, const std::string& proxy, HttpHandler handler);
  ~HttpListener();

  // Port 0 takes any free one. Answers the address that it serves; throws std::runtime_error when it cannot.
  std::string Listen(const std::string& host, int port);

  // For the library's calls.
  struct Calls;

 private:
  const ServerLimits limits_;
  const std::string proxy_;
  const HttpHandler handler_;
  std::unique_ptr<ConnectionWatch> watch_;
  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace bw
