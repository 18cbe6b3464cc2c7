/*
 * Turns one line of text into a call on the Driver, and its outcome into one line of JSON.
 * RunCommand reads the first word, finds it in kCommands and passes on a Call, from which the
 * command's function reads its own words and into which it writes its answer. A missing word, an
 * unknown name or a failed Driver call throws, and RunCommand turns that into an answer with an
 * error.
 */
#include "support/commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/platform/preference_store.h"
#include "support/driver.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// The words of a line, read one by one.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : stream_(line) {}

  template <class T>
  T Next(const char* what) {
    T value{};
    if (!(stream_ >> value)) throw std::runtime_error(std::string("expected ") + what);
    return value;
  }
  Vec2 Point() {
    const auto x = Next<float>("an x");
    return {x, Next<float>("a y")};
  }
  // Blanks are skipped first, so that spaces at the end of a line do not pass for one more
  // argument.
  bool HasMore() { return !(stream_ >> std::ws).eof(); }
  // Takes all that is left, inner spaces included, so it has to be the last read; empty when
  // nothing is left.
  std::string Rest() {
    std::string rest;
    std::getline(stream_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream stream_;
};

struct Call {
  Driver& driver;
  Arguments& arguments;
  Json& answer;
};

PreferenceStore::Value ToPreference(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Asked before is_number, which holds for integers too: 3 stays an int, while 3.0 becomes a
  // float.
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  if (value.is_null()) throw std::runtime_error("a preference cannot be null");
  // A record may be given as it is, without quoting it into a text.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void Set(Call call) {
  const auto key = call.arguments.Next<std::string>("a key");
  Prefs().Set(key, ToPreference(Json::parse(call.arguments.Rest())));
  Prefs().Save();
  Prefs().EndFrame();
}

void Get(Call call) {
  const auto value = Prefs().Get(call.arguments.Next<std::string>("a key"));
  // A key without a value answers null. A record given to `set` was stored as text, so it comes
  // back as a string.
  call.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Wait(Call call) {
  const auto seconds = call.arguments.Next<double>("seconds");
  // The upper bound keeps the frame count well inside an int: a million seconds make 60 million
  // frames.
  if (seconds < 0 || seconds > 1e6) throw std::runtime_error("expected seconds from 0 to a million");
  call.driver.Wait(seconds);
}

void Drag(Call call) {
  // Each point is read in a statement of its own, because C++ leaves open which argument of a call
  // is evaluated first.
  const Vec2 from = call.arguments.Point();
  const Vec2 to = call.arguments.Point();
  call.driver.Drag(from, to, call.arguments.HasMore() ? call.arguments.Next<double>("seconds") : 0.5);
}

void Press(Call call) {
  const auto handler = call.arguments.Next<std::string>("a handler");
  call.driver.Press(handler, call.arguments.HasMore() ? call.arguments.Next<int>("an index") : 0);
}

void Wheel(Call call) {
  const Vec2 at = call.arguments.Point();
  call.driver.Wheel(at, call.arguments.Next<float>("notches"));
}

// What went wrong since the start, and what is wrong with the screen now.
void ListProblems(Call call) {
  std::vector<std::string> problems = Problems();
  if (call.driver.isStarted()) std::ranges::move(Driver::ScreenProblems(), std::back_inserter(problems));
  call.answer["problems"] = problems;
}

void State(Call call) {
  call.answer["scene"] = scenes::ActiveName();
  // An array from the outset, so that a screen without buttons answers [] and not null.
  Json buttons = Json::array();
  for (const auto& [handler, at] : Driver::Buttons()) {
    buttons.push_back({{"handler", handler}, {"x", RoundToInt(at.x)}, {"y", RoundToInt(at.y)}});
  }
  call.answer["buttons"] = buttons;
  call.answer["texts"] = Driver::Texts();
  call.answer["heist"] = HeistState();
}

struct Command {
  void (*run)(Call);
  bool needsStart = true;
};

const std::map<std::string, Command> kCommands = {
    {"set", {Set, false}},
    {"get", {Get, false}},
    {"start", {[](Call call) { call.driver.Start(); }, false}},
    {"problems", {ListProblems, false}},
    {"scene", {[](Call call) { call.driver.GoToScene(call.arguments.Next<std::string>("a scene")); }}},
    {"wait", {Wait}},
    {"tap", {[](Call call) { call.driver.Tap(call.arguments.Point()); }}},
    {"hold", {[](Call call) { call.driver.Hold(call.arguments.Point()); }}},
    {"drag", {Drag}},
    {"down", {[](Call call) { call.driver.FingerDown(call.arguments.Point()); }}},
    {"move", {[](Call call) { call.driver.FingerMove(call.arguments.Point()); }}},
    {"up", {[](Call call) { call.driver.FingerUp(); }}},
    {"wheel", {Wheel}},
    {"press", {Press}},
    {"back", {[](Call call) { call.driver.Back(); }}},
    {"type", {[](Call call) { call.driver.Type(call.arguments.Rest()); }}},
    {"shot", {[](Call call) { Driver::Shot(call.arguments.Rest()); }}},
    {"state", {State}},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Arguments arguments(line);
    const auto name = arguments.Next<std::string>("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error("unknown command " + name);
    if (command->second.needsStart && !driver.isStarted()) throw std::runtime_error("the game has not started");
    command->second.run({driver, arguments, answer});
  } catch (const std::exception& error) {
    // Replaces the whole answer, so that fields written before the failure do not linger.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // This runs outside the try, so text that is not valid UTF-8 must not make it throw: the handler
  // puts a replacement character there instead.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace bw
