/*
 * Converts between milliseconds since 1970 and calendar dates or their written forms. The parsers
 * share one path: a Scanner eats the text from the left and remembers a mismatch, a Parts collects
 * the numbers, and IfAtEnd lets FromParts judge them only when the whole text fitted. The scanning
 * steps can therefore run on after a failure, but their order must follow the text.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/platform/language.h"

namespace bw {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CivilDate(int year, int month, int day) { return chrono::year(year) / month / day; }

chrono::year_month_day CivilDate(DateTime time) {
  // Rounds down, not toward zero: one millisecond before 1970 falls on 31 December 1969.
  return chrono::sys_days(chrono::floor<chrono::days>(time.sinceEpoch()));
}

// Takes a text apart from left to right. After one mismatch it never reaches the end.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  // Leaves what exceeds `mostDigits`: Number(1, 2) on "123" gives 12 and leaves "3". Too few
  // digits mark the scan as failed but still give a number.
  int Number(std::size_t fewestDigits, std::size_t mostDigits) {
    const std::string_view digits = rest_.substr(0, std::min(mostDigits, rest_.find_first_not_of(kDigits)));
    hasFailed_ |= digits.size() < fewestDigits;
    rest_.remove_prefix(digits.size());
    return ParseInt(digits).value_or(0);
  }
  int NumberAfter(char separator) {
    hasFailed_ |= !Skip(separator);
    return Number(1, 2);
  }
  bool Skip(char wanted) {
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }
  bool IsAtEnd() const { return rest_.empty() && !hasFailed_; }

 private:
  std::string_view rest_;
  bool hasFailed_ = false;
};

struct Parts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

  std::optional<DateTime> IfAtEnd(const Scanner& scanner) const {
    return scanner.IsAtEnd() ? DateTime::FromParts(year, month, day, hour, minute, second) : std::nullopt;
  }
};

Parts ScanYearFirst(Scanner& scanner, char separator) {
  // The braces matter: they evaluate from left to right, which the arguments of a function call do
  // not promise.
  return {scanner.Number(4, 4), scanner.NumberAfter(separator), scanner.NumberAfter(separator)};
}

Parts ScanAnyDate(Scanner& scanner, std::string_view text) {
  const std::size_t slash = text.find('/');
  // "3/7/2024" and "12/17/2026" have their first slash at 1 or 2, so the month leads; "2026/12/17"
  // has it at 4. Without a slash, npos is above 2 as well, and hyphens are expected.
  if (slash > 2) return ScanYearFirst(scanner, slash == std::string_view::npos ? '-' : '/');
  Parts parts{.month = scanner.Number(1, 2), .day = scanner.NumberAfter('/')};
  // Without a year, 0 stays, which FromParts refuses.
  if (scanner.Skip('/')) parts.year = scanner.Number(4, 4);
  return parts;
}

void ScanTime(Scanner& scanner, Parts& parts) {
  parts.hour = scanner.Number(1, 2);
  parts.minute = scanner.NumberAfter(':');
  if (scanner.Skip(':')) parts.second = scanner.Number(2, 2);
  if (scanner.Skip('.')) scanner.Number(1, 9);
}

// The offset from UTC: "+02:00" gives 120 minutes, "+0530" gives 330 and "-5" gives -300. Without
// a sign it is zero, and any text left over fails in IfAtEnd.
chrono::minutes ScanZone(Scanner& scanner) {
  scanner.Skip(' ');
  if (scanner.Skip('Z')) return {};
  const int sign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0;
  if (sign == 0) return {};
  const chrono::hours hours(scanner.Number(1, 2));
  scanner.Skip(':');
  return sign * (hours + chrono::minutes(scanner.Number(0, 2)));
}

}  // namespace

// Checks nothing: 30 February 2024 becomes 1 March. FromParts is the checked way in.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : sinceEpoch_(chrono::sys_days(CivilDate(year, month, day)).time_since_epoch() + chrono::hours(hour) +
                  chrono::minutes(minute) + chrono::seconds(second)) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  const bool isDate = within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31);
  const bool isTime = within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
  // The ranges come first because chrono's month and day hold only small numbers; ok() then
  // refuses days such as 31 April.
  if (!isDate || !isTime || !CivilDate(year, month, day).ok()) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::optional<DateTime> time = ParseUtc(text);
  // ParseUtc takes many forms. Writing the time back and comparing admits just ToString's own:
  // "2026-12-17T09:05:00" is refused for its T.
  return time && time->ToString() == text ? time : std::nullopt;
}

std::string DateTime::ToServerTime() const {
  return fmt::format("{:02}{:02}{:04}{:02}{:02}{:02}", day(), month(), year(), hour(), minute(), second());
}

std::optional<DateTime> DateTime::ParseServerTime(std::string_view text) {
  Scanner scanner(text);
  Parts parts;
  for (int* part : {&parts.day, &parts.month, &parts.year, &parts.hour, &parts.minute, &parts.second}) {
    // With no separators, the exact widths alone divide the digits: "17122026090500" is 17, 12,
    // 2026, 09, 05, 00.
    const std::size_t digits = part == &parts.year ? 4 : 2;
    *part = scanner.Number(digits, digits);
  }
  return parts.IfAtEnd(scanner);
}

std::string DateTime::ToServerDate() const { return fmt::format("{}-{}-{}", year(), month(), day()); }

std::optional<DateTime> DateTime::ParseServerDate(std::string_view text) {
  Scanner scanner(text);
  return ScanYearFirst(scanner, '-').IfAtEnd(scanner);
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) {
  text = Trim(text);
  Scanner scanner(text);
  Parts parts = ScanAnyDate(scanner, text);
  if (scanner.Skip('T') || scanner.Skip(' ')) ScanTime(scanner, parts);
  const chrono::minutes offset = ScanZone(scanner);
  const std::optional<DateTime> time = parts.IfAtEnd(scanner);
  // A local time minus its offset is UTC: 09:05 at +02:00 gives 07:05.
  return time ? *time - offset : time;
}

std::string DateTime::ToShortDate(const Language& language) const {
  // The pattern is data, so fmt checks it only at run time and throws on a malformed one. Field 0
  // is the year, 1 the month and 2 the day.
  return fmt::format(fmt::runtime(language.shortDate), year(), month(), day());
}

int DateTime::year() const { return static_cast<int>(CivilDate(*this).year()); }
int DateTime::month() const { return static_cast<int>(unsigned{CivilDate(*this).month()}); }
int DateTime::day() const { return static_cast<int>(unsigned{CivilDate(*this).day()}); }
int DateTime::hour() const { return static_cast<int>((*this - date()) / chrono::hours(1)); }
// 09:05 is 545 minutes after midnight, and 545 % 60 is 5.
int DateTime::minute() const { return static_cast<int>((*this - date()) / chrono::minutes(1) % 60); }
int DateTime::second() const { return static_cast<int>((*this - date()) / chrono::seconds(1) % 60); }
DateTime DateTime::date() const { return DateTime(chrono::floor<chrono::days>(sinceEpoch_)); }

}  // namespace bw
