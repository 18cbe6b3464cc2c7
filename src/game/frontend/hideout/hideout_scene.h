#pragma once

#include "engine/core/game_object.h"

namespace bw {

class ContractsMenuController;
class HourGlassController;

void BuildHideoutScene(GameObject& root);

// The parts that it is built from. A `floor` is an object in the middle of the view's bottom edge.

namespace hideout_order {
inline constexpr int kStreet = 1;
inline constexpr int kWall = 3;
inline constexpr int kLight = 6;
inline constexpr int kLine = 8;
inline constexpr int kShade = 14;
inline constexpr int kSheet = 16;
inline constexpr int kCounter = 24;
inline constexpr int kFigures = 26;
inline constexpr int kSlate = 30;
inline constexpr int kAwning = 40;
inline constexpr int kButtons = 45;
}  // namespace hideout_order

// The room, with all that lives in it. Answers the hourglass on its counter.
HourGlassController& BuildHideoutDen(GameObject& floor);
// Each adds its controllers to `menu`.
void BuildContractPanel(GameObject& floor, ContractsMenuController& menu);
void BuildContractSlate(GameObject& floor, ContractsMenuController& menu);

}  // namespace bw
