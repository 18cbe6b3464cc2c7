#pragma once

#include <array>
#include <vector>

#include "engine/core/game_object.h"

namespace bw {

class BoxCollider;
class Card;
class Clip;
class GuildMasterCard;
class GuildMasterController;
class Sprite;
class Text;

// The ghost that marks an equipment card's place in the carousel, or in the selection slot.
class GuildMasterCardPlaceholder : public Component {
 public:
  Ref<GuildMasterCard> guildMasterCard;
  Ref<Sprite> sprite;

  void MoveCardToLayer(int layer);
  // A locked card's ghost would give its picture away.
  void SetVisible(bool visible);
};

// The view of every card at the guild master: equipment, wrapped and chained while it is locked, a thief or a chest.
class GuildMasterCard : public Component {
 public:
  enum class Type { equipment, thief, chest };

  Ref<Sprite> cardBase, cardIcon, cardShadow, cardNumberBg;
  Ref<Text> valueText;
  // On while the card may be dragged.
  Ref<BoxCollider> boxCollider;
  Ref<Clip> SWF;
  Ref<Card> card;
  Ref<GuildMasterController> guildMasterController;
  Type type = Type::equipment;
  int value = 0;

  // Equipment: its record, and its home in the carousel.
  int ID = 0;
  float x = 0, y = 0;
  bool inContent = false;
  Ref<GuildMasterCardPlaceholder> cardPlaceholder;

  int chestType = 0, chestRank = 0;

  // The wrapping. `packLabel` is a small picture of what is inside; `keys` are one key in its three positions.
  Ref<GameObject> unlockUI, lockUI, lockAnchor, chainUI;
  Ref<Sprite> pack, packLabel, lockBottom, lockTop;
  std::array<Ref<Sprite>, 3> keys;
  std::vector<Ref<Sprite>> chainSprites, chainShadowSprites;

  // Card::Create calls this, once the type is set.
  void Setup(int startValue);
  void SetValue(int shown);
  void UpdateCardImage();
  // Starts a thief's portrait above the face.
  void UpdateSWFLayer();
  // Takes the sort orders from `layer` - 1 to `layer` + 8.
  void MoveCardToLayer(int layer);
  int layer() const;
  // Lifts the card, or lets it settle.
  void ToggleDrag(bool active);
  // Stops it where it is and gives it the resting look at once.
  void Rest();

  // To the place of the carousel's `index`th card.
  void SetHome(int index);
  Vec3 home() const { return {x, y, 0}; }
  bool IsIn(std::string_view parentTag) const { return gameObject().parent()->tag == parentTag; }
};

void BuildGuildMasterCard(GameObject& root);
void BuildGuildMasterCardPlaceholder(GameObject& root);

}  // namespace bw
