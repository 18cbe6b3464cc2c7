#pragma once

#include "engine/core/game_object.h"
#include "game/online/promo/cross_promo_game_info.h"
#include "game/shell/menu/back_key_target.h"

namespace bw {

class Renderer;
class ScrollArea;
class Text;

// The more-games panel: a poster as tall as the screen, with the maker's other games from the server, and links to
// the newsletter and the community's chat. It stands at the top of the scene.
class CrossPromoUIController : public Component, public BackKeyTarget {
 public:
  Ref<Renderer> backdrop;
  Ref<ScrollArea> scrollUI;
  // Stands in for the list while that has no rows.
  Ref<Text> statusText;
  CrossPromoGameInfo crossPromoGameInfo;

  void Display();
  // Slides in, or slides out and destroys itself.
  Routine CoDisplay(bool isActive) { return isActive ? CoSlideIn() : CoSlideOut(); }
  void Close();
  void Newsletter();
  void Discord();
  void OnBackKey() override { Close(); }

 private:
  Routine CoSlideIn();
  Routine CoSlideOut();
  Routine CoDisplayGamesList();
  void AddRow(const CrossPromoGameData& game);

  bool isClosing_ = false;
};

void BuildCrossPromoUI(GameObject& root);

}  // namespace bw
