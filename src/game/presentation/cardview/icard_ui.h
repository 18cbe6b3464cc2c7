#pragma once

#include "engine/core/routine.h"

namespace bw {

// The move preview's verdict on a path: safe, risky, or the thief's end.
enum class PreviewColor { Green, Yellow, Red };

// What the rules ask of any card's view, a board card's or the thief's.
class ICardUI {
 public:
  virtual ~ICardUI() = default;

  // Puts every part of the card on its sort order relative to the band `layer`.
  virtual void MoveCardToLayer(int layer) = 0;
  virtual void UpdateCardVisuals() = 0;
  // Composes the face once the card's rule state is set up.
  virtual void Setup() = 0;
  virtual void FadeCardTo(float alpha, float time, bool lights) = 0;
  // Lifts the card off the table, or sets it down.
  virtual Routine CoToggleHighlight(bool active) = 0;
  virtual void TogglePreviewHighlight(bool active, PreviewColor colorType) = 0;
  virtual void ResetHighlight() = 0;
};

}  // namespace bw
