#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/address_counts.h"
#include "server/http_exchange.h"
#include "server/request_reader.h"
#include "server/server_limits.h"

namespace bw {

// What every loop of a listener shares.
struct LoopSetting {
  ServerLimits limits;
  HttpHandler handler;
  // A trusted proxy's address, or empty.
  std::string proxy;
  int listeningSocket = -1;
};

class EventLoop;

// What the loops of one listener hold together: their connections in all, up to a limit.
struct Crowd {
  explicit Crowd(std::size_t most) : most(most) {}

  const std::size_t most;
  std::atomic<std::size_t> open = 0;
  std::vector<EventLoop*> loops;
};

// One thread's connections on an epoll of its own: it takes new ones from the shared listening socket, reads their
// requests, answers them and sends the answers, and closes each that is too slow. When the crowd is whole, a newcomer
// takes the place of the connection that has been idle longest, on whichever loop that is.
class EventLoop {
 public:
  EventLoop(const LoopSetting& setting, AddressCounts& counts, Crowd& crowd);
  EventLoop(const EventLoop&) = delete;
  ~EventLoop();

  // Stops at once: the other loops of its crowd may still ring it until they stop too. Its connections close when it
  // ends.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;
  using Place = std::list<Connection>::iterator;

  void Run();
  void Accept(Clock::time_point now);
  void MakeRoom();
  void Evict(std::uint64_t count);
  void Serve(Connection& connection, std::uint32_t events, Clock::time_point now);
  bool ReadInput(Connection& connection);
  void AnswerRequests(Connection& connection, Clock::time_point now);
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
  // Rung to stop, or to close connections that idle longest.
  int wake_ = -1;
  std::atomic<bool> isStopping_ = false;
  // When its connection idle longest was last active, for the other loops to compare.
  std::atomic<Clock::rep> longestIdleSince_ = Clock::time_point::max().time_since_epoch().count();
  // Open connections, the one idle longest first; and those closed while events for them may still be due.
  std::list<Connection> open_;
  std::list<Connection> closed_;
  std::unique_ptr<std::array<char, 64 << 10>> scratch_;
  std::thread thread_;
};

}  // namespace bw
