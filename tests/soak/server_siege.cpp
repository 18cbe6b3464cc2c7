// Attacks on the real score server program, on loopback, while honest players play the whole protocol beside them.
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/strings.h"
#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "fixtures/raw_connection.h"
#include "fixtures/server_program.h"
#include "fixtures/temp_folder.h"
#include "server/http_listener.h"
#include "server/request_reader.h"
#include "server/score_book.h"
#include "soak/trials.h"

namespace bw::soak {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Short, so that a round is short; an honest player waits far less than that for any answer.
constexpr int kRequestSeconds = 3;
constexpr int kIdleSeconds = 2;
// What an honest player waits for an answer before it counts as lost: long enough for a machine that is busy with
// other work. How long they did wait is told, not judged, here.
constexpr auto kHonestPatience = 20s;
// What an attacker waits for an answer that the disk makes, behind all the others.
constexpr auto kAttackerPatience = 40s;
constexpr int kHighestScore = 9999;
constexpr auto kAttackLasts = std::chrono::seconds(kRequestSeconds + 2);
// An attack that is held up this long waits for something that the server should have ended.
constexpr auto kLongestAttack = 90s;
// The server's whole, which the crowds of slow heads and of askers each fill.
constexpr int kConnections = 600;
constexpr int kPerAddress = 16;
constexpr int kSlowHeads = 750;
constexpr int kSlowHeadsPerAddress = 3;
constexpr int kAskingAddresses = 40;
constexpr auto kAskEvery = 1500ms;
constexpr int kIdlers = 60;
constexpr int kPlayers = 8;
constexpr int kIDBurst = 5;
constexpr std::size_t kFloodBytes = 50 << 20;
constexpr long kMostGrowthKiB = 10 << 10;
// Each crowd that asks for a long answer, and the answers.
constexpr int kCrowd = 480;
constexpr std::size_t kPictureBytes = 8'000'000;
constexpr int kListPlayers = 1205;
constexpr int kListThief = 2;
constexpr long kMostCrowdGrowthKiB = 30 << 10;
// A server with the whole of its default, and a crowd of idle connections that it holds.
constexpr int kWholeCrowd = 10'000;
constexpr long kMostBytesPerIdleConnection = 4 << 10;
// The crowds of heavy heads and of uploads, from many addresses, and what the server may take for them during their
// attack and keep after it.
constexpr int kHeavyAddresses = 188;
constexpr int kHeavyCrowd = 3000;
constexpr std::size_t kOverlongHead = 56'000;
constexpr std::size_t kLongHead = 15 << 10;
constexpr long kMostHeavyGrowthKiB = 64 << 10;
constexpr long kMostHeavyKeptKiB = 16 << 10;
// The sanitizers keep what is freed for a while, to catch its use.
constexpr bool kIsMemoryReturned = !__has_feature(address_sanitizer);

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
}

// The `number`th address of an attack's own range: 127.GROUP.x.y.
std::string AddressOf(int group, int number) {
  return fmt::format("127.{}.{}.{}", group, number / 250, 1 + number % 250);
}

// A 503 with the time after which to ask again.
bool IsToldToComeBack(const std::string& reply) {
  return reply.starts_with("HTTP/1.1 503") && reply.find("\r\nRetry-After: ") != std::string::npos;
}

struct Reply {
  int status = 0;
  std::string head;
  std::string body;
};

Reply Ask(const std::string& server, const std::string& from, const std::string& request,
          std::chrono::milliseconds patience = kHonestPatience) {
  RawConnection connection(server, from);
  connection.Send(request);
  const std::string whole = connection.Receive(patience);
  const std::size_t end = whole.find("\r\n\r\n");
  if (!whole.starts_with("HTTP/1.1 ") || end == std::string::npos) return {0, whole, ""};
  return {ParseInt(whole.substr(9, 3)).value_or(0), whole.substr(0, end), whole.substr(end + 4)};
}

std::string Get(const std::string& target) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: siege\r\nConnection: close\r\n\r\n", target);
}

std::string Post(const std::string& path, const std::string& form) {
  return fmt::format(
      "POST {} HTTP/1.1\r\nHost: siege\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: {}\r\n\r\n{}",
      path, form.size(), form);
}

