#include "server/http_listener.h"

#include <fmt/format.h>
#include <netdb.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "server/client_address.h"
#include "server/crowd.h"
#include "server/event_loop.h"
#include "server/workers.h"

namespace bw {
namespace {

constexpr unsigned kLoops = 4;
// For the answers that read or write the lists: as many as can wait for the disk at once, one writing and the others
// reading.
constexpr unsigned kWorkers = 4;
// Requests that wait for a worker, each of some 85 KiB at the most. Beyond them, a client is told to come back.
constexpr std::size_t kMostWaiting = 256;
// Files that are not connections: the database, its journal, the loops' own, and a few to spare.
constexpr long kFilesBesideConnections = 64;

// One that the caller owns, bound and listening, and that never blocks.
int BoundSocket(const std::string& host, int port) {
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int bound = -1;
  for (const addrinfo* each = found; each != nullptr && bound < 0; each = each->ai_next) {
    bound = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, each->ai_protocol);
    const int yes = 1;
    // Not SO_REUSEPORT, which would let a second server take half of the requests unnoticed.
    setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(bound, each->ai_addr, each->ai_addrlen) != 0 || listen(bound, SOMAXCONN) != 0) {
      close(bound);
      bound = -1;
    }
  }
  freeaddrinfo(found);
  return bound;
}

int PortOf(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

long OpenFileLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  return files.rlim_cur == RLIM_INFINITY ? std::numeric_limits<long>::max() : static_cast<long>(files.rlim_cur);
}

}  // namespace

long RaiseOpenFileLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  return OpenFileLimit();
}

// No more than there are files for, the crowd's leeway included, so that a full server makes room rather than fail to
// take one.
long MostConnections(const ServerLimits& limits, long openFiles) {
  const long files = (openFiles - kFilesBesideConnections) * Crowd::kLeeway / (Crowd::kLeeway + 1);
  return std::clamp(files, long{kLoops}, long{limits.connections});
}

HttpListener::HttpListener(const ServerLimits& limits, const std::string& proxy, HttpHandler handler,
                           QuickHandler atOnce)
    : limits_(limits),
      proxy_(AddressText(proxy)),
      handler_(std::move(handler)),
      atOnce_(std::move(atOnce)),
      counts_(limits.connectionsPerAddress),
      input_(kSharedInputBytes) {
  if (!proxy.empty() && proxy_.empty()) throw std::runtime_error("the proxy must be an address, not " + proxy);
}

// The workers finish what they have before the loops that their answers go to are gone.
HttpListener::~HttpListener() {
  for (const auto& loop : loops_) loop->Stop();
  workers_.reset();
  loops_.clear();
  if (socket_ >= 0) close(socket_);
}

std::string HttpListener::Listen(const std::string& host, int port) {
  socket_ = BoundSocket(host, port);
  if (socket_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  crowd_ = std::make_unique<Crowd>(static_cast<std::size_t>(MostConnections(limits_, OpenFileLimit())));
  workers_ = std::make_unique<Workers>(kWorkers, kMostWaiting);
  const LoopSetting setting{limits_, handler_, atOnce_, workers_.get(), proxy_, socket_};
  for (unsigned i = 0; i < kLoops; ++i) {
    loops_.push_back(std::make_unique<EventLoop>(setting, LoopShares{counts_, *crowd_, input_}));
  }
  const bool isIPv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", isIPv6 ? '[' + host + ']' : host, PortOf(socket_));
}

}  // namespace bw
