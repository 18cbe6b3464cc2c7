#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/address_counts.h"
#include "server/http_exchange.h"
#include "server/request_reader.h"
#include "server/server_limits.h"
#include "server/workers.h"

namespace bw {

// What every loop of a listener shares.
struct LoopSetting {
  ServerLimits limits;
  HttpHandler handler;
  // Those requests are answered on the workers, and the others on the loop.
  SlownessTest isSlow;
  Workers* workers = nullptr;
  // A trusted proxy's address, or empty.
  std::string proxy;
  int listeningSocket = -1;
};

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
  // Before its socket closes.
  void Leave(Member& member);

 private:
  void MoveTo(std::list<Member*>& list, Member& member);

  const std::size_t most_;
  std::mutex mutex_;
  std::list<Member*> waiting_;
  std::list<Member*> answering_;
};

// One thread's connections on an epoll of its own: it takes new ones from the shared listening socket, reads their
// requests, answers them and sends the answers, and closes each that is too slow. When the crowd is whole, a newcomer
// takes the place of the connection that has been idle longest, on whichever loop that is.
class EventLoop {
 public:
  EventLoop(const LoopSetting& setting, AddressCounts& counts, Crowd& crowd);
  EventLoop(const EventLoop&) = delete;
  ~EventLoop();

  // Stops at once. Its connections close when it ends.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;
  using Place = std::list<Connection>::iterator;

  void Run();
  void Accept(Clock::time_point now);
  void Serve(Connection& connection, std::uint32_t events, Clock::time_point now);
  bool ReadInput(Connection& connection);
  void AnswerRequests(Connection& connection, Clock::time_point now);
  // Hands the request to the workers, whose answer comes back by TakeAnswers().
  void AnswerLater(Connection& connection, HttpRequest request);
  void TakeAnswers(Clock::time_point now);
  void Answer(Connection& connection, HttpResponse response, bool isLast, bool isHead);
  bool Write(Connection& connection, Clock::time_point now);
  void Watch(Connection& connection, std::uint32_t events);
  void Touch(Connection& connection, Clock::time_point now);
  void Sweep(Clock::time_point now);
  void Close(Connection& connection);

  const LoopSetting setting_;
  AddressCounts& counts_;
  Crowd& crowd_;
  int epoll_ = -1;
  // Rung to stop, or when the workers have answers.
  int wake_ = -1;
  std::atomic<bool> isStopping_ = false;
  // Open connections, and those closed while events for them may still be due.
  std::list<Connection> open_;
  std::list<Connection> closed_;
  // Those whose answers the workers are making, by their number; and the answers made.
  std::unordered_map<std::uint64_t, Connection*> awaiting_;
  std::uint64_t lastAwaiting_ = 0;
  std::mutex answersMutex_;
  std::vector<std::pair<std::uint64_t, HttpResponse>> answers_;
  std::unique_ptr<std::array<char, 64 << 10>> scratch_;
  std::thread thread_;
};

}  // namespace bw
