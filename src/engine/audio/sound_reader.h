#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace bw {

// Decodes sounds for the mixer on a thread of its own, one job after another, so that the game's frame never waits for
// a file. An inline reader does each job at once on the caller's thread instead: a mix that is rendered on request
// must come out the same every time.
class SoundReader {
 public:
  explicit SoundReader(bool isInline);
  // Ends after the job in hand. Those still waiting are dropped, and their futures are broken.
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  // What `read` answers, once this thread has come to it.
  template <class Job>
  auto Read(Job read) -> std::future<decltype(read())> {
    auto promise = std::make_shared<std::promise<decltype(read())>>();
    auto result = promise->get_future();
    Post([promise, read = std::move(read)] {
      try {
        promise->set_value(read());
      } catch (...) {
        promise->set_exception(std::current_exception());
      }
    });
    return result;
  }

 private:
  void Post(std::function<void()> job);
  void Run(const std::stop_token& stop);

  bool isInline_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  // Last, so that it starts when all else is there.
  std::jthread thread_;
};

// Whether `get` would answer at once.
template <class T>
bool IsReady(const std::future<T>& future) {
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace bw
