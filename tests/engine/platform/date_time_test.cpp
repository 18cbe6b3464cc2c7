/*
 * Checks how moments are written to text and read back, first for the plain date type and then for
 * the calendar that turns UTC into local time. The round trips feed each written form into its own
 * parser, while the refusal lists hold near misses of the same forms. The calendar test sets the
 * time zone and the clock itself, so its result does not depend on the machine or the day.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include "engine/platform/calendar.h"
#include "engine/platform/language.h"
#include "fixtures/scoped_variable.h"

namespace bw {
namespace {

TEST(DateTime, WritesAndReadsBackEachForm) {
  const DateTime time(2024, 3, 7, 9, 5, 1);
  EXPECT_EQ(time.ToString(), "2024-03-07 09:05:01");
  EXPECT_EQ(time.ToServerTime(), "07032024090501");
  EXPECT_EQ(time.ToServerDate(), "2024-3-7");
  EXPECT_EQ(time.ToShortDate(LanguageNamed("English")), "3/7/2024");
  EXPECT_EQ(time.ToShortDate(LanguageNamed("German")), "07.03.2024");
  EXPECT_EQ(DateTime::Parse(time.ToString()), time);
  EXPECT_EQ(DateTime::ParseServerTime(time.ToServerTime()), time);
  EXPECT_EQ(DateTime::ParseServerDate(time.ToServerDate()), time.date());
  // Going back seven days crosses the end of February, which has 29 days in 2024.
  EXPECT_EQ(time.AddDays(-7).ToServerDate(), "2024-2-29");
  // One second before 1970 still belongs to 31 December; a day count rounded towards zero would
  // give 1 January.
  EXPECT_EQ(DateTime::Parse("1969-12-31 23:59:59").value().date(), DateTime(1969, 12, 31));
}

TEST(DateTime, RefusesWhatIsNotExactlyItsForm) {
  for (const char* text : {"", "2024-03-07", "2024-3-7 9:05:01", "03/07/2024 09:05:01", "2023-02-29 00:00:00",
                           "2024-03-07 24:00:00", "2024-03-07 09:05:01Z", "0000-01-01 00:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // In order: empty, 13 digits, 15 digits, a space for a digit, 31 April, and a web page in place
  // of a time.
  for (const char* text : {"", "0703202409050", "070320240905011", " 7032024090501", "31042024090501", "<html>"}) {
    EXPECT_FALSE(DateTime::ParseServerTime(text)) << text;
  }
}

TEST(DateTime, ReadsAWrittenMomentAsUtc) {
  // An offset is subtracted to reach UTC: 05:30 at +05:30 is midnight, and 22:00 on 1 January at
  // -0200 is midnight on the 2nd.
  for (const char* text :
       {"2027-01-02T00:00:00Z", "2027-01-02", " 2027-01-02 00:00 ", "2027-01-02T00:00:00.1234567Z",
        "2027-01-02T05:30:00+05:30", "2027-01-01T22:00:00-0200", "01/02/2027 00:00:00", "2027/1/2"}) {
    EXPECT_EQ(DateTime::ParseUtc(text), DateTime(2027, 1, 2)) << text;
  }
  for (const char* text : {"", "soon", "2027-13-01", "2027-01-02T", "1/2", "2027-01-02T00:00:00+"}) {
    EXPECT_FALSE(DateTime::ParseUtc(text)) << text;
  }
}

TEST(Calendar, FollowsItsSourceAndTheZonesSummerTime) {
  // One hour ahead of UTC in winter and two from the last Sunday of March to the last of October,
  // so 23:00 on 30 June becomes 01:00 on 1 July.
  const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  const Calendar calendar([] { return DateTime(2027, 1, 1, 9, 30); });
  EXPECT_EQ(Calendar::Now(), DateTime(2027, 1, 1, 10, 30));
  EXPECT_EQ(Calendar::ToLocal({2027, 6, 30, 23}), DateTime(2027, 7, 1, 1));
}

}  // namespace
}  // namespace bw
