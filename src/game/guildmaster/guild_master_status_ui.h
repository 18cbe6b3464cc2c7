#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace bw {

class Button;
class GuildMasterCard;
class GuildMasterController;
class GuildMasterStatusUI;
class Sprite;
class Text;
class UnlockOverlayController;
struct EquipmentCard;
struct UnlockRequirement;

// One requirement of a locked card: a small stack of the insignia collected, over "collected/needed".
class GuildmasterUnlockUIItem : public Component {
 public:
  Ref<Text> unlockText;
  Ref<GameObject> unlockIconStack;
  std::vector<Ref<Sprite>> insigniaIcons;
  // Stands in for an empty stack.
  Ref<Sprite> unlockIconBox;

  void Show(const UnlockRequirement& requirement);
};

// The button that unlocks a card, or the one that claims its completed task.
class GuildMasterUnlockButtonUI : public Component {
 public:
  enum class UnlockType { unlock, upgrade };

  UnlockType unlockType = UnlockType::unlock;
  Ref<Button> button;
  Ref<Sprite> keyIcon, buttonIcon, completeIcon, glow;
  Ref<GuildMasterStatusUI> guildMasterStatusUI;
  Ref<GuildMasterCard> card;

  // Shows whether it can be pressed for that card.
  void Offer(GuildMasterCard& GMCard, bool isReady);
  void ShowFinished(bool isFinished);
  void Unlock();

 private:
  void Awake() override;
};

// Shows what the selected card needs, insignia or its next task, and unlocks it or raises its level.
class GuildMasterStatusUI : public Component {
 public:
  Ref<GameObject> unlockUI, upgradeUI;
  std::vector<Ref<GuildmasterUnlockUIItem>> unlockItems;
  Ref<GuildMasterUnlockButtonUI> unlockButtonUI, upgradeButtonUI;
  // The hints say what to do about what their panel shows.
  Ref<Text> unlockHint, upgradeHint, upgradeText;
  std::vector<Ref<Sprite>> upradeLamps;
  // Where one, two, three or four requirements end.
  std::vector<int> unlockUIBgWidths{70, 250, 430, 610};
  Ref<GuildMasterController> guildMasterController;

  int currentUnlockStep = 0;
  Ref<GuildMasterCard> currentUnlockCard;
  Ref<UnlockOverlayController> uOC;
  Ref<GameObject> currentUnlockFloater;

  void Setup(const EquipmentCard& currentEquipmentCard, GuildMasterCard& GMCard);
  void UpdateUnlockUI(const EquipmentCard& currentEquipmentCard, GuildMasterCard& GMCard);
  void UpdateUpgradeUI(const EquipmentCard& currentEquipmentCard, GuildMasterCard& GMCard);

  // Writes the record first, so that nothing is lost when the show is cut short.
  Routine CoUnlock(Ref<GuildMasterCard> card, GuildMasterUnlockButtonUI::UnlockType unlockType);
  // The unwrapping of a card, a tap at a time (guild_master_unlock_sequence.cpp).
  Routine CoNextCardUnlockStep();

 private:
  void ClaimTask(EquipmentCard& record, GuildMasterCard& card);
  Routine CoHoldUpCard();
  Routine CoPutCardBack();
};

// Centred on `root`, for a parchment.
void BuildGuildMasterStatus(GameObject& root);

}  // namespace bw
