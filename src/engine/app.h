#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/platform/calendar.h"
#include "engine/platform/cloud_store.h"
#include "engine/platform/device.h"
#include "engine/platform/game_services.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/platform/web_client.h"
#include "engine/ui/dialogs.h"

namespace bw {

// All that comes in from outside besides input and the disk. Tests swap these to make a run repeatable.
struct Surroundings {
  std::uint64_t seed = 0;
  TimeSource clock = SystemUtcNow;
  AudioMode audio = AudioMode::Device;
  std::function<void(const std::string& url)> browser = OpenInBrowser;
};

// The engine, whole: it owns every service and steps them. It needs no window.
class App {
 public:
  struct Setup {
    std::filesystem::path dataDir;
    std::filesystem::path cloudDir;
    int screenWidth = 0;
    int screenHeight = 0;
  };

  // Throws std::runtime_error, with a line for the player, when the data folder cannot be used.
  App(const Setup& setup, const Surroundings& surroundings);

  // Runs one frame, and commits what it saved.
  void Step(double seconds);

 private:
  void ShowNotices();

  PreferenceStore prefs_;
  Device device_;
  Terms terms_;
  Calendar calendar_;
  WebClient web_;
  CloudStore cloud_;
  GameServices gameServices_;
  AudioManager audio_;
  Camera camera_;
  Graphics graphics_;
  InputSystem input_;
  Dialogs dialogs_;
  // Last, so that components find every service until they are destroyed.
  World world_;
};

}  // namespace bw
