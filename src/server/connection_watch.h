#pragma once

#include <chrono>
#include <condition_variable>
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
  // The proxy's own connections count towards no address.
  ConnectionWatch(const ServerLimits& limits, std::string proxy);
  ~ConnectionWatch();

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

  void CutOffLateRequests();

  const ServerLimits limits_;
  const std::string proxy_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool isStopping_ = false;
  std::map<int, Open> open_;
  std::map<std::string, int> perClient_;
  std::thread sweeper_;
};

}  // namespace bw
