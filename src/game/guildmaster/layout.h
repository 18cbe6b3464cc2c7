#pragma once

#include "engine/core/math.h"

// The measures, sort orders and names that the parts of the guild master scene share.
namespace bw::guild {

inline constexpr char kPool[] = "Pool";
inline constexpr char kCardTemplate[] = "cardTemplateGuildMaster";
inline constexpr char kPlaceholderTemplate[] = "GuildMasterCardPlaceholder";
inline constexpr char kInsigniaTemplate[] = "insigniaIcon";

// The tag of a card's parent says where the card is.
inline constexpr char kEquipmentContentTag[] = "equipmentContent";
inline constexpr char kEquipmentSlotTag[] = "equipmentSlot";
inline constexpr char kLoadoutSlotTag[] = "inventorySlot";
inline constexpr char kChestSlotTag[] = "chestInventorySlot";

// Where a card rests in the selection slot, and in a loadout or chest slot.
inline constexpr Vec3 kSelected{0, 0, -1};
inline constexpr Vec3 kSeated{0, 0, 10};
inline constexpr float kCardScale = 0.9237f;

// Where the carousel's first card stands in its content, and how far apart the cards are.
inline constexpr Vec2 kFirstHome{142, -200};
inline constexpr float kCardSpacing = 316;

// Above the screen's bottom edge: the equipment menu, and the top edge of any menu.
inline constexpr float kUpperMenuY = 480;
inline constexpr float kMenuTop = 1410;

inline constexpr int kFigureOrder = 22;
inline constexpr int kRopeOrder = 24;
inline constexpr int kTabOrder = 25;
inline constexpr int kBoardOrder = 27;
// What lies over the carousel's cards (31 to 39) and under the selected one (52 to 61).
inline constexpr int kFittingOrder = 46;
inline constexpr int kButtonOrder = 63;
// The bands of raised cards and overlays begin above this.
inline constexpr int kFirstBand = 65;

}  // namespace bw::guild