std::string DayQuery(DateTime day) {
  return fmt::format("year={}&month={}&day={}", day.year(), day.month(), day.day());
}

// Plays the protocol round after round, checks every answer, and at the end finds its best runs in the lists.
class HonestPlayer {
 public:
  HonestPlayer(std::string server, int number)
      : server_(std::move(server)), from_(fmt::format("127.0.20.{}", number)), thief_(1 + number % 10) {}

  void PlayRound() {
    if (id_.empty()) id_ = Expect(Get("/id/getID.php"), "an ID", [](auto& body) { return ParseInt(body) > 0; });
    Expect(Get("/time.php"), "the time", [](auto& body) { return DateTime::ParseServerTime(body).has_value(); });
    // A long siege plays more rounds than a score may count; the best run stays the last.
    score_ = std::min(score_ + 1, kHighestScore);
    Expect(Get("/Brasswick/Daily/getDailyScoresWithReplay.php?" + DayQuery(Today())), "the daily list",
           [](auto& body) { return nlohmann::json::parse(body).contains("dailyHighscores"); });
    Expect(Post("/Brasswick/Daily/uploadDailyScoreWithReplay.php", Run() + "&replay="), "ok",
           [](auto& body) { return body == "ok"; });
    Expect(Get(ContractList()), "the contract list", [](auto& body) { return body.starts_with(R"({"contractData")"); });
    Expect(Post("/Brasswick/contracts/uploadContractScoreWithReplay.php",
                Run() + fmt::format("&thiefid={}&replay=&updateScore=True&equipmentCards=0%2F4", thief_)),
           "ok", [](auto& body) { return body == "ok"; });
  }

  void FindOwnRuns() {
    const std::string own = fmt::format("/Brasswick/Daily/getUserScore.php?{}&id={}", DayQuery(Today()), id_);
    const std::string daily = Expect(Get(own), "the player's row", [](auto&) { return true; });
    Require(daily.find(fmt::format(R"("dailyScore":"{}")", score_)) != std::string::npos,
            fmt::format("{} lost its daily run of {}: {}", from_, score_, daily));
    const std::string row = fmt::format(R"("userid":{},"username":"Honest","score":{},)", id_, score_);
    Require(Expect(Get(ContractList()), "the contract list", [](auto&) { return true; }).find(row) != std::string::npos,
            fmt::format("{} lost its contract run of {}", from_, score_));
  }

  const std::vector<Clock::duration>& waits() const { return waits_; }

 private:
  static DateTime Today() { return SystemUtcNow(); }

  std::string Run() const {
    return fmt::format("userid={}&username=Honest&score={}&chest=1&date={}", id_, score_, Today().ToServerDate());
  }
  std::string ContractList() const {
    return fmt::format("/Brasswick/contracts/getHighscores.php?{}&thiefid={}", DayQuery(Today()), thief_);
  }

  std::string Expect(const std::string& request, const char* what,
                     const std::function<bool(const std::string&)>& fits) {
    const Clock::time_point asked = Clock::now();
    const Reply reply = Ask(server_, from_, request);
    waits_.push_back(Clock::now() - asked);
    // A reply that does not parse is as wrong as one that says the wrong thing.
    bool isRight = false;
    try {
      isRight = reply.status == 200 && fits(reply.body);
    } catch (const nlohmann::json::exception&) {
      isRight = false;
    }
    Require(isRight, fmt::format("{} did not get {} in time, but \"{}\", for\n{}", from_, what,
                                 reply.head.substr(0, 200) + reply.body.substr(0, 200), request.substr(0, 200)));
    return reply.body;
  }

  std::string server_, from_, id_;
  int thief_;
  int score_ = 0;
  std::vector<Clock::duration> waits_;
};

