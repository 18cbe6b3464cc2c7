#pragma once

#include "engine/platform/terms.h"
#include "engine/platform/web_client.h"
#include "fixtures/scripted_server.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/bot.h"
#include "support/game_test.h"
#include "support/menu_player.h"

namespace bw {

// Plays against a score server of the test's own, which outlasts the profiles.
class OnlineTest : public GameTest {
 protected:
  OnlineTest() { Join(); }
  ~OnlineTest() override { NewProfile(); }

  // A fresh profile with the daily heist and the hideout open to it. The probe is not the time page, so that each can
  // be broken alone.
  void Join(DriverOptions options = {}) {
    server.Answer("/probe", {"ok"});
    options.game.addresses = {server.address(), server.address() + "/probe"};
    NewProfile(std::move(options));
    Prefs().SetInt(pref::kTotalWins, 20);
    Prefs().SetBool(pref::kFirstGameDone, true);
    Prefs().SetBool(pref::kContractTutDone, true);
  }

  void Break(const std::string& page, ServerFault fault) {
    server.Break(page, fault);
    Web().longestTimeout = std::chrono::milliseconds(fault == ServerFault::Stalled ? 400 : 10'000);
  }

  void Mend() {
    server.Mend();
    server.Answer("/probe", {"ok"});
    Web().longestTimeout = std::chrono::seconds(10);
  }

  // Leaves with the chest and that much gold, and waits for the upload.
  void WinWith(int gold) {
    HeistPlayer player(*game);
    player.AwaitTurn();
    player.Stage({.board = "@ Chest1 Exit / . . . / . . .", .gold = gold});
    player.Tap("23");
    player.Move();
    game->Wait(12);
  }

  std::atomic<DateTime> serverNow = DriverOptions().now;
  ScriptedServer server{{.clock = [this] { return serverNow.load(); }}};
};

}  // namespace bw
