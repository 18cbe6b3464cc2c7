/*
 * Picks a translated phrase by the size of the time left and hands it all three parts: 3725
 * seconds give 1, 02 and 05. A time already past shows as zero seconds.
 */
#include "game/frontend/countdown.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/platform/terms.h"

namespace bw {

std::string CountdownText(DateTime::Duration left) {
  using namespace std::chrono_literals;
  const std::chrono::hh_mm_ss time(std::max<DateTime::Duration>(left, 0s));
  const char* span = left >= 1h ? "time.hours" : left >= 1min ? "time.minutes" : "time.seconds";
  return Translate(span, fmt::arg("hours", time.hours().count()),
                   fmt::arg("minutes", fmt::format("{:02}", time.minutes().count())),
                   fmt::arg("seconds", fmt::format("{:02}", time.seconds().count())));
}

}  // namespace bw
