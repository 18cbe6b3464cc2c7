/*
 * Reads the promo's settings from a record and decides whether it may be shown. Objection runs its
 * tests in order and returns the first reason against showing it, or nothing when all pass.
 * Unreadable text is no error: a date then sets no limit, and a version part counts as its leading
 * digits or as 0.
 */
#include "game/online/promo/cross_promo_config.h"

#include <fmt/format.h>

#include "game/shell/data/record.h"

namespace bw {
namespace {

// Takes a whole number, with or without a plus, and otherwise the leading digits: "+4" gives 4,
// "12beta" 12 and "beta" 0. The second try reads the untrimmed part, so a leading space before
// "12beta" gives 0.
int SafeParse(std::string_view part) {
  const std::string_view whole = Trim(part);
  if (const auto number = ParseInt(whole.substr(whole.starts_with('+') ? 1 : 0))) return *number;
  return ParseInt(part.substr(0, part.find_first_not_of(kDigits))).value_or(0);
}

}  // namespace

void CrossPromoTarget::Fields(RecordIO& io) { io.Optional("imageUrl", imageUrl).Optional("clickUrl", clickUrl); }

void CrossPromoTargets::Fields(RecordIO& io) {
  io.Optional("android", android).Optional("defaultTarget", defaultTarget);
}

void CrossPromoConfig::Fields(RecordIO& io) {
  io.Optional("enabled", enabled).Optional("version", version).Optional("targets", targets);
  io.Optional("minAppVersion", minAppVersion).Optional("startUtc", startUtc).Optional("endUtc", endUtc);
}

std::optional<std::string> CrossPromoConfig::Objection(DateTime utcNow, const std::string& appVersion,
                                                       int lastShownVersion) const {
  if (!enabled) return "disabled by server.";
  if (version <= 0) return "invalid version.";
  if (!IsWithinTimeWindow(utcNow)) return "outside time window.";
  if (!IsAppVersionAtLeast(appVersion, minAppVersion)) {
    return fmt::format("blocked by minAppVersion. current={} min={}", appVersion, minAppVersion);
  }
  // The promo shows again only under a higher version: after 3 was shown, 3 is refused and 4
  // passes.
  if (lastShownVersion >= version)
    return fmt::format("already shown. cfg.version={} lastShown={}", version, lastShownVersion);
  if (!PickTarget()) return "no valid platform target in config.";
  // PickTarget also accepts a target that has only a clickUrl, so the image needs its own test.
  if (PickTarget()->imageUrl.empty()) return "target missing imageUrl.";
  return std::nullopt;
}

bool CrossPromoConfig::IsWithinTimeWindow(DateTime utcNow) const {
  // A bound that does not parse becomes `utcNow`, which passes its own comparison and leaves that
  // side open. Both ends are inclusive.
  return DateTime::ParseUtc(startUtc).value_or(utcNow) <= utcNow &&
         utcNow <= DateTime::ParseUtc(endUtc).value_or(utcNow);
}

// The android target goes first, and either URL is enough to pick one. The pointer leads into this
// config and must not outlive it.
const CrossPromoTarget* CrossPromoConfig::PickTarget() const {
  for (const CrossPromoTarget* target : {&targets.android, &targets.defaultTarget}) {
    if (!target->imageUrl.empty() || !target->clickUrl.empty()) return target;
  }
  return nullptr;
}

std::array<int, 3> ParseVersion3(std::string_view v) {
  std::vector<std::string> parts = Split(v, '.');
  parts.resize(3);
  return {SafeParse(parts[0]), SafeParse(parts[1]), SafeParse(parts[2])};
}

}  // namespace bw
