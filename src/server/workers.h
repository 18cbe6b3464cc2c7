#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace bw {

// Threads for the work that may wait for the disk, so that no event loop waits with it. Work waits in a queue of a
// bounded length, and the threads take it from each client in turn: however much one address asks, another's work
// waits behind no more than one job of each address that has some.
class Workers {
 public:
  // Called with true to do the work, or with false when the queue has no room for it, to turn it away at once.
  using Job = std::function<void(bool isTaken)>;

  Workers(unsigned threads, std::size_t mostWaiting);
  Workers(const Workers&) = delete;
  // Finishes all that it was given.
  ~Workers();

  // When the queue is full, the client with the most waiting has its newest job turned away: this one, when that is
  // its own client.
  void Give(const std::string& client, Job job);

 private:
  void Work();
  // Under the lock. Answers the job that is turned away to make room, which may be `job` itself.
  Job MakeRoom(const std::string& client, Job& job);

  const std::size_t mostWaiting_;
  std::mutex mutex_;
  std::condition_variable wake_;
  // Each client's work, oldest first; and the clients that have some, in the order of their turns.
  std::unordered_map<std::string, std::deque<Job>> waiting_;
  std::deque<std::string> turns_;
  std::size_t count_ = 0;
  bool isStopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace bw
