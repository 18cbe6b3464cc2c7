/*
 * Keeps the game mode in the preferences as a word and finds it again by its place in one table.
 */
#include "game/shell/game_mode.h"

#include <algorithm>
#include <array>

#include "engine/platform/preference_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

// Must stay in the order of GameMode, as both directions convert by index: Contract is 2 and gives
// "contract".
constexpr std::array kModeNames{"normal", "daily", "contract", "tutorial"};

}  // namespace

std::string ToString(GameMode mode) { return kModeNames.at(static_cast<std::size_t>(mode)); }

GameMode CurrentGameMode() {
  const auto found = std::find(kModeNames.begin(), kModeNames.end(), Prefs().GetString(pref::kGameMode));
  return found == kModeNames.end() ? GameMode::Normal : static_cast<GameMode>(found - kModeNames.begin());
}

void SetGameMode(GameMode mode) { Prefs().SetString(pref::kGameMode, ToString(mode)); }

}  // namespace bw
