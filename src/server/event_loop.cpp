#include "server/event_loop.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/client_address.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

constexpr auto kSweepInterval = 200ms;
constexpr int kAcceptsAtOnce = 64;
// Of a file, sent at once to one client, so that a fast reader of a long file holds up no one else for long.
constexpr std::size_t kFileSlice = 1 << 20;
// After a refusal the connection reads on, so that the refusal reaches a client that is still sending, but only so
// much and so long.
constexpr std::size_t kMostDrained = 4 << 20;
constexpr auto kLongestDrain = 1s;

constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

// A handler's answer, or a 500 when it fails. False when it leaves the request to another.
template <class Handler>
bool Answers(const Handler& handler, const HttpRequest& request, HttpResponse& response) {
  try {
    if constexpr (std::is_void_v<decltype(handler(request, response))>) {
      handler(request, response);
    } else if (!handler(request, response)) {
      return false;
    }
  } catch (const std::exception& failure) {
    Warn(std::string("a request failed: ") + failure.what());
    response = {500};
  }
  return true;
}

HttpResponse Refusal(int status, const std::string& reason) {
  HttpResponse refusal{status};
  refusal.SetContent(reason, "text/plain; charset=utf-8");
  return refusal;
}

// For a client that the server has no room for just now.
HttpResponse Busy() {
  HttpResponse busy = Refusal(503, "the server is busy; try again in a moment");
  busy.headers["Retry-After"] = "1";
  return busy;
}

// A write to a connection that its client has reset raises SIGPIPE, and sendfile cannot be told not to. Blocked on
// the loop's own thread, the signal is never delivered, and a program that embeds the server keeps its own handling.
void BlockBrokenPipes() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

}  // namespace

struct EventLoop::Connection {
  int socket = -1;
  Place place;
  Crowd::Member member;
  std::string peer;
  // Counted towards its address's limit under this; empty for the proxy.
  std::string counted;
  // When a byte last went either way; and when it opened or last sent a whole answer, which starts the clock of its
  // next request and ranks it in the crowd.
  Clock::time_point active;
  Clock::time_point since;
  std::string input;
  // What the input holds beyond its own share, taken from the shared budget.
  std::size_t charged = 0;
  // The budget had no room for the rest of its request.
  bool isOverBudget = false;
  // The client has sent all that it will; what is whole of its requests is still answered.
  bool hasEnded = false;
  RequestReader reader;
  // The answer on its way: its head and any short body, then a shared body or a file.
  std::string output;
  std::size_t outputSent = 0;
  std::shared_ptr<const std::string> shared;
  std::size_t sharedSent = 0;
  std::shared_ptr<const OpenFile> file;
  off_t fileSent = 0;
  bool isLast = false;
  bool isHead = false;
  // The number under which the workers are making its answer, or 0.
  std::uint64_t awaiting = 0;
  bool hasContinued = false;
  // Its last answer sent, it reads only to let that answer arrive whole.
  bool isDraining = false;
  std::size_t drained = 0;
  std::uint32_t watched = EPOLLIN;

  bool isWriting() const {
    return outputSent < output.size() || (shared && sharedSent < shared->size()) ||
           (file && static_cast<std::size_t>(fileSent) < file->size);
  }
};

EventLoop::EventLoop(const LoopSetting& setting, const LoopShares& shares)
    : setting_(setting),
      shares_(shares),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_CLOEXEC)),
      scratch_(std::make_unique<std::array<char, 64 << 10>>()) {
  epoll_event listening{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.ptr = nullptr}};
  epoll_event waking{.events = EPOLLIN, .data = {.ptr = &wake_}};
  if (epoll_ < 0 || wake_ < 0 || epoll_ctl(epoll_, EPOLL_CTL_ADD, setting_.listeningSocket, &listening) != 0 ||
      epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &waking) != 0) {
    close(epoll_);
    close(wake_);
    throw std::runtime_error("cannot watch the connections");
  }
  thread_ = std::thread([this] { Run(); });
}

void EventLoop::Stop() {
  if (isStopping_.exchange(true)) return;
  const std::uint64_t one = 1;
  if (write(wake_, &one, sizeof one) < 0) Warn("a loop of the server did not hear that it should stop");
  thread_.join();
}

EventLoop::~EventLoop() {
  Stop();
  while (!open_.empty()) Close(open_.front());
  close(epoll_);
  close(wake_);
}

