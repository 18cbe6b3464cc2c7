/*
 * Plays the game on a tiny disk that has no room left, in two acts. In the first, what was earned
 * while nothing could be written must reach the disk once the ballast is gone. In the second, a
 * longer random session on a full disk must leave that save as it was. FillDisk mounts the disk
 * before it creates the game, whose profile lies on it.
 */
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

#include "engine/input/input.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "game/shell/scene_names.h"
#include "soak/career.h"
#include "soak/trials.h"
#include "support/monkey.h"

namespace bw::soak {
namespace {

namespace fs = std::filesystem;

// A real file system of a few megabytes, which only this process sees. It needs no privileges.
bool MountSmallDisk(const fs::path& folder) {
  // Both ids are read before unshare; after it, an unmapped process sees the overflow id instead
  // of its own.
  const auto user = getuid();
  const auto group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // The kernel refuses an unprivileged gid_map until setgroups is denied. Each temporary stream
  // closes with its statement, so the writes arrive in this order.
  std::ofstream("/proc/self/setgroups") << "deny";
  std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
  std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
  return mount("small", folder.c_str(), "tmpfs", 0, "size=8m") == 0;
}

void Fill(const fs::path& ballast) {
  const std::string block(4096, '#');
  // The flush sends each block out at once, so the loop ends at the first write that finds no
  // room.
  for (std::ofstream file(ballast, std::ios::app); file << block << std::flush;) {
  }
}

void Expect(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

// The player is told once, and plays on.
void PlayOnFullDisk(Driver& game, const fs::path& ballast, unsigned seed) {
  game.Relaunch();
  Fill(ballast);
  Prefs().Increment("something to save");
  Prefs().Save();
  int notices = 0;
  // Counts the notice, then taps the first button. A notice that stays or returns is counted
  // again, and the sum passes 1.
  for (game.Wait(3); Input().modal; game.Wait(1)) {
    notices += std::ranges::count(Driver::Texts(), Translate("notice.unsaved.title"));
    game.Tap(Driver::Buttons().at(0).position);
  }
  Expect(notices == 1, "the player is not told, or told again and again");
  career::PlayRound(game, seed);
}

}  // namespace

Tally FillDisk(const Batch& batch) {
  const TempFolder disk;
  if (!MountSmallDisk(disk.path())) return {{"skipped, since this system allows no user namespace", 1}};
  const fs::path ballast = disk.path() / "ballast";
  Driver game({.game = {.dataDir = disk.path() / "profile"}, .seed = batch.seed});
  career::Start(game);
  career::PlayRound(game, batch.seed);

  PlayOnFullDisk(game, ballast, batch.seed);
  const std::string earned = career::Ledger();
  fs::remove(ballast);
  game.Relaunch();
  Expect(career::Ledger() == earned, "what was earned on the full disk was not saved once there was room");

  // The cloud record, the score lists and the game services fail too.
  PlayOnFullDisk(game, ballast, batch.seed);
  game.GoToScene(scene::kMain);
  Monkey monkey(game, batch.seed);
  // Only the relaunch below is prepared for a game that refuses to start.
  monkey.relaunches = false;
  monkey.Play(300);
  try {
    game.Relaunch();
  } catch (const std::runtime_error& refusal) {
    // Refusing to open its files is allowed on a full disk; another error fails the trial.
    Expect(std::string(refusal.what()).starts_with("cannot open"), refusal.what());
    fs::remove(ballast);
    game.Relaunch();
  }
  Expect(career::Ledger() == earned, "the full disk harmed the last good save");
  return {};
}

}  // namespace bw::soak
