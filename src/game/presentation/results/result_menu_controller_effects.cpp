// What the result screen does to the table around it, and its flourishes.
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/ui/button.h"
#include "game/heist/cards/card.h"
#include "game/heist/game_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/presentation/effects/debris.h"
#include "game/presentation/effects/timers.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/results/result_menu_controller.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr float kTrayRise = 200;
constexpr int kTrayOrder = 49;
constexpr int kCarriedChestOrder = 51;

// `away` is 1 to make room for the scroll, and -1 to come back.
void MoveFurnishings(float away, float seconds) {
  // The two decor moves are relative, so each call with 1 needs one with -1, or the pieces end up
  // displaced. The pause button goes to an absolute height instead.
  const UIController& display = *Table().uiController;
  tween::MoveLocalBy(display.tableDecoR, {148 * away, 0}, seconds, Ease::OutSine);
  tween::MoveLocalBy(display.tableDecoL, {-157 * away, 0}, seconds, Ease::OutSine);
  tween::MoveLocalY(display.pauseButton, display.pauseButtonY + (away > 0 ? 200 : 0), 1, Ease::OutBack);
  for (GameObject* counter : {display.deckIcon, display.multiplierIcon}) {
    for (Renderer* part : counter->GetInChildren<Renderer>()) tween::Fade(part, away > 0 ? 0 : 1, 0.6f, Ease::InSine);
  }
}

void PuffDust(GameObject& parent, Vec3 world, int count, Range direction, int order) {
  const ParticleSettings dust{.sprite = "particleSmoke",
                              .bursts = {{0, count}},
                              .duration = 0.1f,
                              .box = {1100, 40},
                              .lifetime = {0.9f, 1.8f},
                              .speed = {120, 420},
                              .direction = direction,
                              .drag = 2.5f,
                              .size = {0.7f, 1.5f},
                              .endSize = 1.8f,
                              .rotation = {0, 360},
                              .color = Color::Hex(0xe9d8b0).WithA(0.3f)};
  GameObject& puff = AddParticles(parent, dust, {0, 0, 0}, order).gameObject();
  // Placed in world coordinates after it is added, since the callers pass the roll's world
  // position whatever the parent is.
  puff.SetPosition(world);
  // Longer than the burst and the longest particle life together, 0.1 + 1.8 seconds, so that no
  // smoke is cut off.
  puff.Add<DestroyAfterTime>(2.5f);
}

}  // namespace

// The tray comes up in front of the scroll, to hand the chest over.
void ResultMenuController::ClearTheTable() {
  MoveFurnishings(1, 0.6f);
  MoveTray(kTrayRise);
  // Kept in a member because SetTheTable has to take off exactly what was added here.
  trayLift_ = Order(kTrayOrder);
  ShiftTrayOrders(trayLift_);
  for (Card* card : Table().inventoryCards) {
    // Cards get an absolute order, 53 above bg, whereas the tray's parts have bg's order plus 49
    // added to their own.
    if (card) card->MoveCardToLayer(Order(kCarriedChestOrder) + 2);
  }
}

void ResultMenuController::SetTheTable() {
  MoveFurnishings(-1, 0.3f);
  // The tray's three moves add up to zero. With a screen offset of 0 it goes up 200 in
  // ClearTheTable, down 700 in Complete and up 500 here.
  MoveTray(TrayTravel() - kTrayRise);
  ShiftTrayOrders(-trayLift_);
}

// From in front of the scroll to below the screen.
float ResultMenuController::TrayTravel() { return 700 + UIUtility::GetScreenOffset() / 2; }

void ResultMenuController::MoveTray(float rise) {
  const InventoryController& inventory = *Table().inventoryController;
  for (GameObject* part : {inventory.armAnchor, inventory.inventory}) {
    tween::MoveLocalBy(part, {0, rise}, 0.6f, Ease::OutSine);
  }
}

void ResultMenuController::ShiftTrayOrders(int by) {
  const InventoryController& inventory = *Table().inventoryController;
  for (GameObject* part : {inventory.armAnchor, inventory.inventory}) ShiftSortingOrder(part, by);
}

// The coin drops onto the scroll and bounces once.
Routine ResultMenuController::CoDisplayCoin() {
  const auto clink = [this](float pitch) {
    Audio().PlayUnlessMuted("coinResult", {.pitch = pitch});
    tween::Scale(resultCoin, 0.95f, 0.1f, Ease::OutSine);
  };
  // The offsets cancel out: 100 up at once, 100 down, 20 up, 20 down. So the coin ends where the
  // template put it.
  resultCoin->gameObject().localPosition.y += 100;
  resultCoin->gameObject().SetScale(1.1f);
  tween::Fade(resultCoin, 1, 0.3f, Ease::InSine);
  tween::MoveLocalBy(resultCoin, {0, -100}, 0.3f, Ease::InSine);
  co_await Seconds{0.3f};
  clink(0.8f);
  co_await Seconds{0.1f};
  tween::MoveLocalBy(resultCoin, {0, 20}, 0.2f, Ease::OutSine);
  tween::Scale(resultCoin, 1, 0.1f, Ease::OutSine);
  co_await Seconds{0.2f};
  tween::MoveLocalBy(resultCoin, {0, -20}, 0.1f, Ease::OutSine);
  co_await Seconds{0.1f};
  clink(1);
  co_await Seconds{0.1f};
  tween::Scale(resultCoin, 1, 0.1f, Ease::OutSine);
}

Routine ResultMenuController::CoSpawnDiamondsFromRoll() {
  co_await Seconds{0.3f};
  // The bursts come 0.3, 0.5 and 0.7 seconds into the one-second unrolling, and each reads the
  // roll's position anew, so the gems spill from further down each time.
  for (const int atLeast : {2, 1, 2}) {
    SpawnDiamonds(random::Int(atLeast, atLeast + 2), rollUI->gameObject().position());
    co_await Seconds{0.2f};
  }
}

void ResultMenuController::SpawnDiamonds(int amount, Vec3 position) {
  for (int i = 0; i < amount; ++i) {
    auto& gem = Instantiate<Debris>(BuildResultGem, this);
    const float x = position.x + random::Float(-500, 500);
    gem.gameObject().SetPosition({x, position.y + random::Float(-50, 50), 0});
    gem.SetOrder(Order(10));
  }
}

void ResultMenuController::CoResultParticle(bool isRemove) {
  const Vec3 roll = rollUI->gameObject().position();
  // On the way in, an extra puff hangs on the menu, one order below bg and so behind the sheet.
  if (!isRemove) PuffDust(gameObject(), {roll.x, roll.y - 100, -1}, 24, {200, 340}, Order(-1));
  // This one hangs on the table's anchor rather than on the menu, which CoRollUpAndRestart
  // destroys 0.4 seconds after its call. Smoke under the menu would go with it.
  PuffDust(*Table().GameAnchor, {roll.x, roll.y, -1}, isRemove ? 15 : 24, {0, 360}, rollUI->sortingOrder + 1);
}

}  // namespace bw
