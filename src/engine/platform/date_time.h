#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

struct Language;

// A date and a time of day, to the millisecond. It knows no time zone: the Calendar converts between UTC and local.
// Count with std::chrono's durations: `now + std::chrono::hours(24)`.
class DateTime {
 public:
  using Duration = std::chrono::milliseconds;

  // 1 January 1970.
  DateTime() = default;
  explicit DateTime(Duration sinceEpoch) : sinceEpoch_(sinceEpoch) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Nothing unless the parts name a real moment of the years 1 to 9999.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The general form, in which dates are stored whatever the device's region: "2026-12-17 09:05:00".
  std::string ToString() const;
  static std::optional<DateTime> Parse(std::string_view text);
  // The score server's clock, ddMMyyyyHHmmss: "17122026090500".
  std::string ToServerTime() const;
  static std::optional<DateTime> ParseServerTime(std::string_view text);
  // The score server's days, without leading zeros: "2024-3-7".
  std::string ToServerDate() const;
  static std::optional<DateTime> ParseServerDate(std::string_view text);
  // A moment that a person wrote, as UTC: ISO 8601 with or without a time and a zone, or month/day/year and a time.
  static std::optional<DateTime> ParseUtc(std::string_view text);
  // For the player: "17.12.2026".
  std::string ToShortDate(const Language& language) const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  // The midnight with which its day begins.
  DateTime date() const;
  Duration sinceEpoch() const { return sinceEpoch_; }

  DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
  DateTime operator+(Duration span) const { return DateTime(sinceEpoch_ + span); }
  DateTime operator-(Duration span) const { return DateTime(sinceEpoch_ - span); }
  Duration operator-(DateTime earlier) const { return sinceEpoch_ - earlier.sinceEpoch_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  Duration sinceEpoch_{};
};

}  // namespace bw
