#pragma once

#include <fmt/format.h>

#include <set>

#include "engine/platform/terms.h"
#include "fixtures/scripted_server.h"
#include "game/shell/pref_keys.h"
#include "support/game_test.h"

namespace bw {

// A walk through everything that the game shows, in one language. A text that does not fit, or lacks a term or a glyph,
// is a problem and fails it. With BRASSWICK_SHOTS set to a folder, it leaves a picture of every stop there.
class Tour : public GameTest, public testing::WithParamInterface<Language> {
 protected:
  ~Tour() override { NewProfile(); }

  // The legs, in order; each goes on from where the one before has ended.
  void Begin(const std::filesystem::path& dataDir = {});
  void SeeTutorial();
  void SeeMainMenu();
  void SeeOnlineMenus();
  void SeeHeist();
  void SeeResults();
  void SeeGuildMaster();
  void SeeEveryCardStatus();
  void SeeHideout();
  void SeeLaunchMessages();

  // Waits for the term to show, and takes note of all that is on screen with it.
  void Stop(std::string_view term);
  void Look(std::string_view name);
  // The same, without a picture.
  void Glance();
  // Opens a menu, stops at the term, and closes it.
  void Peek(const std::string& handler, std::string_view term, const std::string& closer = "Close");

  std::pair<int, int> screen;
  std::set<std::string> read;
  // Every name menu that it opens has a new ID, all for one address at one moment.
  ScriptedServer server{{.clock = [] { return DriverOptions().now; }, .limits = {.idBurst = 100}}};
  // A card's texts have the same box on every screen, so the long rows of cards are gone through only once.
  bool isThorough = true;

 private:
  int shots_ = 0;
};

}  // namespace bw
