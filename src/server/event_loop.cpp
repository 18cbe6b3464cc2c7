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

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/client_address.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

constexpr auto kSweepInterval = 200ms;
constexpr int kAcceptsAtOnce = 64;
constexpr std::size_t kMostInput = RequestReader::kMostHeadBytes + RequestReader::kMostBodyBytes;
// Of a file, sent at once to one client, so that a fast reader of a long file holds up no one else for long.
constexpr std::size_t kFileSlice = 1 << 20;
// After a refusal the connection reads on, so that the refusal reaches a client that is still sending, but only so
// much and so long.
constexpr std::size_t kMostDrained = 4 << 20;
constexpr auto kLongestDrain = 1s;

constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace

struct EventLoop::Connection {
  int socket = -1;
  Place place;
  std::string peer;
  // Counted towards its address's limit under this; empty for the proxy.
  std::string counted;
  // When a byte last went either way, and when the request that is being read began.
  Clock::time_point active;
  Clock::time_point since;
  std::string input;
  RequestReader reader;
  // The answer on its way: its head and any short body, then a shared body or a file.
  std::string output;
  std::size_t outputSent = 0;
  std::shared_ptr<const std::string> shared;
  std::size_t sharedSent = 0;
  std::shared_ptr<const OpenFile> file;
  off_t fileSent = 0;
  bool isLast = false;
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

EventLoop::EventLoop(const LoopSetting& setting, AddressCounts& counts, Crowd& crowd)
    : setting_(setting), counts_(counts), crowd_(crowd), epoll_(epoll_create1(EPOLL_CLOEXEC)), wake_(eventfd(0, EFD_CLOEXEC)),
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
        Evict(rung);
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
    longestIdleSince_ = open_.empty() ? Clock::time_point::max().time_since_epoch().count()
                                      : open_.front().active.time_since_epoch().count();
  }
}

// Closes the connection idle longest of all the loops', or has its loop close it: the newcomer need not wait for that.
void EventLoop::MakeRoom() {
  EventLoop* oldest = this;
  for (EventLoop* loop : crowd_.loops) {
    if (loop != nullptr && loop->longestIdleSince_ < oldest->longestIdleSince_) oldest = loop;
  }
  if (oldest == this && !open_.empty()) return Close(open_.front());
  const std::uint64_t one = 1;
  if (oldest != this && write(oldest->wake_, &one, sizeof one) < 0) Warn("a full server could not make room");
}

void EventLoop::Evict(std::uint64_t count) {
  for (; count > 0 && !open_.empty() && crowd_.open >= crowd_.most; --count) Close(open_.front());
}

void EventLoop::Accept(Clock::time_point now) {
  for (int i = 0; i < kAcceptsAtOnce; ++i) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int socket = accept4(setting_.listeningSocket, reinterpret_cast<sockaddr*>(&address), &size,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      // Out of files: the connection idle longest makes room for the next try.
      if ((errno == EMFILE || errno == ENFILE) && !open_.empty()) Close(open_.front());
      return;
    }
    std::string peer = AddressText(reinterpret_cast<const sockaddr*>(&address));
    std::string counted = peer == setting_.proxy ? "" : ClientKey(peer);
    if (!counts_.Take(counted)) {
      close(socket);
      continue;
    }
    if (crowd_.open >= crowd_.most) MakeRoom();
    ++crowd_.open;
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    Connection& connection = open_.emplace_back();
    connection.socket = socket;
    connection.place = std::prev(open_.end());
    connection.peer = std::move(peer);
    connection.counted = std::move(counted);
    connection.active = connection.since = now;
    epoll_event event{.events = connection.watched, .data = {.ptr = &connection}};
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) Close(connection);
  }
}

void EventLoop::Serve(Connection& connection, std::uint32_t events, Clock::time_point now) {
  if (connection.socket < 0) return;
  if (connection.isWriting()) {
    if (Write(connection, now)) AnswerRequests(connection, now);
    return;
  }
  if ((events & (EPOLLIN | EPOLLHUP | EPOLLERR)) == 0) return;
  if (!ReadInput(connection)) return Close(connection);
  Touch(connection, now);
  if (connection.isDraining) {
    if (connection.drained > kMostDrained) Close(connection);
    return;
  }
  AnswerRequests(connection, now);
}

