#pragma once

#include "engine/core/game_object.h"

namespace bw {

class ParticleSystem;
class SortingLayerExposed;
class Sprite;
class Text;

// The card-sized view of one piece of loot: an insignia or a stolen good.
class DropItemController : public Component {
 public:
  Ref<Sprite> card, itemSprite, insigniaSprite, icon, numberBg;
  // The cover over a stolen good that has not been found yet. Hidden to begin with.
  Ref<Sprite> packSprite;
  // `stolenGoodsText` is a free caption in the place of `descText`. Empty to begin with.
  Ref<Text> text, descText, stolenGoodsText;
  Ref<ParticleSystem> sparkPart;
  Ref<SortingLayerExposed> sparkSortingOrder;
  bool isInsignia = false;

  void ShowInsignia(int type);
  void ShowStolenGood(int value);

  // Takes the sort orders from `layer` to `layer` + 5.
  void MoveToLayer(int layer);
  // All but the cover and the free caption.
  void Fade(float alpha, float time);

 private:
  void SetKind(bool insignia);
};

inline constexpr char kDropItemTemplate[] = "DropItem";
void BuildDropItem(GameObject& root);

}  // namespace bw
