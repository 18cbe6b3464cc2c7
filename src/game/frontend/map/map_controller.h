#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace bw {

class Button;
class CastleMenuController;
class ScrollArea;

// The scrolling map with a panel for each castle. It opens where it was last left.
class MapController : public Component {
 public:
  // What closes the map off at its two ends.
  Ref<GameObject> mapTop, mapBottom;
  Ref<GameObject> content;
  Ref<ScrollArea> scrollUI;
  // By castle.
  std::vector<Ref<CastleMenuController>> castleMenus;
  Ref<Button> backButton;
  // The roll at the foot of the screen.
  Ref<GameObject> rollBottom;

  // Half of the map's design height.
  static float GetMapTopOffset();
  // Out of the way of a leaderboard, and back again.
  void RaiseBackButton() const;
  void LowerBackButton() const;
  // Stores the scroll position and saves.
  void SavePosition() const;

  // These keep the two ends attached to content that is scrolled to `y`.
  void UpdateMapTopPosition();
  void MoveByTouch(float y);
  void MoveByScroll(float y);

 private:
  void Start() override;
  void LateUpdate() override { MoveByScroll(content->localPosition.y); }

  void FitToScreen();
  void Back();
};

void BuildMapScene(GameObject& root);

}  // namespace bw
