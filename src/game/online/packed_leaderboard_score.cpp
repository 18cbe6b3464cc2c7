/*
 * Packs a run into one decimal number and takes it apart again. Pack appends parts on the right,
 * so Unpack must take them off in the opposite order, last slot first.
 */
#include "game/online/packed_leaderboard_score.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "game/shell/data/equipment_data_manager.h"

namespace bw {
namespace {

constexpr int kFormatDigit = 1;
constexpr int kScoreBase = 1000;
constexpr int kSlotBase = 10000;
constexpr int kEmptySlot = 9999;

bool IsEquipmentID(int id) { return id >= 0 && id < Equipment::kCount; }

// Returns the last digits and strips them from `value`: with base 1000, 1042007 gives 7 and leaves
// 1042.
int TakeLast(std::int64_t& value, int base) { return static_cast<int>(std::exchange(value, value / base) % base); }

}  // namespace

// Score 42, chest 7 and "5,empty,11" give 1 042 007 0005 9999 0011, without the spaces. These 19
// digits start with a 1, so they fit in 64 bits.
std::int64_t PackedLeaderboardScore::Pack(int score, int chest, std::string_view equipmentCardsUsed) {
  std::int64_t value = kFormatDigit;
  for (const int part : {score, chest}) value = value * kScoreBase + std::clamp(part, 0, kScoreBase - 1);
  std::vector<std::string> entries = Split(equipmentCardsUsed, ',');
  // Pads a short list and cuts a long one, so the digit count stays fixed.
  entries.resize(kLoadoutSize);
  for (const std::string& entry : entries) {
    const int id = ParseInt(entry).value_or(kEmptySlot);
    value = value * kSlotBase + (IsEquipmentID(id) ? id : kEmptySlot);
  }
  return value;
}

std::optional<PackedLeaderboardScore> PackedLeaderboardScore::Unpack(std::int64_t value) {
  PackedLeaderboardScore run;
  for (int slot = kLoadoutSize - 1; slot >= 0; --slot) {
    const int id = TakeLast(value, kSlotBase);
    if (id == kEmptySlot) continue;
    if (!IsEquipmentID(id)) return std::nullopt;
    run.equipment[slot] = id;
  }
  run.chest = TakeLast(value, kScoreBase);
  run.score = TakeLast(value, kScoreBase);
  // A number with too few digits leaves 0 here, and one too large leaves 2 or more.
  if (value != kFormatDigit) return std::nullopt;
  return run;
}

}  // namespace bw
