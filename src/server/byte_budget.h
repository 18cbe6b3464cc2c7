#pragma once

#include <atomic>
#include <cstddef>

namespace bw {

// Bytes that the connections of a listener may hold together beyond the few that each has of its own, so that however
// many clients send heavy heads at once, they cost the server a bounded amount. Safe from any thread.
class ByteBudget {
 public:
  explicit ByteBudget(std::size_t most) : left_(most) {}

  // Takes nothing, and answers false, when fewer than `bytes` are left.
  bool Take(std::size_t bytes) {
    for (std::size_t left = left_; left >= bytes;) {
      if (left_.compare_exchange_weak(left, left - bytes)) return true;
    }
    return false;
  }
  void Give(std::size_t bytes) { left_ += bytes; }

 private:
  std::atomic<std::size_t> left_;
};

}  // namespace bw
