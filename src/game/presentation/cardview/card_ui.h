#pragma once

#include <string_view>

#include "game/heist/cards/card_type.h"
#include "game/presentation/cardview/card_view.h"

namespace bw {

class SortingLayerExposed;
class Text;

// The view of a board or equipment card: its face, value, icons and highlights.
class CardUI : public CardView {
 public:
  enum class StateIcons {
    illuminated,
    visible,
    buffedByDog,
    exstinct,
    turned,
    alarmTrap,
    lightTrap,
    noiseTrap,
    glove,
    blindingPowder,
    pickpocket,
  };

  CardUI() : CardView(Ease::OutSine) {}

  // The state icons now shown, left to right, in two parallel lists.
  std::vector<Ref<Sprite>> stateIconSprites;
  std::vector<StateIcons> stateIconList;
  Ref<GameObject> stateIconAnchor;
  Ref<Sprite> cardNumberBg, cardIcon, pathIcon, staticCardImage;
  Ref<Text> cardValueText, cardTypeText;
  Ref<SortingLayerExposed> shadowStepParticle, flameParticle;
  // Left, right, up, down.
  std::array<Ref<Sprite>, 4> lookingDirIcons;
  // The tilt that the card was dealt with, in degrees.
  float currentRotation = 0;

  // The face (card_ui_face.cpp).
  void Setup() override;
  void UpdateCardVisuals() override;
  void UpdateCardImage(bool illuminated);
  void UpdateStaticCardImage(bool illuminated);
  void ToggleStaticTrap(bool toActivated);
  void UpdateCardValue();
  void UpdateCardValueForPreview(int multiplier);
  std::string_view GetIconForCardType() const;
  void ToggleFreeSneakPickpocket(bool isFreeSneak);
  void ToggleCardUIForIlluminatingCard(bool illuminated);

  // Layers, fades and lifts (card_ui.cpp).
  void MoveCardToLayer(int layer) override;
  void HideCard() override;
  void FadeCardTo(float alpha, float time, bool lights) override;
  void FadeEquipmentCardTo(float alpha, float time);
  Routine CoToggleHighlight(bool active) override;
  void TogglePreviewHighlight(bool active, PreviewColor colorType) override;
  void ToggleDrag(bool active) override;
  // The mark of a card that the thief can slip past.
  void ShowShadowStep();
  void RemoveShadowStep();

  // Icons (card_ui_icons.cpp).
  void AddStateIcon(StateIcons newStateIcon);
  void RemoveStateIcon(StateIcons iconToRemove);
  void ToggleStateIcon(StateIcons icon, bool shown) { shown ? AddStateIcon(icon) : RemoveStateIcon(icon); }
  void RemoveAllStateIcons();
  void UpdateCardLookingUI();
  void SetFollowIcon();
  void UpdateCardLockpickUI();
  void UpdateChestLockpickUI();
  // Fades the mark of a card that raises the multiplier in or out.
  void TogglePathIcon(bool active);

 private:
  void OnSpawned() override;
  void OnDespawned() override;

  Routine CoDisplaySpark();
  void SetupDirectionIcons();
  void Recolor(CardClass tintClass, CardType tintType, bool illuminated);
  void LayOutStateIcons(CardClass pickpocketTint);
  void ShowLockSide(int side, bool shown);
  void ToggleFlame(bool burning);
  void RemoveFlame();
  Parts PlainParts() const;
  Parts Marks() const;
  Parts AllParts() const;

  RoutineHandle sparks_;
};

}  // namespace bw