// Sends one byte at a time, each well within the idle limit, until the server has cut every one of them off.
void TrickleOnEach(std::vector<RawConnection>& connections, const std::string& bytes, const char* what) {
  const Clock::time_point giveUp = Clock::now() + kAttackLasts;
  std::vector<bool> isOpen(connections.size(), true);
  for (std::size_t next = 0; Clock::now() < giveUp && std::ranges::count(isOpen, true) > 0; ++next) {
    for (std::size_t i = 0; i < connections.size(); ++i) {
      if (isOpen[i]) isOpen[i] = connections[i].Send(bytes.substr(next % bytes.size(), 1));
      if (isOpen[i]) isOpen[i] = !connections[i].IsClosed(0ms);
    }
    std::this_thread::sleep_for(200ms);
  }
  Require(std::ranges::count(isOpen, true) == 0, fmt::format("{} were never cut off", what));
}

void SlowHeads(const std::string& server) {
  std::vector<RawConnection> slow;
  for (int i = 0; i < kSlowHeads; ++i) slow.emplace_back(server, AddressOf(10, i / kSlowHeadsPerAddress));
  TrickleOnEach(slow, "GET /time.php HTTP/1.1\r\nX-Slow: " + std::string(1000, 'a'), "slow heads");
}

void SlowBody(const std::string& server) {
  std::vector<RawConnection> slow;
  slow.emplace_back(server, "127.0.11.1");
  slow[0].Send(
      "POST /Brasswick/Daily/uploadDailyScoreWithReplay.php HTTP/1.1\r\nHost: siege\r\nContent-Length: 9000\r\n\r\n");
  TrickleOnEach(slow, "userid=1&", "a slow body");
}

void IdleKeepAlive(const std::string& server) {
  std::vector<RawConnection> idle;
  for (int i = 0; i < kIdlers; ++i) {
    RawConnection& connection = idle.emplace_back(server, fmt::format("127.0.12.{}", 1 + i / 10));
    connection.Send("GET /time.php HTTP/1.1\r\nHost: siege\r\n\r\n");
  }
  for (RawConnection& connection : idle) {
    Require(connection.IsClosed(std::chrono::seconds(kIdleSeconds + 2)), "an idle connection was kept");
  }
}

void HeaderFlood(const std::string& server) {
  RawConnection flood(server, "127.0.9.1");
  const std::string lines = [] {
    std::string line = "X-Flood: " + std::string(1000, 'f') + "\r\n", many;
    for (int i = 0; i < 64; ++i) many += line;
    return many;
  }();
  std::size_t sent = 0;
  bool isOpen = flood.Send("GET /time.php HTTP/1.1\r\n");
  while (isOpen && sent < kFloodBytes) {
    isOpen = flood.Send(lines);
    sent += lines.size();
  }
  Require(!isOpen, "the server read the whole header flood");
}

void OutOfRangeDates(const std::string& server) {
  const std::string id = Ask(server, "127.0.14.1", Get("/id/getID.php")).body;
  const DateTime today = SystemUtcNow();
  for (const auto& [path, days] : {std::pair{"Daily/uploadDailyScoreWithReplay.php", 3},
                                   std::pair{"contracts/uploadContractScoreWithReplay.php", 4}}) {
    for (const DateTime day : {today.AddDays(days), today.AddDays(-days), DateTime(9999, 12, 31)}) {
      const std::string form = fmt::format(
          "userid={}&username=Far&score=9999&chest=9&date={}&thiefid=1&replay=&updateScore=False&equipmentCards=", id,
          day.ToServerDate());
      const Reply reply = Ask(server, "127.0.14.1", Post(fmt::format("/Brasswick/{}", path), form));
      Require(reply.status == 400 && reply.body.starts_with("date must be within"),
              fmt::format("{} for {} got {} {}", path, day.ToServerDate(), reply.status, reply.body));
    }
  }
}

void IDFlood(const std::string& server) {
  int issued = 0;
  for (int i = 0; i < 100; ++i) {
    const Reply reply = Ask(server, "127.0.13.1", Get("/id/getID.php"));
    Require(reply.status == 200 || (reply.status == 429 && reply.head.find("Retry-After: ") != std::string::npos),
            "an ID flood got " + reply.head);
    issued += reply.status == 200;
  }
  Require(issued <= kIDBurst + 1, fmt::format("one address was given {} IDs at once", issued));
}

