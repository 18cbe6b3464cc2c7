/*
 * Runs posted jobs in order on one thread, fed through a queue under a mutex, or at once in Post
 * when inline.
 */
#include "engine/audio/sound_reader.h"

namespace bw {

SoundReader::SoundReader(bool isInline) : isInline_(isInline) {
  if (!isInline_) thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

SoundReader::~SoundReader() {
  // An inline reader never started a thread.
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void SoundReader::Post(std::function<void()> job) {
  if (isInline_) return job();
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SoundReader::Run(const std::stop_token& stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run without the lock, so Post need not wait for a decoding.
    job();
  }
}

}  // namespace bw
