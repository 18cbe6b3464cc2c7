#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Sprite;

// The night over Brasswick as the intro leaves it and the main menu takes it over. Each layer has a parent of its own.
struct TitleView {
  static constexpr float kGroundTopY = 910;
  static constexpr float kGroundBottomY = -1136;
  static constexpr float kNearScale = 1.2f;
  // Between the moon and the town.
  static constexpr int kCloudOrder = 4;

  Ref<GameObject> moon, star, logo;
  Ref<GameObject> skyline, farMist, roofs, nearMist, house, wisp;
  // The clouds along the top edge and the roofs along the bottom.
  Ref<GameObject> groundTop, groundBottom;
  Ref<Sprite> signGlow;

  // Draws the two grounds in to the edges of this screen.
  void FitGrounds() const;
};

TitleView BuildTitleView(GameObject& parent);
// The sky, the moon and the logo of that view, alone: a picture that the first frame can draw at once.
void BuildTitleCard(GameObject& parent);

}  // namespace bw
