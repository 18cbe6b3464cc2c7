// What a client can do to its own connection, and what it must not do to anyone else's: each of these ends that
// connection alone, or answers it, and the server goes on answering everyone.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "fixtures/raw_connection.h"
#include "fixtures/server_program.h"
#include "fixtures/temp_folder.h"
#include "server/crowd.h"
#include "server/event_loop.h"
#include "server/http_listener.h"
#include "server/score_server.h"
#include "server/workers.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr std::size_t kFileBytes = 8'000'000;
constexpr char kTimePage[] = "GET /time.php HTTP/1.1\r\nHost: a\r\n\r\n";

std::string Closing(const std::string& target) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", target);
}

bool AnswersTheTime(const std::string& address) {
  RawConnection connection(address, "127.0.9.1");
  connection.Send(kTimePage);
  return connection.ReceiveAtMost(15, 10s) == "HTTP/1.1 200 OK";
}

class ConnectionFaults : public testing::Test {
 protected:
  ConnectionFaults() {
    const std::filesystem::path shown = folder.path() / "public";
    EXPECT_TRUE(WriteFile(shown / "promo.png", std::string(kFileBytes, 'p')));
  }

  ScoreServer Server(ServerLimits limits = {}) {
    return ScoreServer({.database = folder.path() / "scores.db",
                        .publicFolder = folder.path() / "public",
                        .clock = [] { return DateTime(2026, 3, 7, 12); },
                        .limits = limits});
  }

  TempFolder folder;
};

