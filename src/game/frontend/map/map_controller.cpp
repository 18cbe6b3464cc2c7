/*
 * Fits the scrolling map to the screen, restores and stores its position, and leads back to the
 * main menu. Start sets up the panels once; from then on LateUpdate moves the map's two ends after
 * the content, which they are not children of.
 */
#include "game/frontend/map/map_controller.h"

#include "engine/core/tween.h"
#include "engine/platform/preference_store.h"
#include "game/frontend/map/castle_menu_controller.h"
#include "game/frontend/menu_music.h"
#include "game/shell/load_manager.h"
#include "game/shell/main_screen.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr float kBackButtonLift = 250;

// A phone without extra height shows 2222 units of map, 50 less than its screen; a taller view
// adds its offset.
float VisibleLength() {
  switch (UIUtility::GetScreenHeight()) {
    case UIUtility::kTabletHeight: return 2036;
    case UIUtility::kShortHeight: return 1922;
    default: return std::floor(2222 + UIUtility::GetScreenOffset());
  }
}

}  // namespace

float MapController::GetMapTopOffset() {
  const bool isPhone = UIUtility::GetScreenHeight() == UIUtility::kPhoneHeight;
  return ((isPhone ? UIUtility::kPhoneHeight : UIUtility::kShortHeight) + UIUtility::GetScreenOffset()) / 2;
}

void MapController::Start() {
  // Must come first, as the greatest offset depends on the visible length set here.
  FitToScreen();
  // The stored position may be from another screen.
  const float end = scrollUI->MaxOffset();
  // Without a stored position the map opens at its far end, the bottom, where the road begins.
  scrollUI->SetOffset(std::clamp(Prefs().GetFloat(pref::kMapPosition, end), 0.0f, end));
  // The place in the list is the castle's ID.
  for (int castle = 0; CastleMenuController * panel : castleMenus) panel->Setup(castle++, *this);
  backButton->Bind("Back", *this, &MapController::Back);
  LoadManager::Instance->HideLoadOverlay();
  menu_music::PlayTheme();
  menu_music::PlayAmbience(1);
}

void MapController::FitToScreen() {
  const float length = VisibleLength();
  scrollUI->visibleLength = length;
  BoxCollider& collider = *scrollUI->Get<BoxCollider>();
  collider.size.y = length;
  // The window's origin is its upper edge, so the collider hangs down from it.
  collider.center.y = -length / 2;
  rollBottom->localPosition.y = -length;
}

void MapController::UpdateMapTopPosition() { mapTop->SetPosition(content->position()); }

void MapController::MoveByTouch(float y) { mapBottom->localPosition.y = y - scrollUI->contentLength; }

void MapController::MoveByScroll(float y) {
  UpdateMapTopPosition();
  MoveByTouch(y);
}

// Moves by a distance and not to a place, so each raise needs exactly one lowering, or the button
// ends up off its spot.
void MapController::RaiseBackButton() const {
  tween::MoveLocalBy(backButton, {0, kBackButtonLift}, 0.5f, Ease::InSine);
}

void MapController::LowerBackButton() const {
  tween::MoveLocalBy(backButton, {0, -kBackButtonLift}, 0.4f, Ease::OutSine);
}

void MapController::SavePosition() const {
  Prefs().SetFloat(pref::kMapPosition, scrollUI->offset());
  Prefs().Save();
}

void MapController::Back() {
  RememberMainScreen(MainScreen::Map);
  SavePosition();
  LoadManager::Instance->ChangeScene(scene::kMain);
}

}  // namespace bw
