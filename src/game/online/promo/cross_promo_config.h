#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace bw {

class RecordIO;

struct CrossPromoTarget {
  std::string imageUrl;
  // May be empty.
  std::string clickUrl;

  void Fields(RecordIO& io);
};

struct CrossPromoTargets {
  CrossPromoTarget android, defaultTarget;

  void Fields(RecordIO& io);
};

// The document that says which promotion to show, to whom and when. Any member may be missing.
struct CrossPromoConfig {
  bool enabled = false;
  // Each is shown once.
  int version = 0;
  CrossPromoTargets targets;
  std::string minAppVersion;
  std::string startUtc, endUtc;

  // The first rule that forbids showing it now, as a line for the log.
  std::optional<std::string> Objection(DateTime utcNow, const std::string& appVersion, int lastShownVersion) const;
  // Both bounds are included, and one that cannot be read is none.
  bool IsWithinTimeWindow(DateTime utcNow) const;
  // Null when no target has an address.
  const CrossPromoTarget* PickTarget() const;

  void Fields(RecordIO& io);
};

// Major, minor and patch; a part counts for its leading digits, so "2.0b" is 2, 0, 0.
std::array<int, 3> ParseVersion3(std::string_view v);
inline bool IsAppVersionAtLeast(std::string_view current, std::string_view min) {
  return ParseVersion3(current) >= ParseVersion3(min);
}

}  // namespace bw
