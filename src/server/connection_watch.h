#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "server/server_limits.h"

namespace bw {

// Keeps the count of each address's open connections, and cuts off a connection whose request has taken too long,
// however steadily its bytes trickle in. Safe from any thread.
class ConnectionWatch {
 public:
  explicit ConnectionWatch(const ServerLimits& limits);
  ~ConnectionWatch();

  // Holds a place for the client's connection until it is opened. An empty client is counted towards none.
  bool Admits(const std::string& client);
  void Opened(int socket, const std::string& client);
  // The clock of its next request starts.
  void Answered(int socket);
  void Closed(int socket);

 private:
  using Clock = std::chrono::steady_clock;
  struct Open {
    std::string client;
    Clock::time_point since;
  };
  // Connections are admitted on several threads at once, so each is counted from its admission on.
  struct Count {
    int open = 0;
    std::deque<Clock::time_point> admitted;
  };

  void ForgetStaleAdmissions(Count& count, Clock::time_point now);
  void CutOffLateRequests();

  const ServerLimits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool isStopping_ = false;
  std::map<int, Open> open_;
  std::map<std::string, Count> perClient_;
  std::thread sweeper_;
};

}  // namespace bw
