#pragma once

#include <array>
#include <span>

#include "engine/core/game_object.h"
#include "game/shell/data/loadout.h"

namespace bw {

class Sprite;
class Text;
struct ContractHighscore;

// One row of a contract's list, light on a dark ground and centred on its object.
class ContractsScoreItemController : public Component {
 public:
  static constexpr float kWidth = 900;

  Ref<Text> rankText, treasureText, chestText, playerText;
  Ref<Sprite> chestIcon, treasureIcon;
  std::array<Ref<Sprite>, kLoadoutSize> equipmentIcons;

  void Show(const ContractHighscore& row);
  // In the cooler colours of the high-score menu.
  void ShowInMenu(const ContractHighscore& row);
  void MoveToLayer(int layer);
};

ContractsScoreItemController& AddContractsScoreItem(GameObject& parent, Vec2 at, int layer);

// An icon for each equipment ID, and the empty one in `emptyColor` for the rest.
void ShowLoadout(std::span<const Ref<Sprite>> icons, const std::vector<int>& loadout, Color emptyColor);

}  // namespace bw
