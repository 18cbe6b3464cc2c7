/*
 * Finds its way through the menus by swipes and presses, reading the scene's objects to see how
 * far it still has to go. Each action waits for its scene or its button first, then repeats a step
 * until the target is reached. The loops are bounded, so a menu that does not move ends in an
 * exception rather than a hang.
 */
#include "support/menu_player.h"

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contract.h"
#include "game/frontend/hideout/contracts_info_ui_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"
#include "game/frontend/map/castle_menu_controller.h"
#include "game/frontend/map/map_controller.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

constexpr int kMostSwipes = 10;
constexpr double kSecondsToComeToRest = 3;

template <class T>
T* InScene() {
  // Gives the first match below the scene's root, or null; callers that dereference it have waited
  // for the scene first.
  const std::vector<T*> found = World::Current().root().GetInChildren<T>();
  return found.empty() ? nullptr : found.front();
}

// Down the middle of the screen: 0 is its top and 1 its bottom.
Vec2 AtHeight(float share) { return {MainCamera().screenWidth() / 2.0f, MainCamera().screenHeight() * share}; }

// Swipes until `wayToGo` answers 0. Where that is positive, what is sought lies further down.
void SwipeAlong(Driver& game, const std::function<int()>& wayToGo) {
  // Asks for the way anew after each swipe has come to rest, and throws if ten swipes were not
  // enough.
  for (int swipes = 0; wayToGo() != 0; ++swipes) {
    if (swipes == kMostSwipes) throw std::runtime_error("the swipes lead nowhere");
    // To go down, the finger moves up from 0.8 to 0.4 of the height; to go up, from 0.4 to 0.8.
    const float reach = wayToGo() > 0 ? 0.2f : -0.2f;
    game.Drag(AtHeight(0.6f + reach), AtHeight(0.6f - reach));
    game.Wait(kSecondsToComeToRest);
  }
}

}  // namespace

void MenuPlayer::PressOnMainMenu(MainScreen screen, const std::string& handler) {
  game_.WaitForScene(scene::kMain);
  const MenuScrollController& menu = *InScene<MenuScrollController>();
  if (menu.firstLoad) {
    game_.Tap(AtHeight(0.5f));
    game_.Wait(kSecondsToComeToRest);
  }
  SwipeAlong(game_, [&] {
    // Counts the screens still to go. With the content scrolled by 1.1 heights, screen 2 gives 2 -
    // 1 = 1, one more swipe; rounding forgives a scroll that rests slightly off.
    return static_cast<int>(screen) -
           RoundToInt(menu.content->localPosition.y / MenuScrollController::fixedScreenHeight());
  });
  game_.PressWhenReady(handler);
}

void MenuPlayer::PlayCastle(int castle) {
  game_.WaitForScene(scene::kMap);
  const Ref<Button> play = InScene<MapController>()->castleMenus.at(castle)->playButton;
  SwipeAlong(game_, [&] {
    const float y = Driver::ScreenPosition(play).y;
    // Gives 1 below the visible band, -1 above it and 0 inside. On a height of 1280 the band runs
    // from 64 to 1216, so a button at 1250 asks for a swipe down.
    return (y > AtHeight(0.95f).y) - (y < AtHeight(0.05f).y);
  });
  game_.Tap(Driver::ScreenPosition(play));
  game_.WaitForScene(scene::kGame);
}

void MenuPlayer::ShowContract(int slot) {
  game_.WaitForScene(scene::kHideout);
  // The function itself serves as the condition: a null pointer means that the panel is not there
  // yet.
  if (!game_.WaitUntil(InScene<ContractsInfoUIController>)) throw std::runtime_error("the board stays empty");
  const ContractsInfoUIController& panel = *InScene<ContractsInfoUIController>();
  for (int steps = 0; panel.currentInfoCard->ID != slot; ++steps) {
    if (steps == Contracts::kSlotCount) throw std::runtime_error("the arrows lead nowhere");
    // "Left" is pressed while the shown ID is below the wanted slot, "Right" while it is above.
    // The card is read again each round, and kSlotCount presses are the limit.
    game_.PressWhenReady(panel.currentInfoCard->ID < slot ? "Left" : "Right");
  }
}

void MenuPlayer::GiveName(const std::string& name) {
  if (!game_.WaitUntil([] { return Driver::FindButton("SaveUserName").has_value(); })) {
    throw std::runtime_error("nobody asks for a name");
  }
  game_.Type(name);
  game_.PressWhenReady("SaveUserName");
}

}  // namespace bw
