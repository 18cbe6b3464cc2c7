/*
 * Boots the game and advances it on a clock that counts frames instead of real time. Open builds
 * the Program and Start launches it; Relaunch does both again on the same profile, with the frame
 * count running on. The waiting methods all come down to Step, which runs the frames.
 */
#include "support/driver.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "game/shell/load_manager.h"
#include "game/shell/load_overlay_controller.h"
#include "game/shell/scene_names.h"
#include "launch/program.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

bool IsOverlayGone() { return LoadManager::Instance && !LoadManager::Instance->overlay->gameObject().activeSelf(); }

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  Options& game = options_.game;
  if (game.dataDir.empty()) game.dataDir = scratch_.path() / "profile";
  if (game.screenWidth == 0) {
    game.screenWidth = 720;
    game.screenHeight = 1280;
  }
  ClearProblems();
  SetLogEnabled(false);
  Open();
}

// Defined here, where Program is a complete type, as the unique_ptr needs to destroy it.
Driver::~Driver() = default;

void Driver::Open() {
  const Surroundings surroundings{.seed = options_.seed++,
                                  .clock = [this] { return Now(); },
                                  .audio = options_.audio,
                                  .browser = [this](const std::string& url) { openedUrls_.push_back(url); }};
  program_ = std::make_unique<Program>(options_.game, surroundings);
  isStarted_ = false;
}

// Worked out from the total, so that rounding never adds up: one frame gives 16 ms, but 60 give
// exactly 1000.
DateTime Driver::Now() const { return options_.now + DateTime::Duration(frames_ * 1000 / kStepsPerSecond); }

void Driver::Start() {
  if (std::exchange(isStarted_, true)) throw std::runtime_error("the game has already started");
  // What was staged is the profile that the game finds.
  Prefs().Save();
  Prefs().EndFrame();
  program_->Launch();
  Step();
}

void Driver::Relaunch(Exit exit) {
  // Between two frames the files are what a kill would leave; the orderly end is undone by putting them back.
  const fs::path remains = scratch_.path() / "remains";
  if (exit == Exit::Killed) fs::copy(dataDir(), remains, fs::copy_options::recursive);
  program_.reset();
  if (exit == Exit::Killed) {
    fs::copy(remains, dataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Left in place, these files would make the copy of the next killed run fail.
    fs::remove_all(remains);
  }
  Open();
  Start();
}

void Driver::GoToScene(const std::string& name) {
  if (!isStarted_) Start();
  if (!World::Current().HasScene(name) || name == scene::kSplash || name == scene::kLoad) {
    throw std::runtime_error("no scene to go to is called " + name);
  }
  // The first scene asks for a change of its own, which would cross this one.
  if (scenes::ActiveName() == scene::kSplash) Wait(0.2);
  // This also makes sure that LoadManager::Instance is set before it is used below.
  if (!WaitUntil(IsOverlayGone)) throw std::runtime_error("the loader is stuck");
  LoadManager::Instance->ChangeScene(name);
  WaitForScene(name);
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Web().WaitUntilIdle();
    // Counted before the frame runs, so that the frame already sees its own time.
    ++frames_;
    options_.runFrame([this] { program_->app().Step(1.0 / kStepsPerSecond); });
  }
}

void Driver::Wait(double seconds) { Step(RoundToInt(seconds * kStepsPerSecond)); }

bool Driver::WaitUntil(const std::function<bool()>& isDone, double seconds) {
  // The condition is tested before the first step and once more after the last: one second allows
  // 60 steps and 61 tests.
  for (int left = RoundToInt(seconds * kStepsPerSecond); !isDone(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::WaitForScene(const std::string& name, double seconds) {
  if (WaitUntil([&] { return scenes::ActiveName() == name && IsOverlayGone(); }, seconds)) return;
  throw std::runtime_error(name + " did not show; the active scene is " + scenes::ActiveName());
}

// Less than a frame is dropped: 16 ms skip nothing, 17 ms one frame.
void Driver::SkipTime(DateTime::Duration span) { frames_ += span.count() * kStepsPerSecond / 1000; }

}  // namespace bw
