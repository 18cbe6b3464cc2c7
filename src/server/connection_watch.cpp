#include "server/connection_watch.h"

#include <sys/socket.h>

namespace bw {
namespace {

constexpr std::chrono::milliseconds kSweepInterval{200};

}  // namespace

ConnectionWatch::ConnectionWatch(const ServerLimits& limits, std::string proxy)
    : limits_(limits), proxy_(std::move(proxy)), sweeper_([this] { CutOffLateRequests(); }) {}

ConnectionWatch::~ConnectionWatch() {
  {
    const std::scoped_lock lock(mutex_);
    isStopping_ = true;
  }
  wake_.notify_all();
  sweeper_.join();
}

bool ConnectionWatch::Admits(const std::string& client) {
  const std::scoped_lock lock(mutex_);
  return client == proxy_ || perClient_[client] < limits_.connectionsPerAddress;
}

void ConnectionWatch::Opened(int socket, const std::string& client) {
  const std::scoped_lock lock(mutex_);
  open_[socket] = {client, Clock::now()};
  if (client != proxy_) ++perClient_[client];
}

void ConnectionWatch::Answered(int socket) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = open_.find(socket); found != open_.end()) found->second.since = Clock::now();
}

void ConnectionWatch::Closed(int socket) {
  const std::scoped_lock lock(mutex_);
  const auto found = open_.find(socket);
  if (found == open_.end()) return;
  if (const auto count = perClient_.find(found->second.client); count != perClient_.end() && --count->second <= 0) {
    perClient_.erase(count);
  }
  open_.erase(found);
}

// A connection is reported closed before its socket is, so a socket that is shut down here has not been reused.
void ConnectionWatch::CutOffLateRequests() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, kSweepInterval, [this] { return isStopping_; })) {
    const Clock::time_point late = Clock::now() - std::chrono::seconds(limits_.requestSeconds);
    for (auto& [socket, open] : open_) {
      if (open.since >= late) continue;
      shutdown(socket, SHUT_RDWR);
      open.since = Clock::time_point::max();
    }
  }
}

}  // namespace bw
