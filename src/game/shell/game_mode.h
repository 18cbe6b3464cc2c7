#pragma once

#include <string>

namespace bw {

// With the current heist ID, decides a heist's rules, deck, equipment, saving and scoring.
enum class GameMode { Normal, Daily, Contract, Tutorial };

// The stored text: "normal", "daily", "contract" or "tutorial".
std::string ToString(GameMode mode);

// A missing or unknown text reads as Normal.
GameMode CurrentGameMode();
// Does not flush the preference store.
void SetGameMode(GameMode mode);

// A heist ID is a castle's index or one of these two. It is also the type of the chest won there.
inline constexpr int kCastleCount = 4;
inline constexpr int kDailyHeistID = -1;
inline constexpr int kContractHeistID = -2;

constexpr bool IsCastle(int heistID) { return heistID >= 0 && heistID < kCastleCount; }
constexpr bool IsHeistID(int heistID) { return heistID >= kContractHeistID && heistID < kCastleCount; }

}  // namespace bw