// Keeps every connection of many addresses busy with a request now and then, each well within the idle limit, and
// opens another wherever one is closed.
void KeepAsking(const std::string& server) {
  std::vector<std::jthread> addresses;
  for (int address = 0; address < kAskingAddresses; ++address) {
    addresses.emplace_back([&server, address] {
      std::vector<std::optional<RawConnection>> open(kPerAddress);
      for (const Clock::time_point end = Clock::now() + kAttackLasts; Clock::now() < end;) {
        for (std::optional<RawConnection>& connection : open) {
          if (!connection) connection.emplace(server, AddressOf(12, address));
          if (!connection->Send("GET /time.php HTTP/1.1\r\nHost: siege\r\n\r\n")) connection.reset();
        }
        std::this_thread::sleep_for(kAskEvery);
        for (std::optional<RawConnection>& connection : open) {
          if (connection && connection->IsClosed(0ms)) connection.reset();
        }
      }
    });
  }
}

// Requests that a proxy in front of the server could read otherwise than the server does, and one that is no HTTP.
void AmbiguousFraming(const std::string& server) {
  const std::string upload = "POST /Brasswick/Daily/uploadDailyScoreWithReplay.php HTTP/1.1\r\nHost: siege\r\n";
  struct Case {
    const char* name;
    std::string request;
    const char* answer;
    bool isClosed;
  };
  const std::vector<Case> cases{
      {"a length beyond an int", upload + "Content-Length: 2147483648\r\n\r\n", "413", true},
      {"a length beyond any number", upload + "Content-Length: 184467440737095516160\r\n\r\n", "413", true},
      {"a long length twice", upload + "Content-Length: 17000\r\nContent-Length: 17000\r\n\r\n", "413", true},
      {"two lengths", upload + "Content-Length: 3\r\nContent-Length: 30\r\n\r\nabc", "400", true},
      {"two lengths in one", upload + "Content-Length: 3, 30\r\n\r\nabc", "400", true},
      {"a length and chunks", upload + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
       "400", true},
      {"no HTTP", std::string("\x00\xff\xfe garbage", 11), "400", true},
      {"one length twice", "GET /time.php HTTP/1.1\r\nHost: siege\r\nContent-Length: 0\r\nContent-Length: 0\r\n\r\n",
       "200", false},
      {"a method that the page does not take",
       "POST /id/getID.php HTTP/1.1\r\nHost: siege\r\nContent-Length: 0\r\n\r\n",
       "405 Method Not Allowed\r\nAllow: GET", false},
  };
  for (const Case& each : cases) {
    RawConnection connection(server, "127.0.15.1");
    connection.Send(each.request);
    const std::string expected = fmt::format("HTTP/1.1 {}", each.answer);
    const std::string reply = connection.ReceiveAtMost(expected.size(), kHonestPatience);
    Require(reply == expected && (!each.isClosed || connection.IsClosed(kHonestPatience)),
            fmt::format("{} got \"{}\"", each.name, reply));
  }
}

// Names that would turn the other players' lines of a list around, or hide in them, are refused; every name that the
// game's own menu makes is taken.
void UnprintableNames(const std::string& server) {
  const std::string id = Ask(server, "127.0.16.1", Get("/id/getID.php")).body;
  const std::vector<std::pair<std::string, int>> names{
      {"Next%C2%85Line", 400}, {"Evil%E2%80%AEturn", 400}, {"Zero%E2%80%8Bwidth", 400},
      {"%EF%BB%BFMark", 400},  {"Bell%07", 400},           {"", 200},
      {"Wren7", 200},          {std::string(20, 'Z'), 200}};
  for (const auto& [name, status] : names) {
    const std::string form =
        fmt::format("userid={}&username={}&score=1&chest=0&date={}&replay=", id, name, SystemUtcNow().ToServerDate());
    const Reply reply = Ask(server, "127.0.16.1", Post("/Brasswick/Daily/uploadDailyScoreWithReplay.php", form));
    Require(reply.status == status, fmt::format("the name {} got {}", name, reply.status));
  }
}

// The day of the long list, which no honest player plays.
const DateTime kLongListDay(2026, 3, 7);

