/*
 * Follows a connection from Admits through Opened and Answered to Closed, with counts per client
 * and start times per socket under one mutex. A sweeper thread wakes every 200 ms, drops stale
 * admissions and idle clients, and shuts down sockets whose request began too long ago. It does
 * not close them: their entries stay until Closed is called.
 */
#include "server/connection_watch.h"

#include <sys/socket.h>

namespace bw {
namespace {

constexpr std::chrono::milliseconds kSweepInterval{200};
// An admitted connection that has not opened by then never will.
constexpr std::chrono::seconds kLongestAdmission{1};

}  // namespace

// The sweeper starts last, because sweeper_ is declared last, and so finds the other members
// ready.
ConnectionWatch::ConnectionWatch(const ServerLimits& limits)
    : limits_(limits), sweeper_([this] { CutOffLateRequests(); }) {}

ConnectionWatch::~ConnectionWatch() {
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, or the sweeper could test the flag, miss the notification and sleep a
    // whole interval more.
    isStopping_ = true;
  }
  wake_.notify_all();
  sweeper_.join();
}

void ConnectionWatch::ForgetStaleAdmissions(Count& count, Clock::time_point now) {
  while (!count.admitted.empty() && count.admitted.front() < now - kLongestAdmission) count.admitted.pop_front();
}

bool ConnectionWatch::Admits(const std::string& client) {
  if (client.empty()) return true;
  const std::scoped_lock lock(mutex_);
  Count& count = perClient_[client];
  const Clock::time_point now = Clock::now();
  ForgetStaleAdmissions(count, now);
  // With a limit of 4, 3 open and 1 admitted refuse the next.
  if (count.open + std::ssize(count.admitted) >= limits_.connectionsPerAddress) return false;
  count.admitted.push_back(now);
  return true;
}

void ConnectionWatch::Opened(int socket, const std::string& client) {
  const std::scoped_lock lock(mutex_);
  open_[socket] = {client, Clock::now()};
  if (client.empty()) return;
  Count& count = perClient_[client];
  // Which admission goes does not matter, only that one place passes from admitted to open.
  if (!count.admitted.empty()) count.admitted.pop_front();
  ++count.open;
}

void ConnectionWatch::Answered(int socket) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = open_.find(socket); found != open_.end()) found->second.since = Clock::now();
}

void ConnectionWatch::Closed(int socket) {
  const std::scoped_lock lock(mutex_);
  const auto found = open_.find(socket);
  if (found == open_.end()) return;
  if (const auto count = perClient_.find(found->second.client); count != perClient_.end()) --count->second.open;
  open_.erase(found);
}

// A connection is reported closed before its socket is, so a socket that is shut down here has not been reused.
void ConnectionWatch::CutOffLateRequests() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, kSweepInterval, [this] { return isStopping_; })) {
    const Clock::time_point now = Clock::now(), late = now - std::chrono::seconds(limits_.requestSeconds);
    for (auto count = perClient_.begin(); count != perClient_.end();) {
      ForgetStaleAdmissions(count->second, now);
      const bool isIdle = count->second.open <= 0 && count->second.admitted.empty();
      count = isIdle ? perClient_.erase(count) : std::next(count);
    }
    for (auto& [socket, open] : open_) {
      if (open.since >= late) continue;
      shutdown(socket, SHUT_RDWR);
      // No time is later than this, so the next sweeps pass over the socket while it waits for
      // Closed.
      open.since = Clock::time_point::max();
    }
  }
}

}  // namespace bw
