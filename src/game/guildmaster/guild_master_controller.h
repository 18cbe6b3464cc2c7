#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "game/shell/menu/back_key_target.h"

namespace bw {

class Button;
class GuildMasterAnimationController;
class GuildMasterCard;
class GuildMasterChestController;
class GuildMasterInteractionController;
class GuildMasterSelectionController;
class LayerManager;

// Runs the guild master scene: fits it to the screen, swaps its rope-hung menus, holds the input gates and leaves.
class GuildMasterController : public Component, public BackKeyTarget {
 public:
  enum class GuildMasterMenu { equipment, thieves, chests };

  // Whoever starts a menu swap, a card move or a sequence clears this, and sets it again at the end.
  bool canTap = false;
  // A chest, or a card that is being unlocked, waits for the next tap.
  bool needToConfirmLoot = false;
  bool isCardUnlock = false;
  GuildMasterMenu currentGuildMasterMenu = GuildMasterMenu::equipment;

  Ref<GuildMasterInteractionController> guildMasterInteractionController;
  Ref<GuildMasterSelectionController> guildMasterEquipmentController, guildMasterThievesController;
  Ref<GuildMasterChestController> guildMasterChestController;
  Ref<GuildMasterAnimationController> guildMasterAnimationController;
  Ref<LayerManager> layerManager;
  Ref<Button> equipmentButton, chestsButton, mapButton, closeButton;
  // `UIAnchor` stands on the screen's bottom edge and carries the menus; `Inventory` is the loadout board.
  Ref<GameObject> UIAnchor, Inventory, Thieves, Equipment, Chests, Shaker, guildMaster;

  // The thief whose loadout this visit edits, when the hideout sent the player. It holds until the scene ends.
  std::optional<int> contractThiefID() const { return contractThiefID_; }

  // The menu at which the next visit opens. Does not flush the preference store.
  static void SetLastMenu(GuildMasterMenu menu);

  void OpenEquipment() { Open(GuildMasterMenu::equipment); }
  void OpenChests() { Open(GuildMasterMenu::chests); }
  // No button leads there, and it does not wait for `canTap`.
  void OpenThieves();
  // At once, as the scene begins.
  void ShowMenu(GuildMasterMenu menuToOpen);
  Routine CoToggleMenu(GuildMasterMenu menuToOpen);

  void Setup();
  void Close();
  void Map();
  void OnBackKey() override;

  // Starts CoShake. A shake that is asked for during another is dropped.
  void Shake(float magnitude, float duration) { StartRoutine(CoShake(magnitude, duration)); }
  Routine CoShake(float magnitude, float duration);
  int NextBand();
  // A blank card that cannot be dragged yet.
  GuildMasterCard& SpawnCard(Node parent, Vec3 at);

 private:
  void Awake() override;
  void Start() override;

  void FitToScreen();
  void ChooseFirstMenu();
  void Open(GuildMasterMenu menu);
  void Remember(GuildMasterMenu menu);
  void Leave(const std::string& target);
  GameObject& BoardOf(GuildMasterMenu menu) const;
  Vec3 LiftedPosition() const;

  std::optional<int> contractThiefID_;
};

void BuildGuildMasterScene(GameObject& root);

}  // namespace bw