std::string LongList() {
  return fmt::format("/Brasswick/contracts/getHighscores.php?{}&thiefid={}", DayQuery(kLongListDay), kListThief);
}

void WriteLongList(const std::filesystem::path& database) {
  ScoreBook book(database);
  for (int i = 0; i < kListPlayers; ++i) {
    book.Enter({kLongListDay, kListThief}, {book.IssueID(), fmt::format("Player {}", i), i % 500, i % 7, "0/4/11"});
  }
}

// Asks for a long answer on each connection of a crowd, and reads none of it.
std::function<void(const std::string&)> LeaveUnread(std::string target, int group) {
  return [target, group](const std::string& server) {
    std::vector<RawConnection> crowd;
    for (int i = 0; i < kCrowd; ++i) {
      crowd.emplace_back(server, AddressOf(group, i / kPerAddress));
      crowd.back().Send(fmt::format("GET {} HTTP/1.1\r\nHost: siege\r\n\r\n", target));
    }
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
  };
}

// Reads the long list over and over on each connection of a crowd, as fast as the server answers.
void ReadTheLongList(const std::string& server) {
  std::vector<std::jthread> readers;
  for (int i = 0; i < kCrowd; ++i) {
    readers.emplace_back([&server, i] {
      for (const Clock::time_point end = Clock::now() + kAttackLasts; Clock::now() < end;) {
        Ask(server, AddressOf(19, i / kPerAddress), Get(LongList()), 5s);
      }
    });
  }
}

// Reads a part of the picture on each of a few connections, and then resets it while the server is still sending.
void ResetReaders(const std::string& server) {
  for (int i = 0; i < 6; ++i) {
    RawConnection reader(server, fmt::format("127.0.22.{}", 1 + i));
    reader.Send(Get("/promo.png"));
    Require(reader.ReceiveAtMost(3'000'000, kHonestPatience).size() == 3'000'000,
            "a reader of the picture was cut off");
    reader.Reset();
  }
}

// Asks for a pipe in the public folder, which no one ever writes to.
void AskForAPipe(const std::string& server) {
  std::vector<RawConnection> askers;
  for (int i = 0; i < 6; ++i) {
    askers.emplace_back(server, fmt::format("127.0.23.{}", 1 + i));
    askers.back().Send(Get("/pipe"));
  }
  for (RawConnection& asker : askers) {
    Require(asker.Receive(kHonestPatience).starts_with("HTTP/1.1 404"), "a pipe was not refused");
  }
}

// The first `size` bytes of a head, padded with a header line of its own for each 8000 bytes.
std::string PaddedHead(const std::string& firstLines, std::size_t size) {
  std::string head = firstLines;
  for (int line = 0; head.size() + 12 < size; ++line) {
    head +=
        fmt::format("X-Pad-{}: {}\r\n", line, std::string(std::min<std::size_t>(8000, size - head.size() - 12), 'h'));
  }
  return head;
}

// Sends a head of `size` bytes that never ends on each connection of a crowd from many addresses, and stops. A head
// over the limit is refused at once; those within it are held while the server has room for them, and each of the
// others is told to come back.
std::function<void(const std::string&)> HeavyHeads(std::size_t size) {
  return [size](const std::string& server) {
    const std::string head = PaddedHead("GET /time.php HTTP/1.1\r\nHost: siege\r\n", size);
    std::vector<RawConnection> crowd;
    crowd.reserve(kHeavyCrowd);
    for (int i = 0; i < kHeavyCrowd; ++i) {
      crowd.emplace_back(server, AddressOf(24, i % kHeavyAddresses));
      crowd.back().Send(head);
    }
    std::this_thread::sleep_for(1s);
    // Each head over the limit is refused, however long a busy server takes; of the others, those that are held hear
    // nothing.
    const bool isOverTheLimit = size > RequestReader::kMostHeadBytes;
    for (RawConnection& connection : crowd) {
      const std::string reply = connection.Receive(isOverTheLimit ? kHonestPatience : 1ms);
      const bool isBusy = IsToldToComeBack(reply);
      const bool isRefused = isBusy || reply.starts_with("HTTP/1.1 431");
      Require(isOverTheLimit ? isRefused : reply.empty() || isBusy,
              fmt::format("a head of {} bytes got \"{}\"", size, reply.substr(0, 100)));
    }
  };
}

