#pragma once

#include <string>

#include "game/presentation/cardview/card_view.h"

namespace bw {

class Text;

// The view of the thief: portrait, gold and stealth, and the thief's own effects.
class CardPlayerUI : public CardView {
 public:
  CardPlayerUI() : CardView(Ease::InOutSine) {}

  Ref<Sprite> goldIcon, stealthIcon;
  Ref<SlicedSprite> goldBg, stealthBg;
  Ref<Text> playerGoldText, playerStealthText;
  // Whether the next fade of the card also fades the portrait out.
  bool fadeOutSwf = true;

  void MoveCardToLayer(int layer) override;
  void UpdateCardVisuals() override;
  void Setup() override { UpdateCardVisuals(); }
  void FadeCardTo(float alpha, float time, bool lights) override;
  Routine CoToggleHighlight(bool active) override;
  void TogglePreviewHighlight(bool active, PreviewColor colorType) override;
  void HideCard() override;
  void ToggleDrag(bool active) override;

  // `currentGold` is what the previewed path would add.
  void UpdatePlayerUI(int currentGold);
  void ToggleStealthWarning(bool active);
  // Shows the frame while the path is long enough to be walked.
  void UpdatePlayerHighlightColor();
  // The trail of one step: "Left", "UpRight" and so on, or "Empty" for none.
  Routine CoMoveParticle(std::string dir);
  void DisplayHideEffect();

 private:
  void OnSpawned() override;

  void FadeHighlight(float alpha);
  Parts PlainParts() const;
};

}  // namespace bw
