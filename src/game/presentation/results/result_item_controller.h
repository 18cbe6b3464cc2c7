#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "game/shell/data/loadout.h"

namespace bw {

class ScrollArea;
class SlicedSprite;
class Sprite;
class Text;
struct DailyHighscore;
struct ContractHighscore;

// One row of a score list: rank, then a player's name or a run's equipment, then gold and chest score.
class ResultItemController : public Component {
 public:
  static constexpr float kWidth = 940;
  static constexpr float kSpacing = 160;

  Ref<Text> rankText, playerText, scoreText, chestText;
  Ref<Sprite> treasureIcon, chestIcon;
  Ref<SlicedSprite> bg;
  // Hidden until ShowEquipment.
  std::array<Ref<Sprite>, kLoadoutSize> equipmentIcons;

  // Adds a row at the end of a list that holds nothing else, and lets the list scroll that far.
  static ResultItemController& Append(ScrollArea& list, int layer);

  void Show(const DailyHighscore& row);
  void Show(const ContractHighscore& row);
  void ShowRank(int rank);
  void ShowScore(int score, int chest);
  // A run's slots, such as "7,empty,3": the IDs in rising order, then the empty slots.
  void ShowEquipment(std::string_view equipmentCardsUsed);
  // Makes it stand out as the player's own.
  void MarkAsOwn();

  // The background at layer + 1, all else at layer + 2.
  void MoveToLayer(int layer);
};

// Centred on its root.
void BuildResultItem(GameObject& root);

}  // namespace bw
