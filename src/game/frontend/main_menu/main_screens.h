#pragma once

#include "engine/core/game_object.h"

// The main menu is one tall house, cut open from the rooftops to the vault. Each of these fills one screen of it around
// the origin of `screen`, and hands its buttons to the controller.
namespace bw {

class MainController;

void BuildRooftops(GameObject& screen, MainController& main);
void BuildStreet(GameObject& screen, MainController& main);
void BuildCellar(GameObject& screen, MainController& main);
void BuildVault(GameObject& screen, MainController& main);

// Sort orders, all above the title's.
namespace main_order {
inline constexpr int kDistance = 22;
inline constexpr int kWalls = 30;
inline constexpr int kFigures = 40;
inline constexpr int kLight = 50;
inline constexpr int kForeground = 55;
inline constexpr int kButtons = 60;
}  // namespace main_order

}  // namespace bw