void EventLoop::Run() {
  BlockBrokenPipes();
  std::array<epoll_event, 256> events;
  Clock::time_point nextSweep = Clock::now() + kSweepInterval;
  for (;;) {
    const int ready = epoll_wait(epoll_, events.data(), events.size(), kSweepInterval / 1ms);
    const Clock::time_point now = Clock::now();
    for (int i = 0; i < ready; ++i) {
      void* const source = events[i].data.ptr;
      std::uint64_t rung = 0;
      if (source == &wake_ && (isStopping_ || read(wake_, &rung, sizeof rung) < 0)) return;
      if (source == &wake_) {
        TakeAnswers(now);
      } else if (source == nullptr) {
        Accept(now);
      } else {
        Serve(*static_cast<Connection*>(source), events[i].events, now);
      }
    }
    closed_.clear();
    if (now >= nextSweep) {
      Sweep(now);
      nextSweep = now + kSweepInterval;
    }
  }
}

void EventLoop::Accept(Clock::time_point now) {
  for (int i = 0; i < kAcceptsAtOnce; ++i) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int socket =
        accept4(setting_.listeningSocket, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      // Out of files: one of this loop's connections makes room for the next try.
      if ((errno == EMFILE || errno == ENFILE) && !open_.empty()) Close(open_.front());
      return;
    }
    std::string peer = AddressText(reinterpret_cast<const sockaddr*>(&address));
    std::string counted = peer == setting_.proxy ? "" : ClientKey(peer);
    if (!shares_.counts.Take(counted)) {
      close(socket);
      continue;
    }
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    Connection& connection = open_.emplace_back();
    connection.socket = socket;
    connection.place = std::prev(open_.end());
    connection.peer = std::move(peer);
    connection.counted = std::move(counted);
    connection.active = connection.since = now;
    connection.member.socket = socket;
    shares_.crowd.Join(connection.member);
    epoll_event event{.events = connection.watched, .data = {.ptr = &connection}};
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) {
      Close(connection);
      continue;
    }
    // A client that sends its request at once is answered at once, before a crowd that comes with it can take its
    // place.
    Serve(connection, EPOLLIN, now);
  }
}

void EventLoop::Serve(Connection& connection, std::uint32_t events, Clock::time_point now) {
  if (connection.socket < 0) return;
  if (connection.awaiting != 0) {
    if ((events & (EPOLLHUP | EPOLLERR)) != 0) Close(connection);
    return;
  }
  if (connection.isWriting()) {
    if (Write(connection, now)) AnswerRequests(connection, now);
    return;
  }
  if ((events & (EPOLLIN | EPOLLHUP | EPOLLERR)) == 0) return;
  if (!ReadInput(connection)) return Close(connection);
  Touch(connection, now);
  if (connection.isDraining) {
    if (connection.hasEnded) Close(connection);
    if (connection.drained > kMostDrained) Abort(connection);
    return;
  }
  AnswerRequests(connection, now);
}

// Reads what has come, as far as the input has room. False once the connection has failed.
bool EventLoop::ReadInput(Connection& connection) {
  for (;;) {
    std::string& input = connection.input;
    const bool isFull = input.capacity() < kOwnInputBytes || input.size() == input.capacity();
    if (!connection.isDraining && isFull && !GrowInput(connection)) return true;
    const std::size_t room = connection.isDraining ? scratch_->size() : input.capacity() - input.size();
    const std::size_t asked = std::min(room, scratch_->size());
    const ssize_t size = recv(connection.socket, scratch_->data(), asked, 0);
    if (size == 0) connection.hasEnded = true;
    if (size <= 0) return size == 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (connection.isDraining) {
      connection.drained += static_cast<std::size_t>(size);
      if (connection.drained > kMostDrained) return true;
    } else {
      input.append(scratch_->data(), static_cast<std::size_t>(size));
    }
    if (static_cast<std::size_t>(size) < asked) return true;
  }
}

// Doubles the input's room, from its own share up to the most that a request may take, with what is beyond its own
// share taken from the budget. False when it may not grow.
bool EventLoop::GrowInput(Connection& connection) {
  std::string& input = connection.input;
  const std::size_t room = input.capacity() < kOwnInputBytes ? 0 : input.capacity();
  const std::size_t grown = room == 0 ? kOwnInputBytes : std::min(2 * room, kMostInputBytes);
  if (grown <= room) return false;
  const std::size_t charge = grown - kOwnInputBytes;
  if (charge > connection.charged && !shares_.input.Take(charge - connection.charged)) {
    connection.isOverBudget = true;
    return false;
  }
  connection.charged = std::max(charge, connection.charged);
  input.reserve(grown);
  return true;
}

void EventLoop::ReleaseInput(Connection& connection) {
  std::string().swap(connection.input);
  shares_.input.Give(std::exchange(connection.charged, 0));
}

