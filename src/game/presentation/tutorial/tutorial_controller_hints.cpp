// Bubbles and arrows, and the shadow-step hint that is made of them.
#include <fmt/format.h>

#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/terms.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/hud/text_bubble.h"
#include "game/presentation/tutorial/stage_directions.h"
#include "game/presentation/tutorial/tutorial_controller.h"

namespace bw {
namespace {

// The pages are step numbers in the text's key. With `all` as 10, they run from "tutorial.10.2" to
// "tutorial.10.4".
constexpr int kFirstHintPage = 2;
constexpr int kLastHintPage = 4;
constexpr float kArrowRun = 50;
constexpr float kArrowSeconds = 0.2f;
// Added to an arrow's y when `hasOffset` is set: a y of 100 becomes 124 by the phone's value and
// 24 by the tall one.
constexpr stage::ByScreen kBoardOffset{.squat = 150, .tablet = 139, .phone = 24, .tall = -76};

}  // namespace

void TutorialController::ShowMiniTut() {
  for (const Card* card : Table().cards.ByColumn()) {
    if (!card->cardState->isShadowStepped) continue;
    DisplayTutorialArrow(card->position());
    // Keeps the bubble off the marked card's row: a card in row 1 sends it to row 0, any other
    // leaves it in row 1. If several cards are shadow-stepped, each gets an arrow and the last one
    // decides the row.
    tutBoxY_ = card->y == 1 ? 0 : 1;
  }
  miniTutorialActive = true;
  ShowMiniTutPage(kFirstHintPage);
}

void TutorialController::TurnMiniTutPage() {
  RemoveTutorialBubbles();
  // Pages 2 and 3 lead on to the next while the arrows stay. The tap on page 4 ends the hint,
  // takes the arrows away and gives tapping back to the table.
  if (miniTutorialLesson_ < kLastHintPage) return ShowMiniTutPage(miniTutorialLesson_ + 1);
  StartRoutine(CoRemoveAllTutorialArrows());
  miniTutorialActive = false;
  Table().canTap = true;
}

void TutorialController::ShowMiniTutPage(int page) {
  miniTutorialLesson_ = page;
  DisplayTutorialBubble(Table().SlotPosition({1, tutBoxY_}), TutorialLesson::all, page, false);
}

void TutorialController::DisplayTutorialBubble(Vec3 bubblePos) {
  DisplayTutorialBubble(bubblePos, tutorialLesson, tutorialStep, false);
}

void TutorialController::DisplayTutorialBubble(Vec3 bubblePos, TutorialLesson lesson, int step, bool removeAfterTime) {
  auto& bubble = GamePool().Spawn<TextBubble>("TextBubble");
  // Step 3 of Sneak, which is lesson 2, looks up "tutorial.2.3".
  bubble.CreateTextBubble(Translate(fmt::format("tutorial.{}.{}", static_cast<int>(lesson), step)),
                          CardUIUtility::GetColor(NamedColor::Black), bubblePos);
  activeTutorialBubbles.emplace_back(bubble);
  if (removeAfterTime) StartRoutine(CoDelayedRemoveBubble());
}

Routine TutorialController::CoDelayedRemoveBubble() {
  co_await Seconds{2};
  RemoveTutorialBubbles();
}

void TutorialController::RemoveTutorialBubbles() {
  // The list is emptied before the bubbles are told to go, so a second call cannot remove them
  // twice.
  for (TextBubble* bubble : std::exchange(activeTutorialBubbles, {})) {
    // The routine belongs to the bubble, because RestartLesson stops the controller's own
    // routines. A bubble that is already gone is skipped.
    if (bubble) bubble->StartRoutine(bubble->CoRemove());
  }
}

Sprite& TutorialController::SpawnArrow(float rotation) {
  auto& arrow = GamePool().Spawn<Sprite>("tutorialArrow", Table().GameAnchor);
  arrow.gameObject().localRotation = rotation;
  // Starts invisible for the fade below. The callers set the position and the slide.
  arrow.color.a = 0;
  arrow.sortingOrder = NextBand();
  tween::Fade(arrow, 1, 0.3f, Ease::OutSine);
  return *activeTutorialArrows.emplace_back(arrow);
}

void TutorialController::DisplayTutorialArrow(Vec3 pos) {
  Sprite& arrow = SpawnArrow(stage::kDownwards);
  // Starts 50 units above its target and drops onto it, in world coordinates.
  arrow.gameObject().SetPosition(pos + Vec3{0, kArrowRun, 0});
  tween::Move(arrow, pos, kArrowSeconds, Ease::OutSine);
}

void TutorialController::DisplayTutorialArrow(Vec2 pos, bool hasOffset, float rotation) {
  if (hasOffset) pos.y += kBoardOffset.Here();
  Sprite& arrow = SpawnArrow(rotation);
  // Starts 50 units to the left and slides right, whatever its rotation: for an x of 300 it sets
  // out from 250.
  arrow.gameObject().localPosition = {pos.x - kArrowRun, pos.y, 0};
  tween::MoveLocal(arrow, {pos, 0}, kArrowSeconds, Ease::OutSine);
}

Routine TutorialController::CoRemoveAllTutorialArrows() {
  // Taken out of the list first, since this routine waits between arrows. One that is spawned in
  // the meantime joins the new list and is left alone.
  const std::vector<Ref<Sprite>> arrows = std::exchange(activeTutorialArrows, {});
  for (const Ref<Sprite>& arrow : arrows) {
    tween::Fade(arrow, 0, kArrowSeconds, Ease::OutSine);
    tween::MoveLocalBy(arrow, {0, kArrowRun}, kArrowSeconds, Ease::OutSine);
    // A little longer than the 0.2 seconds of the tweens, so they are over before the arrow is
    // despawned. The arrows go one after another: three take 0.75 seconds.
    co_await Seconds{0.25f};
    Despawn(arrow);
  }
}

}  // namespace bw
