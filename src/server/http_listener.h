#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/address_counts.h"
#include "server/byte_budget.h"
#include "server/http_exchange.h"
#include "server/server_limits.h"

namespace bw {

class Crowd;
class EventLoop;
class Workers;

// An HTTP server on threads of its own, for an open network: an event loop on each thread, so that no slow client
// holds up another, every request bounded in size and in time, and an idle connection a few hundred bytes. It starts
// and stops at once and holds its port alone.
class HttpListener {
 public:
  // What all the connections hold of requests beyond their own shares, which only heads far heavier than the game's
  // need.
  static constexpr std::size_t kSharedInputBytes = 16 << 20;

  // Forwarded addresses are believed only from `proxy`, an address; empty for none. Each request is answered by
  // `atOnce` on the loop that read it, and what that leaves by `handler` on threads of their own.
  HttpListener(const ServerLimits& limits, const std::string& proxy, HttpHandler handler, QuickHandler atOnce);
  ~HttpListener();

  // Port 0 takes any free one. Answers the address that it serves; throws std::runtime_error when it cannot.
  std::string Listen(const std::string& host, int port);

 private:
  const ServerLimits limits_;
  const std::string proxy_;
  const HttpHandler handler_;
  const QuickHandler atOnce_;
  AddressCounts counts_;
  std::unique_ptr<Crowd> crowd_;
  ByteBudget input_;
  std::unique_ptr<Workers> workers_;
  int socket_ = -1;
  std::vector<std::unique_ptr<EventLoop>> loops_;
};

// Raises the soft limit on open files to the hard one, and answers it: each connection takes one, and so does each
// file that is being sent.
long RaiseOpenFileLimit();
// As many as the limits allow and there are files for, with some to spare.
long MostConnections(const ServerLimits& limits, long openFiles);

}  // namespace bw
