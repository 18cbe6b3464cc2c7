/*
 * Sets or shifts the sort order of a whole object tree, and runs the colour tweens of single
 * renderers. Fade and Tint share Blend, which writes straight into the renderer's colour.
 */
#include "engine/graphics/renderer.h"

#include <optional>

#include "engine/core/tween.h"

namespace bw {

void SetSortingOrder(Node node, int order) {
  if (!node.object) return;
  for (Renderer* renderer : node.object->GetInChildren<Renderer>(true)) renderer->sortingOrder = order;
}

void ShiftSortingOrder(Node node, int by) {
  if (!node.object) return;
  for (Renderer* renderer : node.object->GetInChildren<Renderer>(true)) renderer->sortingOrder += by;
}

namespace {

template <class Value>
void Blend(const Renderer& renderer, Value& value, Value to, float seconds, Ease ease) {
  // The start value is read at the first step, not at the call, so changes made in between count.
  // From 1 to 0, a `t` of 0.25 gives 0.75.
  tween::Run(renderer, seconds, ease, [&value, to, from = std::optional<Value>()](float t) mutable {
    if (!from) from = value;
    value = Lerp(*from, to, t);
  });
}

}  // namespace

void tween::Fade(Ref<Renderer> renderer, float alpha, float seconds, Ease ease) {
  if (renderer) Blend(*renderer, renderer->color.a, alpha, seconds, ease);
}

void tween::Tint(Ref<Renderer> renderer, Color color, float seconds, Ease ease) {
  if (renderer) Blend(*renderer, renderer->color, color, seconds, ease);
}

}  // namespace bw
