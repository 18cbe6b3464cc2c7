/*
 * Keeps the stored order and the renderers' order in step.
 */
#include "game/presentation/effects/sorting_layer_exposed.h"

#include "engine/graphics/renderer.h"

namespace bw {

void SortingLayerExposed::UpdateOrder(int layer) {
  order = layer;
  SetSortingOrder(this, layer);
}

}  // namespace bw
