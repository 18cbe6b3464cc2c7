/*
 * Dresses one set of sprites, texts and sparks as either an insignia or a stolen good. Both Show
 * methods go through SetKind, which switches the parts that only one kind uses, and then set the
 * rest, so a view can be shown again as something else. BuildDropItem passes no sort orders for
 * the parts; MoveToLayer stacks them relative to a single number.
 */
#include "game/guildmaster/drop_item_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/graphics/build.h"
#include "engine/platform/terms.h"
#include "game/presentation/effects/sorting_layer_exposed.h"
#include "game/shell/menu/styles.h"

namespace bw {
namespace {

// The value at which each richer background begins.
constexpr std::array kTierStarts{4, 7, 11, 14};
constexpr int kLastPicture = 16;

// Goods beyond the last picture borrow one of the richest tier.
int PictureOf(int value) {
  // Values below 1 use picture 1. The bound passed is one past the last picture, so a value of 20
  // gets picture 14, 15 or 16, and perhaps another one each time it is shown.
  return value <= kLastPicture ? std::max(value, 1) : random::Int(kTierStarts.back(), kLastPicture + 1);
}

}  // namespace

void DropItemController::ShowInsignia(int type) {
  SetKind(true);
  card->SetSprite("insigniaItemCard");
  insigniaSprite->SetSprite(fmt::format("insignia{}", type));
  // SetKind leaves the number alone, so one from an earlier good is wiped here.
  text->SetText("");
  sparkPart->gameObject().SetActive(true);
  descText->SetText(Translate("guildmaster.insignia"));
}

void DropItemController::ShowStolenGood(int value) {
  SetKind(false);
  // Counts the tiers that begin at or below the value: 3 gives 0, 4 gives 1, 10 gives 2, and 14 or
  // more gives 4.
  const auto tier = std::ranges::upper_bound(kTierStarts, value) - kTierStarts.begin();
  card->SetSprite(fmt::format("stolenGoodsBg{}", tier));
  itemSprite->SetSprite(fmt::format("stolenGoods{}", PictureOf(value)));
  text->SetText(std::to_string(value));
  sparkPart->gameObject().SetActive(value >= kTierStarts.back());
  descText->SetText(Translate("guildmaster.trash"));
}

void DropItemController::SetKind(bool insignia) {
  isInsignia = insignia;
  insigniaSprite->gameObject().SetActive(insignia);
  itemSprite->gameObject().SetActive(!insignia);
  numberBg->gameObject().SetActive(!insignia);
  icon->gameObject().SetActive(!insignia);
}

void DropItemController::MoveToLayer(int layer) {
  card->sortingOrder = layer;
  // SetKind shows only one of the item and the insignia, so the two can share an order.
  itemSprite->sortingOrder = insigniaSprite->sortingOrder = icon->sortingOrder = layer + 1;
  numberBg->sortingOrder = descText->sortingOrder = stolenGoodsText->sortingOrder = layer + 2;
  text->sortingOrder = layer + 3;
  sparkSortingOrder->UpdateOrder(layer + 4);
  // Above even the sparks, as the cover has to hide what lies under it.
  packSprite->sortingOrder = layer + 5;
}

void DropItemController::Fade(float alpha, float time) {
  // The sparks aren't among the faded parts, so they are switched off at once. Fading back in
  // doesn't bring them back; within this class only a Show method does.
  if (alpha == 0) sparkPart->gameObject().SetActive(false);
  const std::array<Ref<Renderer>, 7> parts{card, itemSprite, insigniaSprite, icon, text, numberBg, descText};
  for (const Ref<Renderer>& part : parts) tween::Fade(part, alpha, time, Ease::OutSine);
}

void BuildDropItem(GameObject& root) {
  constexpr Vec3 kPicture{0, 42, 0};
  constexpr Vec3 kValue{115, 192, 0};
  constexpr Vec3 kCaption{0, -178, 0};
  const TextStyle caption = style::Label(240, 42);

  root.name = kDropItemTemplate;
  auto& item = root.Add<DropItemController>();
  item.card = AddSprite(root, "stolenGoodsBg0");
  item.itemSprite = AddSprite(root, "", kPicture);
  item.insigniaSprite = AddSprite(root, "", kPicture);
  item.insigniaSprite->gameObject().SetScale(1.15f);
  item.icon = AddSprite(root, "goldIcon", {-113, 194, 0});
  item.numberBg = AddSprite(root, "cardNumberBg", kValue);
  item.text = AddText(root, "", style::Label(66, 54), kValue);
  item.descText = AddText(root, "", caption, kCaption);
  item.stolenGoodsText = AddText(root, "", caption, kCaption);
  item.sparkPart = AddParticles(root,
                                {.sprite = "particleSpark",
                                 .additive = true,
                                 .rate = 7,
                                 .box = {240, 280},
                                 .lifetime = {0.5f, 1},
                                 .size = {0.4f, 0.9f},
                                 .spin = {-60, 60},
                                 .color = style::kCream,
                                 .fadeIn = 0.4f},
                                kPicture);
  item.sparkSortingOrder = item.sparkPart->gameObject().Add<SortingLayerExposed>();
  item.packSprite = AddSprite(root, "pack");
  item.packSprite->gameObject().SetActive(false);
}

}  // namespace bw