// Keeps every connection of many addresses waiting for the disk with an upload, each with a head of `headSize`
// bytes, by players whom the server knows. Each is answered, whether the queue has room for it or not.
std::function<void(const std::string&)> QueuedUploads(std::vector<int> players, std::size_t headSize) {
  return [players = std::move(players), headSize](const std::string& server) {
    std::atomic<int> score = 0, unanswered = 0;
    std::mutex mutex;
    std::string odd;
    std::vector<std::jthread> addresses;
    for (int address = 0; address < kHeavyAddresses; ++address) {
      addresses.emplace_back([&, address] {
        for (const Clock::time_point end = Clock::now() + kAttackLasts; Clock::now() < end;) {
          std::vector<RawConnection> open;
          for (int i = 0; i < kPerAddress; ++i) {
            const std::string form =
                fmt::format("userid={}&username=Queue&score={}&chest=0&date={}&replay=", players[address],
                            1 + score++ % kHighestScore, SystemUtcNow().ToServerDate());
            const std::string head = PaddedHead(
                fmt::format("POST /Brasswick/Daily/uploadDailyScoreWithReplay.php HTTP/1.1\r\nHost: siege\r\n"
                            "Connection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: {}\r\n",
                            form.size()),
                headSize);
            open.emplace_back(server, AddressOf(25, address)).Send(fmt::format("{}\r\n{}", head, form));
          }
          // Each is taken, or told to come back when the queue is full.
          for (RawConnection& connection : open) {
            const std::string reply = connection.Receive(kAttackerPatience);
            const bool isTaken = reply.starts_with("HTTP/1.1 200") && reply.ends_with("\r\n\r\nok");
            const bool isBusy = IsToldToComeBack(reply);
            if (isTaken || isBusy) continue;
            ++unanswered;
            const std::scoped_lock lock(mutex);
            odd = reply.substr(0, 200);
          }
        }
      });
    }
    addresses.clear();
    Require(unanswered == 0, fmt::format("{} queued uploads were neither taken nor told to come back, as \"{}\"",
                                         unanswered.load(), odd));
  };
}

// Opens `count` connections, each with one answered request, and holds them until the server has had time to close
// any that it would.
std::function<void(const std::string&)> HoldIdle(int count, int group) {
  return [count, group](const std::string& server) {
    std::vector<RawConnection> crowd;
    crowd.reserve(count);
    for (int i = 0; i < count; ++i) {
      crowd.emplace_back(server, AddressOf(group, i / kPerAddress));
      crowd.back().Send("GET /time.php HTTP/1.1\r\nHost: siege\r\n\r\n");
    }
    std::this_thread::sleep_for(1s);
    const auto closed = std::ranges::count_if(crowd, [](RawConnection& each) { return each.IsClosed(0ms); });
    Require(closed == 0, fmt::format("the server closed {} of {} idle connections", closed, count));
  };
}

using Attack = std::function<void(const std::string&)>;

// Runs each attack on a thread of its own, and the honest players on theirs until all are done. Answers how long each
// honest request waited.
std::vector<Clock::duration> PlayUnder(const std::string& address, const std::vector<Attack>& attacks) {
  const Clock::time_point begun = Clock::now();
  std::vector<HonestPlayer> players;
  for (int i = 1; i <= kPlayers; ++i) players.emplace_back(address, i);
  std::atomic<bool> isUnderAttack = true;
  std::vector<std::exception_ptr> failures(kPlayers + attacks.size());
  std::vector<std::jthread> threads;
  const auto start = [&](std::size_t slot, auto work) {
    threads.emplace_back([&failures, slot, work] {
      try {
        work();
      } catch (...) {
        failures[slot] = std::current_exception();
      }
    });
  };
  for (const Attack& attack : attacks) start(threads.size(), [&attack, &address] { attack(address); });
  std::vector<std::jthread> attacking = std::exchange(threads, {});
  for (int i = 0; i < kPlayers; ++i) {
    start(attacks.size() + i, [&player = players[i], &isUnderAttack] {
      do player.PlayRound();
      while (isUnderAttack);
    });
  }
  attacking.clear();
  const bool isHeldUp = Clock::now() - begun > kLongestAttack;
  isUnderAttack = false;
  threads.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  Require(!isHeldUp, "an attack was held up for a minute and a half");
  std::vector<Clock::duration> waits;
  for (HonestPlayer& player : players) {
    player.FindOwnRuns();
    waits.insert(waits.end(), player.waits().begin(), player.waits().end());
  }
  return waits;
}

