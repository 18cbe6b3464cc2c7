#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>

namespace bw {

// The connections of all the loops of one listener, up to a limit. Those waiting for a request, or for the rest of
// one, are ranked by when each opened or last sent a whole answer: the first has been idle longest, whether it sends
// nothing or trickles a request that never ends. Those being answered come after them all. Safe from any thread.
class Crowd {
 public:
  using Clock = std::chrono::steady_clock;
  // However many come at once, a newcomer has this long to send its request before it may make room for another;
  // until then the crowd may grow by an eighth beyond its limit.
  static constexpr auto kGrace = std::chrono::milliseconds(200);
  static constexpr std::size_t kLeeway = 8;

  struct Member {
    int socket = -1;
    Clock::time_point since;
    // The list that it is in, if any.
    std::list<Member*>* list = nullptr;
    std::list<Member*>::iterator place;
  };

  explicit Crowd(std::size_t most) : most_(most) {}

  // Counts a connection in, last. When the crowd is whole, it shuts down the member that has been idle longest, whose
  // own loop then closes it.
  void Join(Member& member);
  // Once its request has come whole.
  void Answering(Member& member);
  // Once it has sent the whole answer.
  void Answered(Member& member);
  // Takes it out of the crowd and closes its socket.
  void Leave(Member& member);

 private:
  void MoveTo(std::list<Member*>& list, Member& member);

  const std::size_t most_;
  std::mutex mutex_;
  std::list<Member*> waiting_;
  std::list<Member*> answering_;
};

}  // namespace bw
