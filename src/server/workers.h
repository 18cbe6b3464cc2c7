#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bw {

// Threads for the work that may wait for the disk, so that no event loop waits with it.
class Workers {
 public:
  explicit Workers(unsigned count);
  Workers(const Workers&) = delete;
  // Finishes all that it was given.
  ~Workers();

  void Give(std::function<void()> job);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool isStopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace bw
