#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "soak/career.h"
#include "soak/child.h"
#include "soak/trials.h"
#include "support/driver.h"

namespace bw::soak {
namespace {

// Sends each new ledger twice: just before the frame's save, and once that is over. So whenever the process dies, one
// of its last two lines is what the disk must hold.
class Witness : public Component {
  void LateUpdate() override {
    if (std::exchange(isSaving_, false)) Child::Send(ledger_);
    const std::string now = career::Ledger();
    isSaving_ = now != std::exchange(ledger_, now);
    if (isSaving_) Child::Send(ledger_);
    if (!Problems().empty()) std::exit(1);
  }

  std::string ledger_;
  bool isSaving_ = false;
};

using LastTwo = std::array<std::string, 2>;

void StartCleanly(Driver& game, const LastTwo& expected) {
  career::Start(game);
  const std::string found = career::Ledger();
  if (!expected[1].empty() && std::ranges::count(expected, found) == 0) {
    throw std::runtime_error(fmt::format("the game had \"{}\", and started with \"{}\"", expected[1], found));
  }
  if (Input().modal) throw std::runtime_error("the game starts with a complaint");
}

void PlayForEver(Driver& game, unsigned seed) {
  DontDestroyOnLoad(Instantiate([](GameObject& root) { root.Add<Witness>(); }));
  while (true) career::PlayRound(game, seed++);
}

// From 10 microseconds, which is inside the save that was just announced, to a third of a second.
std::chrono::duration<double> AnyDelay(std::mt19937& dice) {
  return std::chrono::duration<double>(std::pow(10, std::uniform_real_distribution(-5.0, -0.5)(dice)));
}

int ExitStatus(const Child& child) {
  int status = 0;
  waitpid(child.pid(), &status, 0);
  return status;
}

}  // namespace

Tally KillPlayers(const Batch& batch) {
  std::mt19937 dice(batch.seed);
  const TempFolder profile;
  LastTwo last;
  Tally tally;
  const auto hear = [&last](Child& player) {
    const std::optional<std::string> line = player.Receive();
    if (line) last = {last[1], *line};
    return line.has_value();
  };

  for (int kills = 0; kills <= batch.count; ++kills) {
    const unsigned seed = dice();
    const bool isLast = kills == batch.count;
    Child player([&] {
      Driver game({.game = {.dataDir = profile.path()}, .seed = seed});
      StartCleanly(game, last);
      if (!isLast) PlayForEver(game, seed);
    });
    if (!isLast) {
      // After no line at all, it dies while it starts.
      for (int lines = dice() % 10; lines > 0; --lines) hear(player);
      std::this_thread::sleep_for(AnyDelay(dice));
      kill(player.pid(), SIGKILL);
    }
    if (ExitStatus(player) != (isLast ? 0 : SIGKILL)) throw std::runtime_error(fmt::format("after {} kills", kills));
    while (hear(player)) {
    }
    if (!isLast) ++tally[last[0] == last[1] ? "between saves" : "during a save"];
  }
  tally["wins"] = std::atoi(last[1].c_str());
  return tally;
}

}  // namespace bw::soak
