// Attacks on the real score server program, on loopback, while honest players play the whole protocol beside them.
#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/strings.h"
#include "engine/platform/calendar.h"
#include "fixtures/raw_connection.h"
#include "fixtures/server_program.h"
#include "fixtures/temp_folder.h"
#include "soak/trials.h"

namespace bw::soak {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Short, so that a round is short; an honest player waits far less than that for any answer.
constexpr int kRequestSeconds = 3;
constexpr int kIdleSeconds = 2;
constexpr auto kHonestPatience = 1500ms;
constexpr auto kAttackLasts = std::chrono::seconds(kRequestSeconds + 2);
constexpr int kSlowHeads = 200;
constexpr int kIdlers = 60;
constexpr int kPlayers = 8;
constexpr int kIDBurst = 5;
constexpr std::size_t kFloodBytes = 50 << 20;
constexpr long kMostGrowthKiB = 10 << 10;
// The sanitizers keep what is freed for a while, to catch its use.
constexpr bool kIsMemoryReturned = !__has_feature(address_sanitizer);

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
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
    ++score_;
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

  int requests() const { return requests_; }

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
    ++requests_;
    const Reply reply = Ask(server_, from_, request);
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
  int requests_ = 0;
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
  for (int i = 0; i < kSlowHeads; ++i) slow.emplace_back(server, fmt::format("127.0.10.{}", 1 + i / 10));
  TrickleOnEach(slow, "GET /time.php HTTP/1.1\r\nX-Slow: " + std::string(1000, 'a'), "slow heads");
}

void SlowBody(const std::string& server) {
  std::vector<RawConnection> slow;
  slow.emplace_back(server, "127.0.11.1");
  slow[0].Send("POST /Brasswick/Daily/uploadDailyScoreWithReplay.php HTTP/1.1\r\nContent-Length: 9000\r\n\r\n");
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

// Runs each attack on a thread of its own, and the honest players on theirs, until all are done.
Tally Besiege(const std::string& address) {
  std::vector<HonestPlayer> players;
  for (int i = 1; i <= kPlayers; ++i) players.emplace_back(address, i);
  std::atomic<bool> isUnderAttack = true;
  std::vector<std::exception_ptr> failures(kPlayers + 6);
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
  for (const auto attack : {SlowHeads, SlowBody, IdleKeepAlive, HeaderFlood, OutOfRangeDates, IDFlood}) {
    start(threads.size(), [attack, address] { attack(address); });
  }
  std::vector<std::jthread> attacks = std::exchange(threads, {});
  for (int i = 0; i < kPlayers; ++i) {
    start(6 + i, [&player = players[i], &isUnderAttack] {
      do player.PlayRound();
      while (isUnderAttack);
    });
  }
  attacks.clear();
  isUnderAttack = false;
  threads.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  int requests = 0;
  for (HonestPlayer& player : players) {
    player.FindOwnRuns();
    requests += player.requests();
  }
  return {{"honest requests answered", requests}};
}

}  // namespace

Tally BesiegeServer(const Batch& batch) {
  const TempFolder folder;
  ServerProgram server(folder.path() / "scores.db",
                       {"--request-seconds", std::to_string(kRequestSeconds), "--idle-seconds",
                        std::to_string(kIdleSeconds), "--id-burst", std::to_string(kIDBurst)});
  std::this_thread::sleep_for(200ms);
  const long startKiB = server.ResidentKiB();
  std::atomic<long> mostKiB = startKiB;
  Tally tally;
  {
    const std::jthread watch([&](std::stop_token stop) {
      for (; !stop.stop_requested(); std::this_thread::sleep_for(20ms)) {
        mostKiB = std::max(mostKiB.load(), server.ResidentKiB());
      }
    });
    for (int round = 0; round < batch.count; ++round) {
      for (const auto& [name, count] : Besiege(server.address())) tally[name] += count;
      tally["sieges"] += 1;
    }
  }
  std::this_thread::sleep_for(500ms);
  const long grownKiB = server.ResidentKiB() - startKiB;
  Require(!kIsMemoryReturned || grownKiB < kMostGrowthKiB,
          fmt::format("the server kept {} KiB more than it started with", grownKiB));
  tally["KiB at the start"] = static_cast<int>(startKiB);
  tally["KiB more at the most"] = static_cast<int>(mostKiB - startKiB);
  tally["KiB grown"] = static_cast<int>(grownKiB);
  Require(server.Stop(SIGTERM) == 0, "the server did not stop cleanly");
  return tally;
}

}  // namespace bw::soak
