#pragma once

#include <array>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/game_object.h"
#include "game/presentation/cardview/icard_ui.h"

namespace bw {

class Card;
class CardAnimationController;
class Clip;
class Renderer;
class SlicedSprite;
class Sprite;

// What the views of a board card and of the thief have in common: face, shadow, frame, animated art, the glows of
// neighbouring lights, and the way a card leaves the table.
class CardView : public Component, public ICardUI {
 public:
  enum class LightDirections { top, bottom, left, right };

  Ref<Card> card;
  // All that is drawn hangs below this. Lifts and hops move it, so they never leave the card itself off its cell.
  Ref<GameObject> body;
  Ref<Sprite> cardBase, cardShadow;
  Ref<SlicedSprite> cardHighlight;
  // Both are indexed by LightDirections.
  std::array<Ref<Sprite>, 4> lightSprites, lightBorderSprites;
  Ref<Clip> SWF;
  Ref<CardAnimationController> cardAnimationController;

  // Makes the card invisible at once.
  virtual void HideCard() = 0;
  // The picked-up look.
  virtual void ToggleDrag(bool active) = 0;
  void ResetHighlight() override;
  // Raises that overlap add up.
  void Raise(float height, float time, Ease ease);
  // Lifts, tilts and fades the card, and returns it to its pool.
  Routine CoRemoveCard(float time);

  void DisplayCardLight(LightDirections position, bool active);
  void SwitchOffCardLights();
  // Fades the glows but lets their flickers run.
  void DisableCardLights();

 protected:
  using Parts = std::vector<Renderer*>;

  explicit CardView(Ease removalEase) : removalEase_(removalEase) {}

  static void SetAlpha(const Parts& parts, float alpha);
  static void Fade(const Parts& parts, float alpha, float time, Ease ease);
  static void SetOrder(const Parts& parts, int order);

  void OnSpawned() override;
  void OnDespawned() override;

  Parts Lights() const;
  void Lift(bool active, float time, Ease ease);
  // Sinks to the lowest band once the card has been set down.
  Routine CoSettle(float time);
  void LayerSharedParts(int layer);
  void SetArtAlpha(float alpha);
  void FadeArtOut();
  void PickUp(Ease shadowEase);
  // Where a preview frame starts its fade: half lit when it was already showing.
  void PrimeHighlight();

 private:
  Ease removalEase_;
  bool isLifted_ = false;
};

}  // namespace bw
