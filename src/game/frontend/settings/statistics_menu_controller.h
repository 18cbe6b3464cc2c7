#pragma once

#include "game/shell/menu/rope_menu.h"

namespace bw {

class ScrollArea;

// Lists the games, wins and losses of every heist played, then the chests opened and the gold stolen.
class StatisticsMenuController : public RopeMenu {
 public:
  Ref<ScrollArea> scrollUI;
  Ref<GameObject> content;

 private:
  void Start() override;
  void OnClosing() override { content->SetActive(false); }
};

struct StatisticHeistItemController : Component {
  Ref<Text> heistNameText, heistDataText, heistRatioText;
  Ref<GameObject> divider;
};

struct StatisticSingleItemController : Component {
  Ref<Text> text;
  Ref<GameObject> divider;
};

void BuildStatisticsMenu(GameObject& root);

}  // namespace bw
