#include "game/presentation/tutorial/tutorial_controller.h"

#include <fmt/format.h>

#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/hud/text_bubble.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

constexpr int kFirstHintPage = 2;
constexpr int kLastHintPage = 4;
constexpr Vec3 kArrowDrop{0, 50, 0};

}  // namespace

void TutorialController::Setup() {
  const int lesson = std::clamp(Prefs().GetInt(pref::kCurrentLesson), 0, static_cast<int>(TutorialLesson::Final));
  tutorialLesson = static_cast<TutorialLesson>(lesson);
  tutorialStep = 0;
  Table().cardSelectionController->multiplierList.clear();
  StartRoutine(CoNextTutorialStep());
}

void TutorialController::RestartLesson() { StartRoutine(CoRestartLesson()); }

Routine TutorialController::CoRestartLesson() {
  RemoveTutorialBubbles();
  Table().tutorialRestartDone = false;
  Table().Restart(true);
  co_await Until{[] { return Table().tutorialRestartDone; }};
  tutorialStep = 0;
  co_await CoNextTutorialStep();
}

Routine TutorialController::CoNextTutorialStep() {
  canTap = false;
  tapBlocked = true;
  co_return;
}

void TutorialController::OnTap(const Gesture&) {
  if (!miniTutorialActive) return;
  RemoveTutorialBubbles();
  if (miniTutorialLesson_ < kLastHintPage) return ShowMiniTutPage(miniTutorialLesson_ + 1);
  StartRoutine(CoRemoveAllTutorialArrows());
  miniTutorialActive = false;
  Table().canTap = true;
}

void TutorialController::ShowMiniTut() {
  for (const Card* card : Table().cards.ByColumn()) {
    if (!card->cardState->isShadowStepped) continue;
    DisplayTutorialArrow(card->position());
    tutBoxY_ = card->y == 1 ? 0 : 1;
  }
  miniTutorialActive = true;
  ShowMiniTutPage(kFirstHintPage);
}

void TutorialController::ShowMiniTutPage(int page) {
  miniTutorialLesson_ = page;
  DisplayTutorialBubble(Table().SlotPosition({1, tutBoxY_}), TutorialLesson::all, page, false);
}

void TutorialController::DisplayTutorialBubble(Vec3 bubblePos, TutorialLesson lesson, int step, bool removeAfterTime) {
  auto& bubble = GamePool().Spawn<TextBubble>("TextBubble");
  bubble.CreateTextBubble(Translate(fmt::format("tutorial.{}.{}", static_cast<int>(lesson), step)),
                          CardUIUtility::GetColor(NamedColor::Black), bubblePos);
  activeTutorialBubbles_.emplace_back(bubble);
  if (removeAfterTime) StartRoutine(CoDelayedRemoveBubble());
}

Routine TutorialController::CoDelayedRemoveBubble() {
  co_await Seconds{2};
  RemoveTutorialBubbles();
}

void TutorialController::RemoveTutorialBubbles() {
  for (TextBubble* bubble : std::exchange(activeTutorialBubbles_, {})) {
    if (bubble) StartRoutine(bubble->CoRemove());
  }
}

void TutorialController::DisplayTutorialArrow(Vec3 pos) {
  auto& arrow = GamePool().Spawn<Sprite>("tutorialArrow", Table().GameAnchor);
  arrow.gameObject().SetPosition(pos + kArrowDrop);
  arrow.color.a = 0;
  arrow.sortingOrder = NextBand();
  tween::Fade(arrow, 1, 0.3f, Ease::OutSine);
  tween::Move(arrow, pos, 0.2f, Ease::OutSine);
  activeTutorialArrows_.emplace_back(arrow);
}

Routine TutorialController::CoRemoveAllTutorialArrows() {
  const std::vector<Ref<Sprite>> arrows = std::exchange(activeTutorialArrows_, {});
  for (const Ref<Sprite>& arrow : arrows) {
    tween::Fade(arrow, 0, 0.2f, Ease::OutSine);
    tween::MoveLocalBy(arrow, kArrowDrop, 0.2f, Ease::OutSine);
    co_await Seconds{0.25f};
    Despawn(arrow);
  }
}

}  // namespace bw
