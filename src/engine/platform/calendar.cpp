/*
 * Reads the system clock in UTC and shifts moments to local time by the zone's offset at that
 * moment, summer time included.
 */
#include "engine/platform/calendar.h"

#include <ctime>

namespace bw {

DateTime SystemUtcNow() {
  return DateTime(std::chrono::floor<DateTime::Duration>(std::chrono::system_clock::now().time_since_epoch()));
}

DateTime Calendar::ToLocal(DateTime utc) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc.sinceEpoch()).count();
  std::tm local{};
  // localtime_r is not required to read TZ itself.
  tzset();
  localtime_r(&seconds, &local);
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace bw
