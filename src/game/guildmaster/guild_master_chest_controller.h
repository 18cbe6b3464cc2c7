#pragma once

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "game/shell/data/chest_data_manager.h"

namespace bw {

class Button;
class DropItemController;
class GuildMasterCard;
class GuildMasterController;
class Text;
class UnlockOverlayController;
struct Drop;

// The chests menu: a shelf of won chests, and the work slot in which one is opened, a tap at a time. The chest leaves
// the record in the very save that books its loot, so that the player always has the one or the other.
class GuildMasterChestController : public Component {
 public:
  Ref<GameObject> chestSlot;
  std::array<Ref<GameObject>, Chest::kInventorySlots> inventorySlots;
  std::array<Ref<GuildMasterCard>, Chest::kInventorySlots> inventoryCards;
  // The chest in the work slot, until its loot is dealt.
  Ref<GuildMasterCard> currentUnlockChest;
  // What the guild master says to do next, and the arrow that points a chest to the work slot.
  Ref<Text> hintText;
  Ref<GameObject> dragArrow;
  Ref<Button> openButton;
  Ref<GuildMasterController> guildMasterController;

  std::vector<Ref<DropItemController>> droppedItems;
  std::vector<Ref<GameObject>> cardUnlockfloaters;
  // The taps taken in this opening.
  int currentChestOpenStep = 0;
  Ref<UnlockOverlayController> currentUnlockOverlay;

  // Also takes the load overlay away.
  void Setup();
  Routine CoMoveCardToUnlockSlot(Ref<GuildMasterCard> chestCard);
  // Answers the slot that it lay in.
  int RemoveCardFromInventory(const GuildMasterCard& chestCard);
  // A text that cannot be read gives false or 0, and is logged.
  static bool TryParseBool(const std::string& value, bool& result);
  static bool TryParseInt(const std::string& value, int& result);

  // The opening (guild_master_chest_opening.cpp).
  void Open();
  Routine CoOpenChest();
  Routine CoNextChestOpenStep();
  Routine CoRemoveLoot();

 private:
  void Awake() override;

  GuildMasterCard& CreateChestCard(const CurrentUnlock& chest, GameObject& slot, Vec3 at);
  void PutToWork(GuildMasterCard& chestCard);
  void UpdateHint();
  void ShowOnBench(bool hasChest, bool chestOpen);

  Routine CoTurnKey(float scale);
  Routine CoSpringLock();
  std::vector<Drop> BookLoot();
  Routine CoDealDrops(std::vector<Drop> drops);
  GameObject& AddFloater(float raysX, float raysScale);
};

}  // namespace bw