// How long the honest players waited: the 99th percentile and the longest, in ms.
std::pair<int, int> WaitsMs(std::vector<Clock::duration> waits) {
  std::ranges::sort(waits);
  const auto ms = [](Clock::duration wait) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
  };
  return {ms(waits.at(waits.size() * 99 / 100)), ms(waits.back())};
}

// Tells how long the honest players waited beside an attack, at worst over the batches.
void TellWaits(const std::string& name, const std::vector<Clock::duration>& waits, Tally& tally) {
  const auto [ninetyNinth, longest] = WaitsMs(waits);
  for (const auto& [what, ms] :
       {std::pair{"honest 99th percentile", ninetyNinth}, std::pair{"longest honest", longest}}) {
    int& worst = tally[fmt::format("{}: {} wait, ms{}", name, what, kAtWorst)];
    worst = std::max(worst, ms);
  }
}

// The most of a server's resident memory since it was last restarted, read every 20 ms.
class MemoryWatch {
 public:
  explicit MemoryWatch(const ServerProgram& server) : server_(server), most_(server.ResidentKiB()) {}

  long Restart() {
    most_ = server_.ResidentKiB();
    return most_;
  }
  long most() const { return most_; }
  void Stop() {
    thread_.request_stop();
    thread_.join();
  }

 private:
  void Watch(const std::stop_token& stop) {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(20ms)) {
      const long now = server_.ResidentKiB();
      for (long most = most_; now > most && !most_.compare_exchange_weak(most, now);) {
      }
    }
  }

  const ServerProgram& server_;
  std::atomic<long> most_;
  std::jthread thread_{[this](const std::stop_token& stop) { Watch(stop); }};
};

// How much more memory than at its start a server may take during an attack, and keep after it.
struct MemoryBound {
  long mostKiB = kMostCrowdGrowthKiB;
  long keptKiB = kMostCrowdGrowthKiB;
};

// Plays a crowd's attack beside the honest players, and holds the server within its bound of memory during and after.
void PlayCrowd(const ServerProgram& server, MemoryWatch& memory, const std::string& name, const Attack& attack,
               Tally& tally, MemoryBound bound = {}) {
  const long startKiB = memory.Restart();
  TellWaits(name, PlayUnder(server.address(), {attack}), tally);
  const long mostKiB = memory.most() - startKiB;
  // The server hands back what the allocator keeps free twice a second.
  std::this_thread::sleep_for(1200ms);
  const long keptKiB = server.ResidentKiB() - startKiB;
  for (const auto& [what, kiB] : {std::pair{"KiB more at the most", mostKiB}, std::pair{"KiB kept", keptKiB}}) {
    int& worst = tally[fmt::format("{}: {}{}", name, what, kAtWorst)];
    worst = std::max(worst, static_cast<int>(kiB));
  }
  Require(!kIsMemoryReturned || (mostKiB < bound.mostKiB && keptKiB < bound.keptKiB),
          fmt::format("{} took the server {} KiB beyond its start, and left it {} KiB", name, mostKiB, keptKiB));
}

