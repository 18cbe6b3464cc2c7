/*
 * Runs jobs on a fixed set of threads, giving each client its turn. Give queues a job under its
 * client; Work takes the oldest job of the client at the front of turns_, and sends that client to
 * the back if it has more. Under mutex_, a client stands in turns_ once while it has work, and
 * count_ is the total over all queues.
 */
#include "server/workers.h"

#include <algorithm>
#include <utility>

namespace bw {

Workers::Workers(unsigned threads, std::size_t mostWaiting) : mostWaiting_(mostWaiting) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

Workers::~Workers() {
  {
    const std::scoped_lock lock(mutex_);
    isStopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::Give(const std::string& client, Job job) {
  Job refused;
  {
    const std::scoped_lock lock(mutex_);
    if (count_ >= mostWaiting_) refused = MakeRoom(client, job);
    if (job) {
      std::deque<Job>& own = waiting_[client];
      if (own.empty()) turns_.push_back(client);
      own.push_back(std::move(job));
      ++count_;
    }
  }
  // Called after the lock is released, so that a slow refusal holds up no other thread.
  if (refused) return refused(false);
  wake_.notify_one();
}

Workers::Job Workers::MakeRoom(const std::string& client, Job& job) {
  const auto own = waiting_.find(client);
  const std::size_t ownCount = own == waiting_.end() ? 0 : own->second.size();
  const auto most = std::ranges::max_element(waiting_, {}, [](const auto& each) { return each.second.size(); });
  // A tie goes against the newcomer: with two jobs waiting here and two for the busiest client,
  // the new job is refused.
  if (most == waiting_.end() || most->second.size() <= ownCount) return std::exchange(job, nullptr);
  Job newest = std::move(most->second.back());
  most->second.pop_back();
  --count_;
  if (most->second.empty()) {
    std::erase(turns_, most->first);
    waiting_.erase(most);
  }
  return newest;
}

void Workers::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return isStopping_ || count_ > 0; });
    // Stopping ends a thread only once the queue is empty, so work already given is still done.
    if (count_ == 0) return;
    const std::string client = std::move(turns_.front());
    turns_.pop_front();
    const auto own = waiting_.find(client);
    const Job job = std::move(own->second.front());
    own->second.pop_front();
    --count_;
    if (own->second.empty()) {
      waiting_.erase(own);
    } else {
      turns_.push_back(client);
    }
    lock.unlock();
    job(true);
  }
}

}  // namespace bw
