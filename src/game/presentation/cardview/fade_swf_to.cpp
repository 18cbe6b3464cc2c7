/*
 * Fades a clip through alphas 1, 0.8 and so on to 0, one per frame, tolerating a missing clip.
 */
#include "game/presentation/cardview/fade_swf_to.h"

#include "engine/graphics/clip.h"

namespace bw {

Routine FadeSWFTo::CoFadeTo() {
  constexpr int kSteps = 5;
  for (int step = kSteps; step >= 0; --step) {
    co_await EndOfFrame{};
    if (clip) clip->SetColor(kWhite.WithA(static_cast<float>(step) / kSteps));
  }
}

}  // namespace bw
