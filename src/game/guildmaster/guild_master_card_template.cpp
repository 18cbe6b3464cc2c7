/*
 * Builds the object trees for a guild master card and for its carousel ghost. One card tree serves
 * equipment, thieves and chests, so it carries the wrapping, lock and chains whatever it will
 * show. The builders keep each sprite they add in a field of the view, which lets later code reach
 * the parts without a search by name. A fresh card has its wrapping hidden and its collider off,
 * and it is for the spawning code to turn on what it needs.
 */
#include <fmt/format.h>

#include "engine/graphics/build.h"
#include "engine/input/box_collider.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/layout.h"
#include "game/heist/cards/card.h"
#include "game/shell/menu/styles.h"

namespace bw {
namespace {

void AddChains(GuildMasterCard& view) {
  view.chainUI = view.unlockUI->AddChild("chains");
  // The opposite angles cross the two chains. Each pass adds one shadow and one chain, so equal
  // indexes in the two vectors belong together.
  for (const float angle : {-52.0f, 52.0f}) {
    Sprite& shadow = AddSprite(*view.chainUI, "chainShadow", {4, -8, 0});
    Sprite& chain = AddSprite(*view.chainUI, "chain");
    for (Sprite* sprite : {&shadow, &chain}) {
      sprite->gameObject().localRotation = angle;
      sprite->gameObject().SetScale(0.9f);
    }
    view.chainShadowSprites.emplace_back(shadow);
    view.chainSprites.emplace_back(chain);
  }
}

void AddLock(GuildMasterCard& view) {
  view.lockUI = view.unlockUI->AddChild("lock", {0, -30, 0});
  // The shackle swings open about its right leg.
  view.lockAnchor = view.lockUI->AddChild("lockAnchor", {36, 66, 0});
  // Undoes the anchor's x offset: 36 - 36 = 0 and 66 + 10 = 76, so the closed shackle sits centred
  // over the lock while turning the anchor swings it about the leg.
  view.lockTop = AddSprite(*view.lockAnchor, "lockTop", {-36, 10, 0});
  view.lockBottom = AddSprite(*view.lockUI, "lockBottom");
  for (std::size_t i = 0; i < view.keys.size(); ++i) {
    view.keys[i] = AddSprite(*view.lockUI, fmt::format("key{}", i));
    view.keys[i]->gameObject().SetActive(false);
  }
}

void AddWrapping(GuildMasterCard& view) {
  view.unlockUI = view.gameObject().AddChild("wrapping");
  view.unlockUI->SetActive(false);
  view.pack = AddSprite(*view.unlockUI, "pack");
  view.pack->gameObject().SetScale(0.97f);
  view.packLabel = AddSprite(*view.unlockUI, "", {0, 172, 0});
  view.packLabel->gameObject().SetScale(1.3f);
  view.packLabel->gameObject().localRotation = -4;
  AddChains(view);
  AddLock(view);
}

}  // namespace

void BuildGuildMasterCard(GameObject& root) {
  // Shared by the number and its background, which keeps them centred on each other.
  constexpr Vec3 kValue{115, 192, 0};
  root.tag = "card";
  root.SetScale(guild::kCardScale);
  auto& view = root.Add<GuildMasterCard>();
  view.card = root.Add<Card>();
  view.boxCollider = root.Add<BoxCollider>(Vec2{310, 470});
  view.boxCollider->enabled = false;
  view.cardShadow = AddSprite(root, "cardShadow");
  view.cardBase = AddSprite(root, "");
  view.cardIcon = AddSprite(root, "", {-113, 194, 0});
  view.cardIcon->gameObject().SetScale(1.1f);
  view.cardNumberBg = AddSprite(root, "cardNumberBg", kValue);
  // A chest's rank is whatever its record says.
  TextStyle number = style::Label(66, 54);
  number.foreign = true;
  view.valueText = AddText(root, "", number, kValue);
  AddWrapping(view);
}

void BuildGuildMasterCardPlaceholder(GameObject& root) {
  root.SetScale(guild::kCardScale);
  root.Add<GuildMasterCardPlaceholder>().sprite = root.Add<Sprite>();
}

}  // namespace bw
