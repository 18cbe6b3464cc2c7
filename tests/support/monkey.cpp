/*
 * Throws random gestures at the game and fails when a scene stops taking input or cannot be left.
 * UnleashMonkey sets up a game from a seed and sends the monkey out in short outings; Play picks
 * between Touch and Meddle, and EndGesture counts the gesture and lets time pass. The choices come
 * from seeded generators, so the order of the rolls matters: an extra roll changes all that
 * follows for that seed.
 */
#include "support/monkey.h"

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/input/box_collider.h"
#include "engine/platform/device.h"
#include "engine/platform/language.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/heist/game_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"
#include "support/guild_visit.h"
#include "support/heist_soak.h"
#include "support/tutorial_player.h"
#include "support/veteran.h"

namespace bw {
namespace {

using Kind = InputEvent::Kind;

constexpr int kPatienceSeconds = 60;
constexpr int kMostTriesToLeave = 600;
constexpr int kGesturesPerOuting = 20;
// Where a monkey is sent back to. Without one it starts on a fresh profile, and goes where it likes.
constexpr std::array<const char*, 7> kHaunts{
    nullptr, scene::kMain, scene::kMap, scene::kGame, scene::kGuildMaster, scene::kHideout, scene::kLessons};
// Covers a blank, letters beyond ASCII, signs that often need escaping, and overlong input.
constexpr std::array kTexts{"a", "Magpie", " ", "Ёж", "怪盗", "'\"&=%/\\", "a very long name that no field will hold"};

Vec2 ScreenSize() { return {MainCamera().screenWidth(), MainCamera().screenHeight()}; }

// An open modal covers the table, so the game then counts as being elsewhere.
bool IsAtTable() { return !Input().modal && GameController::Instance && !Table().isPaused && !Table().gameEnd; }

// Where the scene has a gate of its own, a button that can be pressed proves nothing.
bool IsReadyForInput() {
  if (IsAtTable()) {
    const TutorialController& tutorial = *Table().tutorialController;
    return tutorial.canTap || tutorial.miniTutorialActive || Table().canTap;
  }
  // Without a modal the guild master's own flags decide; with one, the buttons do.
  if (const GuildMasterController* guild = GuildScene(); guild && !Input().modal) {
    return guild->canTap || guild->needToConfirmLoot || guild->isCardUnlock;
  }
  return !Driver::Buttons().empty();
}

HeistChoice AnyHeist(std::mt19937& dice) {
  constexpr std::array kModes{GameMode::Normal, GameMode::Daily, GameMode::Contract};
  // Initialisers in braces are evaluated from left to right, so castle, loadout and thief draw
  // from the dice in a fixed order. The day keeps its default.
  return {.mode = kModes[dice() % kModes.size()],
          .castle = static_cast<int>(dice() % kCastleCount),
          .loadout = RandomLoadout(dice),
          .thief = static_cast<ContractThief>(1 + dice() % Contract::kThiefCount)};
}

std::runtime_error Stuck(std::string_view how) {
  return std::runtime_error(
      fmt::format("{} {}; it shows: {}", scenes::ActiveName(), how, fmt::join(Driver::Texts(), " | ")));
}

}  // namespace

void Monkey::Play(int gestures) {
  for (; gestures > 0; --gestures) {
    Roll(6) > 0 ? Touch() : Meddle();
    EndGesture();
  }
}

void Monkey::AwaitInput() {
  constexpr double kLookSeconds = 0.25;
  // Looks every quarter second of game time and gives up after a minute.
  for (double waited = 0; !IsReadyForInput(); waited += kLookSeconds) {
    if (waited > kPatienceSeconds) throw Stuck("takes no input");
    game_.Wait(kLookSeconds);
    // The title has no button.
    if (scenes::ActiveName() == scene::kMain && Roll(4) == 0) Swipe();
  }
}

void Monkey::LeaveScene() {
  const std::string here = scenes::ActiveName();
  // Goes by the scene's name, so a scene that reloads itself does not count as left.
  for (int tries = 0; scenes::ActiveName() == here; ++tries) {
    if (tries == kMostTriesToLeave) throw Stuck("cannot be left");
    Roll(2) ? game_.Tap(AnyButton()) : Touch();
    EndGesture();
  }
}

void Monkey::Touch() {
  // The thief is tested too, because IsAtTable does not look at cardPlayer and the hold below aims
  // at it.
  const bool isAtTable = IsAtTable() && Table().cardPlayer;
  // By chance alone it would never see a lesson's end.
  if (isAtTable && CurrentGameMode() == GameMode::Tutorial && Roll(2)) {
    if (TutorialPlayer pupil(game_); pupil.AwaitCue()) pupil.Act();
    return;
  }
  const int roll = Roll(100);
  // One roll picks from bands. Away from the table, 35 in 100 tap a button, 30 a thing and 8 any
  // spot, 3 hold, 8 swipe and 16 drag. At the table buttons shrink to 3, and the next 13 hold the
  // thief once the path has more than one card.
  if (roll < (isAtTable ? 3 : 35)) return game_.Tap(AnyButton());
  if (roll < 16 && isAtTable && Table().selectedCards.size() > 1)
    return game_.Hold(Driver::ScreenPosition(Table().cardPlayer));
  if (roll < 65) return game_.Tap(AnyThing());
  if (roll < 73) return game_.Tap(Anywhere());
  if (roll < 76) return game_.Hold(AnyThing());
  if (roll < 84) return Swipe();
  // Both ends are drawn in statements of their own, since C++ leaves the order of function
  // arguments open and a seed could otherwise play differently.
  const Vec2 from = AnyThing();
  const Vec2 to = Roll(2) ? AnyThing() : Anywhere();
  game_.Drag(from, to, Roll(20) / 60.0);
}

void Monkey::Meddle() {
  const int roll = Roll(100);
  if (roll < 15) return game_.Back();
  if (roll < 35) return game_.Type(kTexts[Roll(kTexts.size())]);
  if (roll < 55) {
    const Vec2 at = AnyThing();
    return game_.Wheel(at, Roll(21) - 10);
  }
  roll < 95 ? Fumble() : Interrupt();
}

void Monkey::Interrupt() {
  Device::Current().onFocus.Emit(Roll(2) == 0);
  // Without `relaunches` the monkey only changes the focus. With it, one time in three goes on to
  // skip 0 to 29 hours, and half of those relaunch the game.
  if (!relaunches || Roll(3) > 0) return;
  game_.SkipTime(std::chrono::hours(Roll(30)));
  if (Roll(2)) game_.Relaunch(Roll(2) ? Driver::Exit::Quit : Driver::Exit::Killed);
}

// Raw events in no order, often several in one frame.
void Monkey::Fumble() {
  // Repeated entries are weights: of twelve, three are Down, three Up and two Move.
  constexpr std::array kKinds{Kind::Down, Kind::Down,   Kind::Down, Kind::Up,    Kind::Up,        Kind::Up,
                              Kind::Move, Kind::Cancel, Kind::Move, Kind::Enter, Kind::Backspace, Kind::Back};
  Vec2 at = AnyThing();
  for (int left = 2 + Roll(6); left > 0; --left) {
    const Kind kind = kKinds[Roll(kKinds.size())];
    // Only Down and Move pick a new spot; the other kinds reuse the last one.
    if (kind == Kind::Move || kind == Kind::Down) at = Roll(3) ? AnyThing() : AnyButton();
    Input().Push({kind, at});
    if (Roll(2)) game_.Step(Roll(12));
  }
  // The last Down may have had no Up, and a finger left on the screen would spoil the next
  // gesture.
  game_.FingerUp();
}

void Monkey::Swipe() {
  const Vec2 from = Anywhere();
  const Vec2 to = Anywhere();
  game_.Drag(from, to, Roll(20) / 60.0);
}

void Monkey::EndGesture() {
  // Counted after the gesture, so one that changes the scene is booked under the new scene.
  ++gesturesByScene_[scenes::ActiveName()];
  if (Device::Current().wantsToQuit() && relaunches && Roll(8) == 0) game_.Relaunch();
  // Waits for input only about one time in three; otherwise the next gesture comes after 0 to 15
  // frames and may strike while the scene is still busy.
  Roll(3) == 0 ? AwaitInput() : game_.Step(Roll(16));
}

Vec2 Monkey::Anywhere() { return ScreenSize() * Vec2{Roll(1000), Roll(1000)} / 1000.0f; }

Vec2 Monkey::AnyButton() {
  const std::vector<ScreenButton> buttons = Driver::Buttons();
  return buttons.empty() ? Anywhere() : buttons[Roll(buttons.size())].position;
}

// Aims at the centre of an enabled collider that is on the screen, button or not. With none in
// sight it falls back to any spot, so the list is never indexed while empty.
Vec2 Monkey::AnyThing() {
  std::vector<Vec2> spots;
  for (const BoxCollider* collider : World::Current().root().GetInChildren<BoxCollider>()) {
    const Vec2 spot = MainCamera().WorldToScreen(collider->WorldCenter());
    if (collider->enabled && Driver::IsOnScreen(spot)) spots.push_back(spot);
  }
  return spots.empty() ? Anywhere() : spots[Roll(spots.size())];
}

std::map<std::string, int> UnleashMonkey(unsigned seed, int gestures) {
  std::mt19937 dice(seed);
  const auto [width, height] = kScreenSizes[dice() % kScreenSizes.size()];
  Driver game({.game = {.screenWidth = width, .screenHeight = height}, .seed = seed});
  Prefs().SetString(pref::kLanguage, std::string(kLanguages[dice() % kLanguages.size()].name));
  // Seven seeds in a row visit every haunt: 0 and 7 get the fresh profile, 3 and 10 the heist.
  const char* haunt = kHaunts[seed % kHaunts.size()];
  haunt ? StartAsVeteran(game, dice) : game.Start();

  Monkey monkey(game, seed);
  for (int left = gestures; left > 0; left -= kGesturesPerOuting) {
    // A scene whose way out is easily hit would otherwise see little of it.
    const bool isInLesson = haunt == scene::kLessons && GameController::Instance;
    // A running lesson has a GameController and may show another scene than the haunt, so it is
    // left to go on.
    if (haunt && scenes::ActiveName() != haunt && !isInLesson) {
      if (haunt == scene::kGame) ChooseHeist(AnyHeist(dice));
      game.GoToScene(haunt);
    }
    // 50 gestures make outings of 20, 20 and 10.
    monkey.Play(std::min(left, kGesturesPerOuting));
    // Ends each outing with open input, so a hang is reported in the scene that caused it and not
    // after the next trip.
    monkey.AwaitInput();
  }
  monkey.LeaveScene();
  return monkey.gesturesByScene();
}

}  // namespace bw
