/*
 * Turns a tree of objects into batches of quads. Gather walks the tree and notes each visible
 * renderer with its transform and clip; Collect sorts these entries and lets them draw. Their Draw
 * calls come back through Add, which drops what cannot be seen and groups the rest into batches.
 * The clip of the entry being drawn travels in clip_, not as an argument.
 */
#include "engine/graphics/draw_list.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/puppet.h"
#include "engine/graphics/renderer.h"

namespace bw {
namespace {

std::array<Vec2, 4> Corners(const Rect& area, const Affine& toWorld) {
  const auto at = [&toWorld](float x, float y) { return Vec2(toWorld.origin) + toWorld.xAxis * x + toWorld.yAxis * y; };
  return {at(area.min.x, area.min.y), at(area.max.x, area.min.y), at(area.max.x, area.max.y),
          at(area.min.x, area.max.y)};
}

// What the list makes of a component of this type. dynamic_cast would walk the class tree for each of the thousands of
// components in every frame; a type's answer never changes.
template <class T>
T* As(Component& component) {
  // Each T has its own map, keyed by the component's dynamic type.
  static std::unordered_map<const std::type_info*, bool> isOfType;
  const auto [entry, isNew] = isOfType.try_emplace(&typeid(component));
  if (isNew) entry->second = dynamic_cast<T*>(&component) != nullptr;
  return entry->second ? static_cast<T*>(&component) : nullptr;
}

template <class T>
T* Find(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (T* found = As<T>(*component)) return found;
  }
  return nullptr;
}

}  // namespace

DrawList::Paint DrawList::Paint::For(const Picture* picture, const Affine& toWorld, bool additive) {
  const bool isTurned = toWorld.xAxis.y != 0 || toWorld.yAxis.x != 0;
  // Under uneven scaling the larger axis counts: lengths 2 and 3 give 3. Only a turned or skewed
  // picture gets soft edges; upright ones stay sharp so that neighbours meet without a seam.
  return {picture, std::max(Length(toWorld.xAxis), Length(toWorld.yAxis)), additive, glm::bvec2(isTurned)};
}

void DrawList::Collect() { Collect(World::Current().root(), {}, Rect::Around({0, 0}, MainCamera().VisibleSize())); }

void DrawList::Collect(const GameObject& object) {
  constexpr float kFar = std::numeric_limits<float>::max();
  const GameObject* parent = object.parent();
  // Gather applies the object's own ToParent, so it must start from the parent's transform. The
  // huge clip keeps quads off screen in the list, though masks still narrow it.
  Collect(object, parent ? parent->ToWorld() : Affine{}, {{-kFar, -kFar}, {kFar, kFar}});
}

void DrawList::Collect(const GameObject& object, const Affine& parentToWorld, const Rect& clip) {
  view_ = Rect::Around({0, 0}, MainCamera().VisibleSize());
  scene_ = World::Current().activeScene();
  batches_.clear();
  quads_.clear();
  outOfSight_.clear();
  madeAhead_.clear();
  entries_.clear();
  Gather(object, parentToWorld, clip);
  // Within one sortingOrder a larger z is drawn first: z 5 before z 1, as -5 < -1. The sort must
  // be stable, so that equals keep the order of the tree, parents before children.
  std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
    return std::pair(entry.renderer->sortingOrder, -entry.toWorld.origin.z);
  });
  for (const Entry& entry : entries_) {
    clip_ = entry.clip;
    Guarded([&] { entry.renderer->Draw(*this, entry.toWorld); });
  }
}

void DrawList::Gather(const GameObject& object, const Affine& parentToWorld, Rect clip) {
  if (!object.activeSelf()) return;
  // Posing comes before the transform and the children are read, so that what it changes shows in
  // this frame.
  if (Puppet* puppet = Find<Puppet>(object)) puppet->Pose();
  const Affine toWorld = parentToWorld * object.ToParent();
  if (const Mask* mask = Find<Mask>(object); mask && mask->enabled) {
    // `clip` is a copy, so a mask narrows its own object and those below it, but not its siblings.
    // A turned mask clips to the upright rectangle around it.
    clip = clip.Intersect(BoundsOf(Corners(Rect::Around(mask->center, mask->size), toWorld)));
  }
  for (const auto& component : object.components()) {
    auto* renderer = As<Renderer>(*component);
    if (renderer && renderer->color.a > 0) entries_.push_back({renderer, toWorld, clip});
  }
  for (const GameObject* child : object.children()) Gather(*child, toWorld, clip);
}

void DrawList::Add(const Paint& paint, const Quad& quad) {
  if (quad.color.a <= 0) return;
  if (BoundsOf(quad.corners).Intersect(clip_).IsEmpty()) {
    // Only repeats in a row are skipped, so a paint can still appear here more than once.
    if (paint.picture && (outOfSight_.empty() || outOfSight_.back() != paint)) outOfSight_.push_back(paint);
    return;
  }
  // Batches hold no index, only a count, so both lists must grow together: paints A, A, B give
  // counts 2 and 1.
  if (batches_.empty() || batches_.back().paint != paint || batches_.back().clip != clip_) {
    batches_.push_back({paint, paint.picture ? paint.picture->shared_from_this() : nullptr, clip_});
  }
  ++batches_.back().count;
  quads_.push_back(quad);
}

void DrawList::Add(const Paint& paint, const Rect& area, const Rect& uv, const Affine& toWorld, Color color) {
  if (!area.IsEmpty()) Add(paint, {Corners(area, toWorld), uv, color});
}

void DrawList::Add(const Picture& picture, const Affine& toWorld, Color color, bool additive) {
  Add(Paint::For(&picture, toWorld, additive), picture.bounds, kWhole, toWorld, color);
}

}  // namespace bw
