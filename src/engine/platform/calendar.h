#pragma once

#include <functional>

#include "engine/core/service.h"
#include "engine/platform/date_time.h"

namespace bw {

// Answers the present moment in UTC.
using TimeSource = std::function<DateTime()>;
DateTime SystemUtcNow();

// The device's date and time of day. Its zone is the one that TZ, or else the system, names.
class Calendar : public Service<Calendar> {
 public:
  explicit Calendar(TimeSource source = SystemUtcNow) : source_(std::move(source)) {}

  static DateTime UtcNow() { return Current().source_(); }
  // In local time.
  static DateTime Now() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(DateTime utc);

 private:
  TimeSource source_;
};

}  // namespace bw
