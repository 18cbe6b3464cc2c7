#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/online/packed_leaderboard_score.h"

namespace bw {

class Image;
class Sprite;
class Text;

// One row of a castle's leaderboard. It hangs from its top edge.
class TrophyItemController : public Component {
 public:
  static constexpr float kSpacing = 285;

  Ref<Sprite> bg, scoreIcon, chestIcon, divider;
  Ref<Text> rankText, scoreText, chestText, playerText;
  Ref<GameObject> playerIcon;
  std::array<Ref<Sprite>, kLoadoutSize> equipmentIcons;

  void Display(int rank, int score, int chest, std::string playername);
  void DisplayEquipment(const PackedLeaderboardScore::Slots& equipment);
  void DisplayAvatar(std::shared_ptr<const Image> picture);
  // The background at that sort order, all else one above.
  void MoveToLayer(int layer);
};

void BuildTrophyItem(GameObject& root);

}  // namespace bw
