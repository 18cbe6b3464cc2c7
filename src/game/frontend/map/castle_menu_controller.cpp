/*
 * Runs a castle's panel on the map and builds it. AddCastleMenu lays out the objects with empty
 * texts, and MapController fills them by calling Setup when the map starts. From there the buttons
 * lead either into the heist or to its leaderboard, and both paths go back through the
 * MapController.
 */
#include "game/frontend/map/castle_menu_controller.h"

#include <fmt/format.h>

#include "engine/platform/terms.h"
#include "game/frontend/map/map_controller.h"
#include "game/frontend/menu_music.h"
#include "game/online/menus/trophy_controller.h"
#include "game/presentation/results/card_unlock_floater.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"
#include "game/shell/load_manager.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/scene_names.h"

namespace bw {

void CastleMenuController::Setup(int ID, MapController& map) {
  heistID = ID;
  mapController = map;
  const Heist& castle = HeistDataManager::Instance->GetCurrentHeist(ID);
  castleText->SetText(Translate(fmt::format("heist.{}.name", ID)));
  highscoreText->SetText(Translate("heist.highscore", fmt::arg("gold", castle.highscore)));
  highscoreChestText->SetText(Translate("heist.highscore.chest", fmt::arg("value", castle.highscoreChest)));
  playButtonText->SetText(Translate("button.play"));
  playButton->Bind("Play", *this, &CastleMenuController::Play);
  highscoresButton->Bind("Highscores", *this, [this] { StartRoutine(CoShowLeaderboard()); });

  playUI->SetActive(castle.isUnlocked);
  highscoreMenu->SetActive(castle.isUnlocked);
  lockedMenu->SetActive(!castle.isUnlocked);
  // An open castle needs no more; the rest fills the locked panel. A locked castle must have at
  // least one requirement, since front() of an empty list is undefined, and only the first is
  // shown, for instance as 3/5.
  if (castle.isUnlocked) return;
  const HeistUnlockRequirement& needed = castle.heistUnlockRequirements.front();
  insiginaIcon->SetSprite(fmt::format("insignia{}", needed.insigniaTypeNeeded));
  lockedText->SetText(fmt::format("{}/{}", needed.insigniaAmountCollected, needed.insigniaAmountNeeded));
}

void CastleMenuController::Play() {
  // If the change of scene is refused, nothing else may happen: mode, heist and music stay as they
  // were.
  if (!LoadManager::Instance->ChangeScene(scene::kGame)) return;
  SetGameMode(GameMode::Normal);
  mapController->SavePosition();
  HeistDataManager::Instance->currentHeistID = heistID;
  menu_music::StopTheme();
}

Routine CastleMenuController::CoShowLeaderboard() {
  // The menu can be closed and destroyed during the wait below, so it is held by a Ref and tested
  // again before the scores are loaded into it. The second also covers the half second in which
  // the back button moves away.
  const Ref<TrophyController> menu = Instantiate<TrophyController>(BuildTrophyMenu, trophyMenuAnker);
  menu->descText->SetText(castleText->text());
  menu->mapController = mapController;
  mapController->RaiseBackButton();
  co_await Seconds{1};
  if (menu && menu->isOpen()) StartRoutine(menu->CoDisplay(LeaderBoardOf(heistID)));
}

// The parts for an open and for a locked castle sit in groups of their own, which Setup switches
// as a whole. They share the same space, so both must not be active together. The caller still has
// to set trophyMenuAnker, the parent for the leaderboard.
CastleMenuController& AddCastleMenu(GameObject& parent, Vec3 at, int order) {
  GameObject& root = parent.AddChild("CastleMenu", at);
  auto& menu = root.Add<CastleMenuController>();
  AddSliced(root, "panelDark", {1020, 270}, {0, 0, 0}, order);
  menu.castleText = AddBanner(root, "", 960, {0, 140, 0}, order + 1);

  menu.playUI = root.AddChild("play");
  const LabelledButton play =
      AddButton(*menu.playUI, "", {300, -30, 0}, order + 1, {.size = {350, 136}, .sprite = "buttonRed"});
  menu.playButton = play.button;
  menu.playButtonText = play.label;

  menu.highscoreMenu = root.AddChild("scores");
  const TextStyle score{.size = 46, .color = style::kCream, .align = Align::Left, .box = {440, 0}};
  menu.highscoresButton = AddRoundButton(*menu.highscoreMenu, "iconTrophy", {-410, -30, 0}, order + 1, 126);
  menu.highscoreText = AddText(*menu.highscoreMenu, "", score, {-325, 2, 0}, order + 1);
  menu.highscoreChestText = AddText(*menu.highscoreMenu, "", score, {-325, -62, 0}, order + 1);

  menu.lockedMenu = root.AddChild("locked");
  AddSprite(*menu.lockedMenu, "iconLock", {-410, -30, 0}, order + 1).color = style::kBrass;
  AddText(*menu.lockedMenu, Translate("heist.locked"), score, {-325, -30, 0}, order + 1);
  menu.insiginaIcon = AddSprite(*menu.lockedMenu, "", {205, -42, 0}, order + 1);
  menu.insiginaIcon->gameObject().SetScale(0.6f);
  menu.insiginaIcon->gameObject().Add<CardUnlockFloater>();
  menu.lockedText = AddText(*menu.lockedMenu, "", style::Label(190, 72), {380, -30, 0}, order + 1);
  return menu;
}

}  // namespace bw
