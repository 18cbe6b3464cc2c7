/*
 * Keeps the look of a card in step with its data and its place in the sort order. Setup needs card
 * to be set, and goes on to choose the face by the card's type. The order of cardBase is the only
 * record of the card's layer, from which layer() reads it back, and MoveCardToLayer spreads the
 * other parts around it, from one below to eight above.
 */
#include "game/guildmaster/guild_master_card.h"

#include <fmt/format.h>

#include "engine/core/tween.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/layout.h"
#include "game/heist/cards/card.h"
#include "game/presentation/cardview/card_art.h"
#include "game/presentation/cardview/card_ui_utility.h"

namespace bw {

void GuildMasterCardPlaceholder::MoveCardToLayer(int layer) { sprite->sortingOrder = layer; }

void GuildMasterCardPlaceholder::SetVisible(bool visible) {
  // Hidden by alpha alone, so the object stays active; 109 of 255 is about 43 percent.
  sprite->color = Color::Rgb(255, 255, 255, visible ? 109 : 0);
}

void GuildMasterCard::Setup(int startValue) {
  SetValue(startValue);
  cardIcon->SetSprite(TypeIcon(card->cardType));
  cardIcon->color = valueText->color =
      CardUIUtility::GetColorForCardIconByType(kWhite, card->cardClass, card->cardType, false);
  UpdateCardImage();
}

void GuildMasterCard::SetValue(int shown) {
  value = shown;
  valueText->SetText(std::to_string(shown));
}

void GuildMasterCard::SetHome(int index) {
  x = guild::kFirstHome.x + guild::kCardSpacing * static_cast<float>(index);
  y = guild::kFirstHome.y;
}

void GuildMasterCard::UpdateCardImage() {
  if (card->Is(CardType::Chest)) {
    cardBase->SetSprite(fmt::format("cardChestLight{}", chestType));
  } else {
    cardBase->SetSprite(FaceSprite(card->cardType, false));
  }
  // The portrait is built once; without the check on SWF another call would add a second one.
  if (card->Is(CardType::Magpie) && !SWF) {
    GameObject& portrait = gameObject().AddChild("portrait", {-155, 235, 0});
    SWF = BuildClip(portrait, PortraitName(guildMasterController->contractThiefID().value_or(0)));
  }
}

void GuildMasterCard::UpdateSWFLayer() {
  // Only a card with a portrait has a SWF to move. MoveCardToLayer leaves it where it was, so this
  // call has to come after that one.
  SetSortingOrder(SWF, layer() + 2);
  SWF->FindPart("_CARD_ANIMATION_clip")->Play("idle");
  Clip& pose = *SWF->FindPart("state_idle_clip");
  pose.Play("shadow");
  pose.RestartAll();
}

void GuildMasterCard::MoveCardToLayer(int layer) {
  cardShadow->sortingOrder = layer - 1;
  cardBase->sortingOrder = layer;
  cardNumberBg->sortingOrder = layer + 1;
  cardIcon->sortingOrder = valueText->sortingOrder = layer + 2;
  pack->sortingOrder = packLabel->sortingOrder = layer + 3;
  for (Sprite* shadow : chainShadowSprites) shadow->sortingOrder = layer + 4;
  for (Sprite* chain : chainSprites) chain->sortingOrder = layer + 5;
  lockTop->sortingOrder = layer + 6;
  lockBottom->sortingOrder = layer + 7;
  for (Sprite* key : keys) key->sortingOrder = layer + 8;
}

int GuildMasterCard::layer() const { return cardBase->sortingOrder; }

void GuildMasterCard::ToggleDrag(bool active) {
  const Ease ease = active ? Ease::OutBack : Ease::InSine;
  tween::Scale(this, active ? 1.05f : guild::kCardScale, 0.2f, ease);
  tween::MoveLocal(cardShadow, active ? Vec3{50, -50, 0} : Vec3{0, 0, 0}, 0.2f, ease);
}

void GuildMasterCard::Rest() {
  // Tweens still running from ToggleDrag would go on to overwrite the scale and the shadow's place
  // set below.
  tween::Kill(gameObject());
  tween::Kill(cardShadow->gameObject());
  gameObject().SetScale(guild::kCardScale);
  cardShadow->gameObject().localPosition = {0, 0, 0};
}

}  // namespace bw
