#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/address_counts.h"
#include "server/byte_budget.h"
#include "server/crowd.h"
#include "server/http_exchange.h"
#include "server/request_reader.h"
#include "server/server_limits.h"
#include "server/workers.h"

namespace bw {

// What every loop of a listener shares.
struct LoopSetting {
  ServerLimits limits;
  // On the workers, for what `atOnce` leaves.
  HttpHandler handler;
  QuickHandler atOnce;
  Workers* workers = nullptr;
  // A trusted proxy's address, or empty.
  std::string proxy;
  int listeningSocket = -1;
};

// What the loops of a listener share of the machine: its connections, each address's share of them, and the bytes of
// requests that are on their way in.
struct LoopShares {
  AddressCounts& counts;
  Crowd& crowd;
  ByteBudget& input;
};

// One thread's connections on an epoll of its own: it takes new ones from the shared listening socket, reads their
// requests, answers them and sends the answers, and closes each that is too slow. When the crowd is whole, a newcomer
// takes the place of the connection that has been idle longest, on whichever loop that is. Nothing on the loop waits:
// a reset or a shutdown in the middle of an answer closes that connection alone, and an answer that may wait for the
// disk is made on the workers.
class EventLoop {
 public:
  // Each connection holds this much of a request of its own; a longer one takes the rest from the shared budget.
  static constexpr std::size_t kOwnInputBytes = 4 << 10;
  // A request that fills it is whole or refused.
  static constexpr std::size_t kMostInputBytes = RequestReader::kMostHeadBytes + RequestReader::kMostBodyBytes;
  // The room doubles as it grows, to the most exactly.
  static_assert(std::has_single_bit(kMostInputBytes / kOwnInputBytes) && kMostInputBytes % kOwnInputBytes == 0);

  EventLoop(const LoopSetting& setting, const LoopShares& shares);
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
  bool GrowInput(Connection& connection);
  void ReleaseInput(Connection& connection);
  void AnswerRequests(Connection& connection, Clock::time_point now);
  void Refuse(Connection& connection, HttpResponse refusal);
  void TakeRequest(Connection& connection);
  // Hands the request to the workers, whose answer comes back by TakeAnswers().
  void AnswerLater(Connection& connection, HttpRequest request);
  void TakeAnswers(Clock::time_point now);
  void Answer(Connection& connection, HttpResponse response, bool isLast, bool isHead);
  bool Write(Connection& connection, Clock::time_point now);
  bool HasSent(Connection& connection, Clock::time_point now);
  void Watch(Connection& connection, std::uint32_t events);
  void Touch(Connection& connection, Clock::time_point now);
  void Sweep(Clock::time_point now);
  void Abort(Connection& connection);
  void Close(Connection& connection);

  const LoopSetting setting_;
  const LoopShares shares_;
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
