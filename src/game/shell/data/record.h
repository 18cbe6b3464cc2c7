#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace bw {

// Carries a record to or from JSON. A record is a plain struct that lists its members once, in their stored order:
//
//   void Fields(RecordIO& io) {
//     io.Quoted("ID", ID).Field("name", name).Field("tasks", tasks);
//     io.Require(tasks.size() <= 3, "too many tasks");
//   }
//
// Reading fails on a missing member, a wrong type, a number that is none, or a requirement that does not hold.
class RecordIO {
 public:
  // In JSON's own form: an int, a bool, a text, another record, or a list of any of these.
  template <class T>
  RecordIO& Field(const char* key, T& value) {
    Member(key).Carry(value);
    return *this;
  }
  // As a text: "12", "true".
  RecordIO& Quoted(const char* key, int& value);
  RecordIO& Quoted(const char* key, bool& value);
  // As a text that `parse` turns back into an optional T: an enum by name, say.
  template <class T, class Format, class Parse>
  RecordIO& Quoted(const char* key, T& value, Format format, Parse parse) {
    std::string text = isReading_ ? std::string() : std::string(format(value));
    Field(key, text);
    if (!isReading_) return *this;
    const std::optional<T> parsed = parse(text);
    Require(parsed.has_value(), std::string(key) + " cannot be \"" + text + '"');
    value = *parsed;
    return *this;
  }
  // A Field that keeps its value when the text lacks it or has null there.
  template <class T>
  RecordIO& Optional(const char* key, T& value) {
    return isReading_ && !Has(key) ? *this : Field(key, value);
  }
  // An optional text that is written as null while it is empty.
  RecordIO& Nullable(const char* key, std::string& text);
  // Written as null, and not read.
  void Null(const char* key);
  // Checked only while reading.
  RecordIO& Require(bool holds, std::string_view otherwise);

  using Walk = std::function<void(RecordIO&)>;
  // Runs `fields`, and answers false where that would have failed the whole record. The fault is still told.
  bool Attempt(const Walk& fields);

  static std::string Write(const Walk& fields);
  // Whether the text gave a record. Whatever is wrong with it goes into `fault`.
  static bool Read(std::string_view text, const Walk& fields, std::string& fault);

 private:
  RecordIO(nlohmann::ordered_json& node, bool isReading, const char* key, std::string& fault)
      : node_(node), isReading_(isReading), key_(key), fault_(fault) {}

  bool Has(const char* key) const;
  RecordIO Member(const char* key);
  RecordIO Element(std::size_t index);
  std::size_t OpenList(std::size_t size);
  void Expect(bool holds, const char* what);

  void Carry(int& value);
  void Carry(bool& value);
  void Carry(std::string& value);
  template <class T>
  void Carry(std::vector<T>& list) {
    list.resize(OpenList(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) Element(i).Carry(list[i]);
  }
  template <class Record>
  void Carry(Record& record) {
    record.Fields(*this);
  }

  nlohmann::ordered_json& node_;
  bool isReading_;
  const char* key_;
  std::string& fault_;
};

// Compact JSON.
template <class Record>
std::string ToJson(Record record) {
  return RecordIO::Write([&](RecordIO& io) { record.Fields(io); });
}

// Nothing unless the text reads as a record. `error` is left empty only when none of the text was given up.
template <class Record>
std::optional<Record> FromJson(std::string_view text, std::string* error = nullptr) {
  Record record{};
  std::string fault;
  const bool isRead = RecordIO::Read(text, [&](RecordIO& io) { record.Fields(io); }, fault);
  if (error) *error = fault;
  if (!isRead) return std::nullopt;
  return record;
}

// Whether a list holds exactly `count` records, each with its position as its ID.
template <class Record>
bool IsNumberedInOrder(const std::vector<Record>& list, int count) {
  int position = 0;
  for (const Record& record : list) {
    if (record.ID != position++) return false;
  }
  return position == count;
}

// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string text);

}  // namespace bw
