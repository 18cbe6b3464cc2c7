/*
 * Turns the text fields of a request into checked values. Each getter gets its text from Text,
 * directly or through Number, and tests it with Require, whose BadRequest names the field and the
 * rule it broke. Nothing is defaulted or corrected, so a caller has either a value that passed or
 * the exception.
 */
#include "server/request_fields.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "server/http_exchange.h"

namespace bw {
namespace {

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kEquipmentSlots = 3;
constexpr int kLastEquipmentID = 11;

void Require(bool holds, const std::string& name, const std::string& rule) {
  if (!holds) throw BadRequest(fmt::format("{} must be {}", name, rule));
}

// Only a number's one plain spelling counts.
bool IsNumber(const std::string& text, int least, int most) {
  // Writing the number back and comparing refuses spellings such as 07 or +7, since 7 comes back
  // as "7".
  const std::optional<int> number = ParseInt(text);
  return number && *number >= least && *number <= most && std::to_string(*number) == text;
}

bool IsUtf8(const std::string& text) {
  try {
    // By default dump throws type_error on invalid UTF-8; otherwise its result holds at least the
    // two quotes, so this is true.
    return !nlohmann::json(text).dump().empty();
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

std::string RequestFields::Text(const std::string& name) const {
  Require(request_.fields.count(name) == 1, name, "given once");
  return request_.fields.find(name)->second;
}

int RequestFields::Number(const std::string& name, int least, int most) const {
  const std::string text = Text(name);
  Require(IsNumber(text, least, most), name, fmt::format("a whole number from {} to {}", least, most));
  // Can be dereferenced because IsNumber has already parsed this same text.
  return *ParseInt(text);
}

bool RequestFields::Flag(const std::string& name) const {
  const std::string text = Text(name);
  Require(text == "True" || text == "False", name, "True or False");
  return text == "True";
}

DateTime RequestFields::Day() const {
  const int year = Number("year", 1000, 9999);
  const int month = Number("month", 1, 12);
  // Number lets 31 through whatever the month, so a day such as 31 April is left to FromParts.
  const std::optional<DateTime> day = DateTime::FromParts(year, month, Number("day", 1, 31));
  Require(day.has_value(), "day", "a day of that month");
  return *day;
}

DateTime RequestFields::Date() const {
  const std::optional<DateTime> day = DateTime::ParseServerDate(Text("date"));
  Require(day.has_value(), "date", "a day such as 2026-3-7");
  return *day;
}

std::string RequestFields::UserName() const {
  std::string name = Text("username");
  // A direction control would turn the other players' lines around, and a character of no width hide in them.
  Require(name.size() <= kLongestName && IsUtf8(name) && !HasUnprintableCharacter(name), "username",
          fmt::format("at most {} bytes of printable UTF-8", kLongestName));
  return name;
}

std::string RequestFields::EquipmentCards() const {
  std::string text = Text("equipmentCards");
  const std::vector<std::string> ids = Split(text, '/');
  const auto isID = [](const std::string& id) { return IsNumber(id, 0, kLastEquipmentID); };
  // Empty text passes without the ID test. 0/11 passes too, but 3/12 does not, as 12 is over the
  // last ID; repeats are let through.
  Require(text.empty() || (ids.size() <= kEquipmentSlots && std::ranges::all_of(ids, isID)), "equipmentCards",
          "up to three equipment IDs joined by /");
  return text;
}

}  // namespace bw
