/*
 * Leaves a notice for the intro at the first touch, and logs triples of digits drawn from a
 * generator seeded by date.
 */
#include "game/shell/scene_utilities.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/seeded_random.h"
#include "engine/platform/calendar.h"
#include "game/shell/date_seed.h"
#include "game/shell/load_manager.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

std::string ThreeDigitsFor(DateTime day) {
  SeededRandom dice(DateSeed(day));
  std::vector<int> digits(10);
  std::iota(digits.begin(), digits.end(), 0);
  std::string line;
  for (int draw = 0; draw < 3; ++draw) {
    const auto drawn = digits.begin() + dice.Next(0, static_cast<int>(digits.size()));
    line += std::to_string(*drawn) + ",";
    // Erasing what was drawn keeps the three digits distinct; the bound for the draws shrinks from
    // 10 to 9 to 8.
    digits.erase(drawn);
  }
  return line;
}

}  // namespace

void BetaController::Start() { LoadManager::Instance->HideLoadOverlay(); }

void BetaController::OnFingerDown(const Gesture&) {
  if (!std::exchange(skip, true)) LoadManager::Instance->LoadScene(scene::kIntro);
}

void DebugController::Start() {
  DateTime day = Calendar::Now();
  for (int step = 0; step < 15; ++step) {
    // The step itself grows, so the days lie 0, 1, 3, 6 and so on ahead, up to 105.
    day = day.AddDays(step);
    Log(ThreeDigitsFor(day));
  }
}

}  // namespace bw