// Answers each request that has come whole, in turn, until one is incomplete or its answer waits for the client.
void EventLoop::AnswerRequests(Connection& connection, Clock::time_point now) {
  while (connection.socket >= 0 && !connection.isWriting() && !connection.isDraining && connection.awaiting == 0) {
    RequestReader& reader = connection.reader;
    const RequestReader::Outcome outcome = reader.Read(connection.input);
    if (outcome == RequestReader::Outcome::kIncomplete) {
      // What has not come whole by now never will.
      if (connection.hasEnded) return Close(connection);
      if (connection.isOverBudget) {
        Refuse(connection, Busy());
      } else {
        if (reader.awaitsContinue() && !connection.hasContinued) {
          connection.hasContinued = true;
          // A word cut short would spoil the answer after it: only a client that reads none of its answers has no room.
          const auto size = static_cast<ssize_t>(sizeof kContinue - 1);
          if (send(connection.socket, kContinue, size, MSG_NOSIGNAL | MSG_DONTWAIT) != size) return Abort(connection);
        }
        if (connection.input.empty()) ReleaseInput(connection);
        return;
      }
    } else if (outcome == RequestReader::Outcome::kRefused) {
      Refuse(connection, Refusal(reader.refusedStatus(), reader.refusedReason()));
    } else {
      TakeRequest(connection);
      if (connection.awaiting != 0) return;
    }
    Write(connection, now);
  }
}

// The connection ends with the refusal.
void EventLoop::Refuse(Connection& connection, HttpResponse refusal) {
  shares_.crowd.Answering(connection.member);
  Answer(connection, std::move(refusal), true, false);
}

void EventLoop::TakeRequest(Connection& connection) {
  shares_.crowd.Answering(connection.member);
  RequestReader& reader = connection.reader;
  HttpRequest& request = reader.request();
  const std::string forwarded = request.Header("x-forwarded-for");
  // The address that counts is the last that the proxy forwarded, and only when the peer is that very proxy.
  const bool isForwarded = !setting_.proxy.empty() && connection.peer == setting_.proxy && !forwarded.empty();
  const std::string last = isForwarded ? AddressText(std::string(Trim(Split(forwarded, ',').back()))) : "";
  request.client = ClientKey(last.empty() ? connection.peer : last);
  connection.isLast = reader.isLast();
  connection.isHead = request.method == "HEAD";
  HttpRequest asked = std::move(request);
  connection.input.erase(0, reader.size());
  // The next request may find room where this one did not.
  connection.isOverBudget = false;
  if (connection.input.empty()) ReleaseInput(connection);
  reader.Reset();
  connection.hasContinued = false;
  HttpResponse response;
  if (!Answers(setting_.atOnce, asked, response)) return AnswerLater(connection, std::move(asked));
  Answer(connection, std::move(response), connection.isLast, connection.isHead);
}

void EventLoop::AnswerLater(Connection& connection, HttpRequest request) {
  connection.awaiting = ++lastAwaiting_;
  awaiting_[connection.awaiting] = &connection;
  Watch(connection, 0);
  const std::string client = request.client;
  setting_.workers->Give(client, [this, number = connection.awaiting, request = std::move(request)](bool isTaken) {
    HttpResponse response;
    if (isTaken) {
      Answers(setting_.handler, request, response);
    } else {
      response = Busy();
    }
    {
      const std::scoped_lock lock(answersMutex_);
      answers_.emplace_back(number, std::move(response));
    }
    const std::uint64_t one = 1;
    if (write(wake_, &one, sizeof one) < 0) Warn("an answer could not be handed back");
  });
}

// An answer for a connection that has closed meanwhile goes nowhere.
void EventLoop::TakeAnswers(Clock::time_point now) {
  std::vector<std::pair<std::uint64_t, HttpResponse>> answers;
  {
    const std::scoped_lock lock(answersMutex_);
    answers.swap(answers_);
  }
  for (auto& [number, response] : answers) {
    const auto found = awaiting_.find(number);
    if (found == awaiting_.end()) continue;
    Connection& connection = *found->second;
    awaiting_.erase(found);
    connection.awaiting = 0;
    Answer(connection, std::move(response), connection.isLast, connection.isHead);
    if (Write(connection, now)) AnswerRequests(connection, now);
  }
}

// A HEAD is told the length of the body that it is not sent.
void EventLoop::Answer(Connection& connection, HttpResponse response, bool isLast, bool isHead) {
  connection.output = response.Head(isLast);
  connection.outputSent = 0;
  connection.sharedSent = 0;
  connection.fileSent = 0;
  connection.isLast = isLast;
  if (isHead) return;
  connection.output.append(response.body);
  connection.shared = std::move(response.sharedBody);
  connection.file = std::move(response.file);
}