// Each of these would end the whole process, the game's too when it embeds the server, if a write could raise SIGPIPE.
TEST_F(ConnectionFaults, AResetInTheMiddleOfAFileEndsThatConnectionAlone) {
  const ScoreServer server = Server();
  for (int i = 0; i < 6; ++i) {
    RawConnection reader(server.address(), fmt::format("127.0.7.{}", 1 + i));
    reader.Send("GET /promo.png HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(reader.ReceiveAtMost(3'000'000).size(), 3'000'000u);
    reader.Reset();
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(AnswersTheTime(server.address()));
}

TEST_F(ConnectionFaults, ANewcomerMakesRoomByShuttingDownTheReaderOfAFile) {
  const ScoreServer server = Server({.connections = 8});
  std::vector<RawConnection> readers;
  for (int i = 0; i < 9; ++i) {
    readers.emplace_back(server.address(), fmt::format("127.0.8.{}", 1 + i));
    readers.back().Send("GET /promo.png HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_THAT(readers.back().ReceiveAtMost(100'000), StartsWith("HTTP/1.1 200"));
  }
  std::this_thread::sleep_for(Crowd::kGrace);
  EXPECT_TRUE(AnswersTheTime(server.address()));
  // The one shut down learns it once it reads on, as the server tries to send it more.
  EXPECT_TRUE(readers.front().IsClosed(10s));
  EXPECT_TRUE(AnswersTheTime(server.address()));
}

TEST_F(ConnectionFaults, APipeInThePublicFolderIsRefusedWithoutWaitingForAWriter) {
  const std::filesystem::path pipe = folder.path() / "public" / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const ScoreServer server = Server();
  std::vector<RawConnection> askers;
  for (int i = 0; i < 6; ++i) {
    askers.emplace_back(server.address(), fmt::format("127.0.10.{}", 1 + i));
    askers.back().Send("GET /pipe HTTP/1.1\r\nHost: a\r\n\r\n");
  }
  EXPECT_TRUE(AnswersTheTime(server.address()));
  // A writer lets go of any loop that waits for one, so that a server that waits still answers and stops.
  const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
  for (RawConnection& asker : askers) EXPECT_THAT(asker.ReceiveAtMost(12, 10s), StartsWith("HTTP/1.1 404"));
  if (writer >= 0) close(writer);
}

// A request of `size` bytes in all, its head made up to that size.
std::string PaddedRequest(const std::string& method, const std::string& path, std::size_t size,
                          const std::string& body = "") {
  std::string head = fmt::format("{} {} HTTP/1.1\r\nHost: a\r\n", method, path);
  if (!body.empty()) {
    head += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n", body.size());
  }
  const std::string padding = "X-Padding: \r\n";
  std::size_t left = size - head.size() - body.size() - 2;
  while (left > 0) {
    const std::size_t line = std::min(left, RequestReader::kLongestLine - 1);
    head += "X-Padding: " + std::string(line - padding.size(), 'p') + "\r\n";
    left -= line;
  }
  return head + "\r\n" + body;
}

// Each case comes on a connection whose first request is for a long file, which the client reads only once it has sent
// the case and ended its side: so all of that is there when the server reads on.
TEST_F(ConnectionFaults, AHalfCloseAfterWholeRequestsGetsEachItsAnswer) {
  const ScoreServer server = Server();
  const std::string id = Split(Exchange(server.address(), Closing("/id/getID.php")), '\n').back();
  const std::string form = fmt::format("userid={}&username=Wren&score=5&chest=1&date=2026-3-7&replay=", id);
  const std::string longest = form + std::string(RequestReader::kMostBodyBytes - form.size(), 'r');
  // As many as fill the most that a connection reads at once, and more.
  std::string pipelined;
  for (int i = 0; i < 64; ++i) pipelined += PaddedRequest("GET", "/time.php", 1024);
  const std::vector<std::tuple<const char*, std::string, std::size_t>> cases{
      {"a head of a connection's own share", PaddedRequest("GET", "/time.php", EventLoop::kOwnInputBytes), 1},
      {"a head of twice that", PaddedRequest("GET", "/time.php", 2 * EventLoop::kOwnInputBytes), 1},
      {"the longest head", PaddedRequest("GET", "/time.php", RequestReader::kMostHeadBytes), 1},
      {"the longest upload",
       PaddedRequest("POST", "/Brasswick/Daily/uploadDailyScoreWithReplay.php", EventLoop::kMostInputBytes, longest),
       1},
      {"many requests at once", pipelined, 64}};
  for (const auto& [name, request, answers] : cases) {
    for (int i = 0; i < 5; ++i) {
      RawConnection connection(server.address(), "127.0.11.1");
      connection.Send("GET /promo.png HTTP/1.1\r\nHost: a\r\n\r\n");
      std::this_thread::sleep_for(20ms);
      connection.Send(request);
      connection.EndSending();
      const std::string reply = connection.Receive(10s);
      std::size_t answered = 0;
      for (std::size_t at = 0; (at = reply.find("HTTP/1.1 200 OK\r\n", at)) != std::string::npos; ++at) ++answered;
      EXPECT_EQ(answered, 1 + answers) << name << ": " << reply.substr(0, 100);
    }
  }
  const std::string own =
      Exchange(server.address(), Closing("/Brasswick/Daily/getUserScore.php?year=2026&month=3&day=7&id=" + id));
  EXPECT_THAT(own, testing::HasSubstr(R"("dailyScore":"5")"));
}

// Far heavier heads than any client of ours sends each hold a share of a bounded budget, and the connections beyond it
// are told to come back; a light request is served meanwhile, and the budget comes back as they close.
TEST(ConnectionBudget, BoundsWhatHeavyHeadsHoldTogether) {
  RaiseOpenFileLimit();
  const TempFolder folder;
  // Long enough that no head is cut off while a busy machine sends them all.
  ServerProgram server(folder.path() / "scores.db", {"--request-seconds", "60", "--idle-seconds", "60"});
  // Each grows its room to the longest head, of which a connection's own share is free.
  const std::size_t charge = RequestReader::kMostHeadBytes - EventLoop::kOwnInputBytes;
  const int heldAtMost = static_cast<int>(HttpListener::kSharedInputBytes / charge);
  const int crowd = heldAtMost + 100;
  const std::string heavy = PaddedRequest("GET", "/time.php", RequestReader::kMostHeadBytes - 1024);
  const std::string unfinished = heavy.substr(0, heavy.size() - 2);
  std::vector<RawConnection> heads;
  for (int i = 0; i < crowd; ++i) {
    heads.emplace_back(server.address(), fmt::format("127.0.12.{}", 1 + i / 15));
    heads.back().Send(unfinished);
  }
  EXPECT_TRUE(AnswersTheTime(server.address()));
  // The held hear nothing, so the others' refusals are counted for as long as a busy machine takes to send them.
  int busy = 0;
  std::vector<bool> hasHeard(heads.size(), false);
  const auto count = [&] {
    for (std::size_t i = 0; i < heads.size(); ++i) {
      if (hasHeard[i]) continue;
      const std::string reply = heads[i].Receive(0ms);
      hasHeard[i] = !reply.empty();
      busy += reply.starts_with("HTTP/1.1 503") && reply.find("Retry-After: 1\r\n") != std::string::npos;
    }
  };
  for (const auto end = std::chrono::steady_clock::now() + 20s;
       busy < crowd - heldAtMost && std::chrono::steady_clock::now() < end;) {
    count();
  }
  // And no more than those are turned away.
  std::this_thread::sleep_for(200ms);
  count();
  EXPECT_EQ(busy, crowd - heldAtMost);
  heads.clear();
  std::this_thread::sleep_for(100ms);
  RawConnection last(server.address(), "127.0.13.1");
  last.Send(heavy);
  EXPECT_THAT(last.ReceiveAtMost(15, 10s), "HTTP/1.1 200 OK");
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// A socket is closed by the crowd once it has left, so that no Join on another thread can shut down its number after
// the kernel has given it to a newcomer.
TEST(Crowd, ClosesTheSocketOfAMemberThatLeavesAndShutsDownOnlyTheIdlest) {
  const auto pair = [] {
    std::array<int, 2> ends{};
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    return ends;
  };
  Crowd crowd(1);
  const auto first = pair();
  Crowd::Member leaving{.socket = first[0]};
  crowd.Join(leaving);
  crowd.Leave(leaving);
  EXPECT_EQ(leaving.socket, -1);
  EXPECT_EQ(fcntl(first[0], F_GETFD), -1);

  // The newcomer takes the number that was freed.
  const auto second = pair();
  ASSERT_EQ(second[0], first[0]);
  Crowd::Member newcomer{.socket = second[0]};
  crowd.Join(newcomer);
  char byte = 0;
  EXPECT_EQ(recv(second[1], &byte, 1, MSG_DONTWAIT), -1);
  std::this_thread::sleep_for(Crowd::kGrace);
  const auto third = pair();
  Crowd::Member later{.socket = third[0]};
  crowd.Join(later);
  EXPECT_EQ(recv(second[1], &byte, 1, MSG_DONTWAIT), 0);
  crowd.Leave(newcomer);
  crowd.Leave(later);
  for (const int end : {first[1], second[1], third[1]}) close(end);
}

// Jobs are taken from each client in turn, and a full queue turns away the newest of the client with the most.
TEST(Workers, TakeEachClientInTurnAndTurnAwayTheGreediest) {
  std::mutex mutex;
  std::vector<std::string> done, turnedAway;
  const auto job = [&](std::string name) {
    return [&, name](bool isTaken) {
      const std::scoped_lock lock(mutex);
      (isTaken ? done : turnedAway).push_back(name);
    };
  };
  std::promise<void> started, released;
  {
    Workers workers(1, 4);
    workers.Give("a", [&](bool) {
      started.set_value();
      released.get_future().wait();
    });
    started.get_future().wait();
    for (const auto& [client, name] : std::vector<std::pair<std::string, std::string>>{
             {"a", "a1"}, {"a", "a2"}, {"a", "a3"}, {"b", "b1"}, {"c", "c1"}, {"a", "a4"}, {"b", "b2"}}) {
      workers.Give(client, job(name));
    }
    released.set_value();
  }
  EXPECT_THAT(done, testing::ElementsAre("a1", "b1", "c1", "b2"));
  EXPECT_THAT(turnedAway, testing::ElementsAre("a3", "a4", "a2"));
}

}  // namespace
}  // namespace bw
