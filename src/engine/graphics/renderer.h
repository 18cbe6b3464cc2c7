#pragma once

#include "engine/core/ease.h"
#include "engine/core/game_object.h"

namespace bw {

class DrawList;

// The base of all that is drawn. Lower sort orders are drawn first; equal ones far to near, then in tree order.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  // Multiplies the picture.
  Color color;

  // Adds what this shows to the frame; `toWorld` is its object's transform.
  virtual void Draw(DrawList& list, const Affine& toWorld) = 0;
};

// Sets the sort order of every renderer on and below an object, active or not.
void SetSortingOrder(Node node, int order);
// Moves them all by the same amount.
void ShiftSortingOrder(Node node, int by);

namespace tween {

// Both belong to the renderer, not to its object: tween::Kill(renderer) stops them.
void Fade(Ref<Renderer> renderer, float alpha, float seconds, Ease ease);
void Tint(Ref<Renderer> renderer, Color color, float seconds, Ease ease);

}  // namespace tween
}  // namespace bw
