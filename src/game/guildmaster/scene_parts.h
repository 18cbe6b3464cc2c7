#pragma once

#include "engine/core/game_object.h"

namespace bw {

class GuildMasterController;

// The builders of the guild master scene's parts. Each wires what it builds to the scene's controller.
namespace guild {

// The room and the figure; `headroom` is how much of the screen lies above the bench.
void AddWorkshop(GuildMasterController& scene, GameObject& bench, float headroom);
// The rope-hung boards, under the scene's `UIAnchor`.
void AddMenus(GuildMasterController& scene);

}  // namespace guild
}  // namespace bw
