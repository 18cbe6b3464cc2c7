/*
 * Turns records into JSON text and back by one walk over their members, so both directions share
 * the same keys and order. Write and Read each make a root RecordIO, and Member and Element make
 * one for each node below it, all telling faults into one text. While writing, Carry fills its
 * node first and then takes the value back through the same checks. While reading, a failed check
 * throws BadRecord, which the nearest Attempt or else Read turns into false and a fault.
 */
#include "game/shell/data/record.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

struct BadRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Growing an ordered object copies its members recursively, so endless nesting would overflow the stack.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
  constexpr int kMaxDepth = 32;
  if (depth > kMaxDepth) throw BadRecord("it is nested too deeply");
  return true;
}

}  // namespace

std::optional<bool> ParseBool(std::string text) {
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

std::string RecordIO::Write(const Walk& fields) {
  Json root = Json::object();
  std::string fault;
  RecordIO io(root, false, "", fault);
  fields(io);
  // By default dump throws on invalid UTF-8; here such bytes become replacement characters, so the
  // record is still written.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool RecordIO::Read(std::string_view text, const Walk& fields, std::string& fault) {
  try {
    // With exceptions off, a syntax error gives a discarded value, which is no object and so fails
    // the next check. The nesting callback still throws its own BadRecord.
    Json root = Json::parse(text, RefuseDeepNesting, false);
    if (!root.is_object()) throw BadRecord("it is not a JSON object");
    RecordIO io(root, true, "the record", fault);
    fields(io);
    // An Attempt inside the walk may have set the fault even so, which is how Load learns to put a
    // partly damaged text aside.
    return true;
  } catch (const BadRecord& bad) {
    fault = bad.what();
    return false;
  }
}

RecordIO& RecordIO::Quoted(const char* key, int& value) {
  return Quoted(key, value, [](int number) { return std::to_string(number); }, ParseInt);
}

RecordIO& RecordIO::Quoted(const char* key, bool& value) {
  return Quoted(key, value, [](bool flag) { return flag ? "true" : "false"; }, ParseBool);
}

RecordIO& RecordIO::Nullable(const char* key, std::string& text) {
  // While reading, an absent or null member leaves the text at its initial value.
  if (isReading_ || !text.empty()) return Optional(key, text);
  Null(key);
  return *this;
}

void RecordIO::Null(const char* key) {
  if (!isReading_) node_[key] = nullptr;
}

RecordIO& RecordIO::Require(bool holds, std::string_view otherwise) {
  if (isReading_ && !holds) throw BadRecord(std::string(otherwise));
  return *this;
}

bool RecordIO::Attempt(const Walk& fields) {
  try {
    fields(*this);
    return true;
  } catch (const BadRecord& bad) {
    // Members read before the failure keep their new values, and a later fault overwrites this
    // one.
    fault_ = bad.what();
    return false;
  }
}

void RecordIO::Expect(bool holds, const char* what) {
  if (!holds) Require(false, std::string(key_) + " is not " + what);
}

// The order matters: a const operator[] must not be given a key that the object lacks.
bool RecordIO::Has(const char* key) const { return node_.contains(key) && !node_[key].is_null(); }

RecordIO RecordIO::Member(const char* key) {
  // A node that is no object contains no key, so it is told as missing too. While writing, the
  // check passes and node_[key] below adds the member. That can move its siblings in memory, so
  // finish with one Member before asking for the next.
  if (!node_.contains(key)) Require(false, std::string(key) + " is missing");
  return {node_[key], isReading_, key, fault_};
}

RecordIO RecordIO::Element(std::size_t index) { return {node_[index], isReading_, key_, fault_}; }

std::size_t RecordIO::OpenList(std::size_t size) {
  // Writing makes all the elements at once, so that Element can index them; reading ignores `size`
  // and answers the stored length.
  if (!isReading_) node_ = Json::array_t(size);
  Expect(node_.is_array(), "a list");
  return node_.size();
}

void RecordIO::Carry(int& value) {
  if (!isReading_) node_ = value;
  // Parsed numbers are held as unsigned unless negative, so each kind needs its own range check
  // before get<int> narrows it. 3000000000 fails the first, and 2.0 is neither kind and fails as
  // well.
  const bool fits = node_.is_number_unsigned()
                        ? std::in_range<int>(node_.get<std::uint64_t>())
                        : node_.is_number_integer() && std::in_range<int>(node_.get<std::int64_t>());
  Expect(fits, "a whole number");
  value = node_.get<int>();
}

void RecordIO::Carry(bool& value) {
  if (!isReading_) node_ = value;
  Expect(node_.is_boolean(), "true or false");
  value = node_.get<bool>();
}

void RecordIO::Carry(std::string& value) {
  if (!isReading_) node_ = value;
  Expect(node_.is_string(), "a text");
  value = node_.get<std::string>();
}

}  // namespace bw
