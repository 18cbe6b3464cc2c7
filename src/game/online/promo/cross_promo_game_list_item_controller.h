#pragma once

#include "engine/core/game_object.h"
#include "game/online/promo/cross_promo_game_info.h"

namespace bw {

class Sprite;
class Text;

// One row of the more-games list. It hangs from its top edge, and a tap opens the game's page.
class CrossPromoGameListItemController : public Component {
 public:
  static constexpr float kSpacing = 270;

  Ref<Text> gameNameText, gameDescText;
  Ref<Sprite> gameIcon;
  CrossPromoGameData gameData;

  void Setup(CrossPromoGameData gD);
  void OpenGame();

 private:
  Routine CoDownloadIcon();
};

void BuildCrossPromoGameListItem(GameObject& root, int order);

}  // namespace bw