// Each round of small attacks and crowds, on a server of a few hundred places with a picture, a pipe and a long list.
void BesiegeSmallServer(const std::filesystem::path& folder, int rounds, Tally& tally) {
  Require(WriteFile(folder / "public" / "promo.png", std::string(kPictureBytes, 'p')), "cannot write a picture");
  Require(mkfifo((folder / "public" / "pipe").c_str(), 0600) == 0, "cannot make a pipe");
  WriteLongList(folder / "scores.db");
  ServerProgram server(folder / "scores.db",
                       {"--request-seconds", std::to_string(kRequestSeconds), "--idle-seconds",
                        std::to_string(kIdleSeconds), "--id-burst", std::to_string(kIDBurst), "--connections",
                        std::to_string(kConnections), "--public-dir", (folder / "public").string()});
  std::this_thread::sleep_for(200ms);
  const long startKiB = server.ResidentKiB();
  auto memory = std::make_unique<MemoryWatch>(server);
  for (int round = 0; round < rounds; ++round) {
    const std::vector<Clock::duration> waits =
        PlayUnder(server.address(), {SlowHeads, SlowBody, IdleKeepAlive, HeaderFlood, OutOfRangeDates, IDFlood,
                                     KeepAsking, AmbiguousFraming, UnprintableNames, ResetReaders, AskForAPipe});
    tally["honest requests answered"] += static_cast<int>(waits.size());
    TellWaits("the small attacks", waits, tally);
    PlayCrowd(server, *memory, "unread pictures", LeaveUnread("/promo.png", 17), tally);
    PlayCrowd(server, *memory, "unread long lists", LeaveUnread(LongList(), 18), tally);
    PlayCrowd(server, *memory, "readers of the long list", ReadTheLongList, tally);
    tally["sieges"] += 1;
  }
  memory.reset();
  std::this_thread::sleep_for(500ms);
  const long grownKiB = server.ResidentKiB() - startKiB;
  Require(!kIsMemoryReturned || grownKiB < kMostGrowthKiB,
          fmt::format("the server kept {} KiB more than it started with", grownKiB));
  tally[fmt::format("KiB at the start{}", kAtWorst)] = static_cast<int>(startKiB);
  tally[fmt::format("KiB grown{}", kAtWorst)] = static_cast<int>(grownKiB);
  Require(server.Stop(SIGTERM) == 0, "the server did not stop cleanly");
}

// A server of the default whole holds a crowd of idle connections for a few KiB each, and bounds what crowds of heavy
// heads and of uploads from many addresses take.
void BesiegeWholeServer(const std::filesystem::path& folder, Tally& tally) {
  std::vector<int> players;
  ScoreBook book(folder / "whole.db");
  for (int i = 0; i < kHeavyAddresses; ++i) players.push_back(book.IssueID());
  ServerProgram whole(folder / "whole.db", {"--idle-seconds", "30"});
  auto memory = std::make_unique<MemoryWatch>(whole);
  const long startKiB = memory->Restart();
  // Room for the honest players, whose connections as they close and open again may briefly be several each.
  const int crowd = kWholeCrowd - 8 * kPlayers;
  PlayUnder(whole.address(), {HoldIdle(crowd, 21)});
  const long perConnection = (memory->most() - startKiB) * 1024 / crowd;
  tally[fmt::format("bytes for each idle connection{}", kAtWorst)] = static_cast<int>(perConnection);
  Require(!kIsMemoryReturned || perConnection <= kMostBytesPerIdleConnection,
          fmt::format("an idle connection took {} bytes", perConnection));
  const MemoryBound heavy{kMostHeavyGrowthKiB, kMostHeavyKeptKiB};
  PlayCrowd(whole, *memory, "heads over the limit", HeavyHeads(kOverlongHead), tally, heavy);
  PlayCrowd(whole, *memory, "heads near the limit", HeavyHeads(kLongHead), tally, heavy);
  PlayCrowd(whole, *memory, "queued uploads", QueuedUploads(players, 0), tally, heavy);
  PlayCrowd(whole, *memory, "queued uploads with heavy heads", QueuedUploads(players, kLongHead), tally, heavy);
  memory.reset();
  Require(whole.Stop(SIGTERM) == 0, "the server did not stop cleanly");
}

}  // namespace

Tally BesiegeServer(const Batch& batch) {
  RaiseOpenFileLimit();
  const TempFolder folder;
  Tally tally;
  BesiegeSmallServer(folder.path(), batch.count, tally);
  BesiegeWholeServer(folder.path(), tally);
  return tally;
}

}  // namespace bw::soak