// False once the client has closed its end, or the connection has failed.
bool EventLoop::ReadInput(Connection& connection) {
  for (;;) {
    const std::size_t room = connection.isDraining ? scratch_->size() : kMostInput + 1 - connection.input.size();
    if (room == 0) return true;
    const ssize_t size = recv(connection.socket, scratch_->data(), std::min(room, scratch_->size()), 0);
    if (size == 0) return false;
    if (size < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (connection.isDraining) {
      connection.drained += static_cast<std::size_t>(size);
    } else {
      connection.input.append(scratch_->data(), static_cast<std::size_t>(size));
    }
    if (static_cast<std::size_t>(size) < std::min(room, scratch_->size()) || connection.input.size() > kMostInput)
      return true;
  }
}

// Answers each request that has come whole, in turn, until one is incomplete or its answer waits for the client.
void EventLoop::AnswerRequests(Connection& connection, Clock::time_point now) {
  while (connection.socket >= 0 && !connection.isWriting() && !connection.isDraining) {
    RequestReader& reader = connection.reader;
    const RequestReader::Outcome outcome = reader.Read(connection.input);
    if (outcome == RequestReader::Outcome::kIncomplete) {
      if (reader.awaitsContinue() && !connection.hasContinued) {
        connection.hasContinued = true;
        send(connection.socket, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      }
      if (connection.input.empty()) std::string().swap(connection.input);
      return;
    }
    if (outcome == RequestReader::Outcome::kRefused) {
      HttpResponse refusal{reader.refusedStatus()};
      refusal.SetContent(reader.refusedReason(), "text/plain; charset=utf-8");
      Answer(connection, std::move(refusal), true, false);
    } else {
      HttpRequest& request = reader.request();
      const std::string forwarded = request.Header("x-forwarded-for");
      // The address that counts is the last that the proxy forwarded, and only when the peer is that very proxy.
      const bool isForwarded = !setting_.proxy.empty() && connection.peer == setting_.proxy && !forwarded.empty();
      const std::string last = isForwarded ? AddressText(std::string(Trim(Split(forwarded, ',').back()))) : "";
      request.client = ClientKey(last.empty() ? connection.peer : last);
      HttpResponse response;
      try {
        setting_.handler(request, response);
      } catch (const std::exception& failure) {
        Warn(std::string("a request failed: ") + failure.what());
        response = {500};
      }
      const bool isLast = reader.isLast(), isHead = request.method == "HEAD";
      connection.input.erase(0, reader.size());
      reader.Reset();
      connection.hasContinued = false;
      connection.since = now;
      Answer(connection, std::move(response), isLast, isHead);
    }
    Write(connection, now);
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
  std::string().swap(connection.output);
  connection.outputSent = 0;
  connection.shared.reset();
  connection.file.reset();
  if (connection.isLast && !connection.isDraining) {
    shutdown(connection.socket, SHUT_WR);
    connection.isDraining = true;
    connection.since = now;
    std::string().swap(connection.input);
    connection.reader.Reset();
  }
  Watch(connection, EPOLLIN);
  return true;
}

void EventLoop::Watch(Connection& connection, std::uint32_t events) {
  if (connection.watched == events) return;
  connection.watched = events;
  epoll_event event{.events = events, .data = {.ptr = &connection}};
  epoll_ctl(epoll_, EPOLL_CTL_MOD, connection.socket, &event);
}

void EventLoop::Touch(Connection& connection, Clock::time_point now) {
  connection.active = now;
  open_.splice(open_.end(), open_, connection.place);
}

// Closes each connection that has sent and read nothing for too long, whose request has taken too long however
// steadily it comes, or that has drained long enough.
void EventLoop::Sweep(Clock::time_point now) {
  const Clock::time_point idle = now - std::chrono::seconds(setting_.limits.idleSeconds);
  const Clock::time_point late = now - std::chrono::seconds(setting_.limits.requestSeconds);
  for (auto each = open_.begin(); each != open_.end();) {
    Connection& connection = *each++;
    const bool isLate = !connection.isWriting() && connection.since < (connection.isDraining ? now - kLongestDrain : late);
    if (connection.active < idle || isLate) Close(connection);
  }
  closed_.clear();
}

void EventLoop::Close(Connection& connection) {
  if (connection.socket < 0) return;
  epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.socket, nullptr);
  close(connection.socket);
  connection.socket = -1;
  counts_.Give(connection.counted);
  --crowd_.open;
  closed_.splice(closed_.end(), open_, connection.place);
}

}  // namespace bw
