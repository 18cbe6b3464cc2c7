/*
 * Lets bots play whole heists, one game per seed, and adds up how they ended. SoakHeists runs
 * PlayOne under Guarded, so a heist that throws becomes a failure with its seed and the next one
 * still runs. Whatever the mode leaves open is derived from the seed, which makes a failure
 * repeatable.
 */
#include "support/heist_soak.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/loadout.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

void PlayOne(const SoakMode& mode, unsigned seed, SoakResult& result) {
  std::mt19937 dice(seed);
  // RandomLoadout rolls even when the mode fixes a loadout, because value_or evaluates its
  // argument first. The later rolls for a seed therefore stay the same either way; this holds for
  // the style below too.
  const HeistChoice choice{.mode = mode.gameMode,
                           .castle = mode.castle.value_or(seed % kCastleCount),
                           .loadout = mode.loadout.value_or(RandomLoadout(dice)),
                           .thief = static_cast<ContractThief>(1 + seed % Contract::kThiefCount),
                           .day = DateTime(2026, 1, 1).AddDays(seed % 3650)};
  Driver game({.seed = seed, .now = choice.day});
  Prefs().SetBool(pref::kStaticMode, dice() % 4 == 0);
  HeistPlayer(game).Enter(choice);
  Bot bot(game, mode.style.value_or(dice() % 2 ? Bot::Style::Careful : Bot::Style::Random), seed);
  const Bot::Ending ending = bot.PlayHeist();

  // The tallies come before the checks that throw, so a stuck heist still adds its moves.
  result.moves += bot.moves();
  result.won += ending == Bot::Ending::Won;
  result.leftWithoutChest += ending == Bot::Ending::LeftWithoutChest;
  result.caught += ending == Bot::Ending::Caught;
  if (ending == Bot::Ending::Won) result.gold += Table().gold;
  // The bot walks into capture rather than give up, so a board that takes no move is stuck, and so is an endless heist.
  if (ending == Bot::Ending::GaveUp) throw std::runtime_error(fmt::format("no way on after {} moves", bot.moves()));
  if (!game.WaitUntil([] { return Table().resultMenuController != nullptr; })) {
    throw std::runtime_error("no result screen came");
  }
}

}  // namespace

std::string RandomLoadout(std::mt19937& dice) {
  // Gives zero to kLoadoutSize entries; the same equipment may come up twice.
  std::vector<int> ids(dice() % (kLoadoutSize + 1));
  for (int& id : ids) id = dice() % Equipment::kCount;
  return FormatLoadout(ids);
}

SoakResult SoakHeists(const SoakMode& mode, int count, unsigned seed) {
  SoakResult result;
  // Compares with != because unsigned seeds wrap: from 4294967295 with a count of 2, it plays
  // 4294967295 and 0 and ends at 1.
  for (const unsigned end = seed + count; seed != end; ++seed) {
    Guarded([&] { PlayOne(mode, seed, result); });
    for (const std::string& problem : Problems()) result.failures.push_back(fmt::format("seed {}: {}", seed, problem));
  }
  ClearProblems();
  return result;
}

std::string SoakResult::Summary() const {
  // Without a win the average is 0 rather than a division by zero, and the factor 1.0 keeps the
  // fraction: 5 gold over 2 wins gives 2.5.
  return fmt::format("{} won with {:.1f} gold on average, {} left without the chest, {} caught; {} moves", won,
                     won ? 1.0 * gold / won : 0, leftWithoutChest, caught, moves);
}

}  // namespace bw
