#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "fixtures/scoped_variable.h"
#include "support/driver.h"

namespace bw {

// The four screens that every layout must suit.
inline constexpr std::array<std::pair<int, int>, 4> kScreenSizes{{{720, 1280}, {1080, 2340}, {1536, 2048}, {640, 960}}};

// A test that plays the game, from a fresh profile that waits for `game->Start()`. None may leave a problem behind.
class GameTest : public testing::Test {
 protected:
  GameTest() { NewProfile(); }
  ~GameTest() override { Close(); }

  // Throws the running game away for another.
  void NewProfile(DriverOptions options = {}) {
    Close();
    game = std::make_unique<Driver>(std::move(options));
  }

  static int TimesShown(const std::string& text) { return std::ranges::count(Driver::Texts(), text); }
  bool ComesToShow(const std::string& text) {
    return game->WaitUntil([&] { return TimesShown(text) > 0; }, 10);
  }

  std::unique_ptr<Driver> game;

 private:
  // A fresh profile takes the device's language, and tests expect English.
  ScopedVariable english_{"LANGUAGE", "en"};

  void Close() {
    if (!game) return;
    game.reset();
    EXPECT_THAT(Problems(), testing::IsEmpty());
  }
};

}  // namespace bw
