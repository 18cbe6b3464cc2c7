#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace bw {

class Sprite;
struct Contract;
struct Thief;

// The picture of one slot's thief on the board.
class HideoutThiefItemController : public Component {
 public:
  static constexpr char kTemplate[] = "HideoutThiefItem";
  static constexpr char kLockedSprite[] = "thiefLocked";

  // The slot.
  int ID = 0;
  int thiefID = 0;
  Ref<Sprite> image;

  Contract& contract() const;
  // Takes on the contract that the slot holds now.
  void Show(int slot);
  void MoveCardToLayer(int layer);
};

void BuildHideoutThiefItem(GameObject& root);

const Thief& ThiefWithID(int thiefID);
// In the player's language.
std::string ThiefName(int thiefID);
std::string ThiefPortrait(int thiefID);

}  // namespace bw
