/*
 * Spreads numbered jobs over threads that draw their next index from one atomic counter, so a slow
 * job holds up only its own thread.
 */
#include "common/parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bw::bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::set<std::string> errors;
  const auto drain = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        errors.insert(error.what());
      }
    }
  };
  {
    // hardware_concurrency may answer 0, hence the max. Three jobs on eight cores start three
    // threads.
    std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& thread : threads) thread = std::jthread(drain);
  }
  // The threads joined at the end of the block above, so the set is read without the lock.
  if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

}  // namespace bw::bake
