#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "game/heist/heist_outcome.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/menu/back_key_target.h"

namespace bw {

class Button;
class Card;
class Mask;
class ResultItemController;
class ResultScoreList;
class SlicedSprite;
class Sprite;
class SpriteAnimator;
class Text;

// The scroll that closes every heist. It only shows what BookOutcome has booked, and then offers the ways on.
class ResultMenuController : public Component, public BackKeyTarget {
 public:
  // The roll's local y when the scroll is rolled up, and when it is open.
  static constexpr float kRollUp = -436;
  static float RollDown();
  // How much longer than it is drawn the scroll hangs: as much as the view reaches further below the top of the table
  // than a phone's 2272 units, less what its resting place lowers it. So it ends as near the bottom as it would on a
  // phone with a table at full size.
  static float ExtraLength();

  // Its sort order is the base of all the others.
  Ref<SlicedSprite> bg;
  Ref<SlicedSprite> shadow;
  // Hides what the roll has not yet uncovered.
  Ref<Mask> sheetMask;
  Ref<Text> resultHeaderText, resultText, playText;
  Ref<Button> quitButton, playButton, guildMasterButton;
  Ref<Sprite> resultCoin, rollUI;
  Ref<SpriteAnimator> rollAnim;
  Ref<ResultItemController> playerResultUI;
  Ref<ResultScoreList> scoreList;
  std::array<Ref<GameObject>, Chest::kInventorySlots> slots;
  std::array<Ref<Card>, Chest::kInventorySlots> resultMenuInventoryChests;
  // The exits are taken only while this is set: from the end of the show until the first of them.
  bool canAdvanced = false;

  Routine CoSetup(HeistOutcome outcome);
  const HeistOutcome& outcome() const { return outcome_; }

  void Retry();
  void Quit();
  void GuildMaster();
  void OnBackKey() override { Quit(); }

 private:
  void Awake() override;
  void LateUpdate() override;
  int Order(int aboveBg) const;
  void UpdateSortingOrder();

  void ShowOutcome();
  void ShowStoredChests();
  Routine CoToggle(bool display);
  Routine CoDropIn();
  Routine CoUnroll();
  Routine CoPlaceChest();
  Routine CoStowChest(Ref<Card> chest, int slot);
  void Complete();
  static void CheckAppRated();
  Routine CoRollUpAndRestart();

  // Leaving (result_menu_controller_exits.cpp).
  bool TakeExit();
  void LeaveFor(const char* sceneName);

  // The table around the scroll, and the flourishes (result_menu_controller_effects.cpp).
  void ClearTheTable();
  void SetTheTable();
  static float TrayTravel();
  static void MoveTray(float rise);
  static void ShiftTrayOrders(int by);
  Routine CoDisplayCoin();
  Routine CoSpawnDiamondsFromRoll();
  void SpawnDiamonds(int amount, Vec3 position);
  void CoResultParticle(bool isRemove);

  HeistOutcome outcome_;
  // How far the tray's sort orders have been raised.
  int trayLift_ = 0;
};

void BuildResultMenu(GameObject& root);

}  // namespace bw
