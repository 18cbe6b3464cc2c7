#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/platform/date_time.h"
#include "fixtures/temp_folder.h"
#include "launch/options.h"

namespace bw {

class Program;

struct DriverOptions {
  // Without a data folder the profile is thrown away afterwards; without a screen it is 720x1280.
  Options game;
  std::uint64_t seed = 1;
  // In UTC, for the device and the embedded server.
  DateTime now{2026, 12, 17, 12};
  AudioMode audio = AudioMode::Silent;
  // Has to call `step`, which runs one frame; the bench times and draws frames here.
  std::function<void(const std::function<void()>& step)> runFrame = [](const auto& step) { step(); };
};

struct ScreenButton {
  std::string handler;
  Vec2 position;
};

// Runs the real game without a window, on a virtual clock, and plays it as a finger would. Positions are screen
// pixels from the top left. What cannot be done throws std::runtime_error. Only one may exist at a time.
class Driver {
 public:
  static constexpr int kStepsPerSecond = 60;
  enum class Exit { Quit, Killed };

  // The engine's services, such as Prefs(), are ready for staging at once; the game waits for Start.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  // Runs the first scene's first frame.
  void Start();
  // Ends the run and starts another on the same profile. A killed one loses whatever it had not saved.
  void Relaunch(Exit exit = Exit::Quit);
  // Changes scene through the loader (after starting, if need be), and runs until the overlay has gone.
  void GoToScene(const std::string& name);

  void Step(int frames = 1);
  void Wait(double seconds);
  // False when `seconds` of game time pass first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& isDone, double seconds = 30);
  // Until the scene is the active one and the overlay has gone.
  void WaitForScene(const std::string& name, double seconds = 30);
  // Moves the date without running frames.
  void SkipTime(DateTime::Duration span);

  void Tap(Vec2 at);
  void Hold(Vec2 at);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.5);
  // Taps the `index`th of Buttons() with that handler.
  void Press(const std::string& handler, int index = 0);
  // The same, once the button is there and has stopped moving.
  void PressWhenReady(const std::string& handler, int index = 0, double seconds = 30);
  void Back();
  void Type(const std::string& text);
  void Wheel(Vec2 at, float notches);
  // The pieces of a gesture; each runs one frame.
  void FingerDown(Vec2 at);
  void FingerMove(Vec2 to);
  void FingerUp();

  static Vec2 ScreenPosition(Node node);
  static bool IsOnScreen(Vec2 pixel);
  // Those that a finger could press now.
  static std::vector<ScreenButton> Buttons();
  static std::optional<ScreenButton> FindButton(const std::string& handler, int index = 0);
  static std::vector<std::string> Texts();
  // Every button that a finger could press now but that does not show whole: partly off screen, or partly under
  // something else that takes the touch there; and every band of whole rows or columns of the screen that nothing
  // paints.
  static std::vector<std::string> ScreenProblems();
  static void Shot(const std::filesystem::path& png);

  bool isStarted() const { return isStarted_; }
  const std::filesystem::path& dataDir() const { return options_.game.dataDir; }
  // What the game has asked the browser to show.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  void Open();
  DateTime Now() const;

  DriverOptions options_;
  TempFolder scratch_;
  // The embedded server reads the clock from its own threads.
  std::atomic<std::int64_t> frames_ = 0;
  std::vector<std::string> openedUrls_;
  std::unique_ptr<Program> program_;
  bool isStarted_ = false;
};

}  // namespace bw