// Sends what the client takes of the answer. True once all of it is sent.
bool EventLoop::Write(Connection& connection, Clock::time_point now) {
  while (connection.isWriting()) {
    ssize_t sent = 0;
    if (connection.file && connection.outputSent == connection.output.size()) {
      const std::size_t left = connection.file->size - static_cast<std::size_t>(connection.fileSent);
      sent = sendfile(connection.socket, connection.file->descriptor, &connection.fileSent, std::min(left, kFileSlice));
      // A file that has become shorter than its answer said can only end the connection.
      if (sent == 0) {
        Close(connection);
        return false;
      }
    } else {
      const std::string_view shared = connection.shared ? *connection.shared : std::string_view();
      iovec pieces[] = {
          {connection.output.data() + connection.outputSent, connection.output.size() - connection.outputSent},
          {const_cast<char*>(shared.data()) + connection.sharedSent, shared.size() - connection.sharedSent}};
      msghdr message{.msg_iov = pieces, .msg_iovlen = 2};
      sent = sendmsg(connection.socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent > 0) {
        const std::size_t ofHead = std::min(static_cast<std::size_t>(sent), pieces[0].iov_len);
        connection.outputSent += ofHead;
        connection.sharedSent += static_cast<std::size_t>(sent) - ofHead;
      }
    }
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      Watch(connection, EPOLLOUT);
      return false;
    }
    if (sent < 0) {
      Close(connection);
      return false;
    }
    Touch(connection, now);
  }
  return HasSent(connection, now);
}

// Once a whole answer has gone: the connection waits for the next request, or ends. True when it waits.
bool EventLoop::HasSent(Connection& connection, Clock::time_point now) {
  std::string().swap(connection.output);
  connection.outputSent = 0;
  connection.shared.reset();
  connection.file.reset();
  connection.since = now;
  shares_.crowd.Answered(connection.member);
  if (connection.isLast && !connection.isDraining) {
    // All that the client asked for is sent, so the connection no longer counts as its own: before it hears so, or a
    // client that comes straight back could find its address still full.
    shares_.counts.Give(std::exchange(connection.counted, ""));
    shutdown(connection.socket, SHUT_WR);
    connection.isDraining = true;
    ReleaseInput(connection);
    connection.reader.Reset();
  }
  // A client that has ended its side has nothing more to send, and has been sent all that it asked for.
  if (connection.isDraining && connection.hasEnded) {
    Close(connection);
    return false;
  }
  // Otherwise only what it sent before its end is left to answer.
  Watch(connection, connection.hasEnded ? 0 : EPOLLIN);
  return true;
}

void EventLoop::Watch(Connection& connection, std::uint32_t events) {
  if (connection.watched == events) return;
  connection.watched = events;
  epoll_event event{.events = events, .data = {.ptr = &connection}};
  epoll_ctl(epoll_, EPOLL_CTL_MOD, connection.socket, &event);
}

void EventLoop::Touch(Connection& connection, Clock::time_point now) { connection.active = now; }

// Closes each connection that has sent and read nothing for too long, whose request has taken too long however
// steadily it comes, or that has drained long enough.
void EventLoop::Sweep(Clock::time_point now) {
  const Clock::time_point idle = now - std::chrono::seconds(setting_.limits.idleSeconds);
  const Clock::time_point late = now - std::chrono::seconds(setting_.limits.requestSeconds);
  for (auto each = open_.begin(); each != open_.end();) {
    Connection& connection = *each++;
    // Its answer is the server's to make, however long the disk takes.
    if (connection.awaiting != 0) continue;
    const bool isLate =
        !connection.isWriting() && connection.since < (connection.isDraining ? now - kLongestDrain : late);
    // A late client may still be sending.
    if (isLate) Abort(connection);
    if (connection.active < idle) Close(connection);
  }
  closed_.clear();
}

// Ends a connection whose client may still be sending: had it a goodbye in place of a reset, a client that has filled
// the window would wait for it to open until the server's side timed out, a minute or more.
void EventLoop::Abort(Connection& connection) {
  if (connection.socket < 0) return;
  const linger now{.l_onoff = 1, .l_linger = 0};
  setsockopt(connection.socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  Close(connection);
}

// The crowd closes the socket once the connection has left it, so that no other loop can shut down its number once the
// kernel has given it to a newcomer.
void EventLoop::Close(Connection& connection) {
  if (connection.socket < 0) return;
  epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.socket, nullptr);
  // Given back before the client can hear of the close, so that it finds its place free when it comes straight back.
  shares_.counts.Give(std::exchange(connection.counted, ""));
  shares_.crowd.Leave(connection.member);
  connection.socket = -1;
  if (connection.awaiting != 0) awaiting_.erase(connection.awaiting);
  ReleaseInput(connection);
  closed_.splice(closed_.end(), open_, connection.place);
}

}  // namespace bw
