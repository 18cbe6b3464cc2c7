/*
 * Keeps the tree of game objects: who owns whom, where each one stands and whether it is active
 * through all its ancestors. AddChild and both forms of SetParent go through MoveUnder, which ends
 * in RefreshActive, so the cached active flag follows moves as well as SetActive. World positions
 * are not cached but worked out up the parent chain on request. Adopting, retiring and destroying
 * are handed on to the current World.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace bw {

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().scheduler().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() { World::Current().scheduler().StopAll(*this); }

GameObject::~GameObject() {
  // Does not touch the parent's list, so whoever deletes an object below another must take it out
  // of there first.
  for (GameObject* child : children_) delete child;
}

void GameObject::SetPosition(Vec3 world) { localPosition = parent_ ? parent_->ToWorld().Undo(world) : world; }

Affine GameObject::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }

// The scene's root is itself an object without a parent. Whatever hangs directly below it counts
// as top level and gets null.
GameObject* GameObject::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

GameObject& GameObject::AddChild(std::string childName, Vec3 at) {
  auto* child = new GameObject;
  child->name = std::move(childName);
  child->localPosition = at;
  child->MoveUnder(this);
  return *child;
}

void GameObject::SetParent(Node parent) {
  // Turns and scales are carried level by level, which keeps them exact and their signs intact.
  const auto carry = [this](int direction) {
    // Adds up the turns above on the way out and takes off the new ones on the way in: 30 degrees
    // under a parent at 90 become 120, then 100 under a parent at 20. A flattened level is skipped
    // both ways, as dividing by its scale would not be finite.
    for (const GameObject* above = parent_; above; above = above->parent_) {
      localRotation += direction * above->localRotation;
      if (above->localScale.x == 0 || above->localScale.y == 0) continue;
      localScale = direction > 0 ? localScale * above->localScale : localScale / above->localScale;
    }
  };
  // Must be read before the move, since it depends on the old parents; SetPosition then needs the
  // new ones.
  const Vec3 world = position();
  carry(1);
  MoveUnder(parent.object);
  carry(-1);
  SetPosition(world);
}

void GameObject::SetParent(Node parent, Vec3 at) {
  MoveUnder(parent.object);
  localPosition = at;
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

GameObject* GameObject::FindChild(std::string_view childName) {
  if (name == childName) return this;
  for (GameObject* child : children_) {
    if (GameObject* found = child->FindChild(childName)) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

// Does not ask whether the starting object is active. For those below, activeSelf_ is enough,
// because the walk reaches a child only through parents that it has let pass.
void GameObject::Visit(bool includeInactive, const std::function<void(GameObject&)>& visit) {
  visit(*this);
  for (GameObject* child : children_) {
    if (includeInactive || child->activeSelf_) child->Visit(includeInactive, visit);
  }
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Has to be set before Adopt, as a hook that runs from there may ask for gameObject().
  attached.gameObject_ = this;
  World::Current().Adopt(attached);
  return attached;
}

void GameObject::Detach(Component& component) {
  // The component must be on this object, since the place found is used unchecked. It leaves the
  // list before Retire, so Get no longer finds it from then on.
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  std::unique_ptr<Component> detached = std::move(*place);
  components_.erase(place);
  World::Current().Retire(std::move(detached));
}

void GameObject::MoveUnder(GameObject* parent) {
  if (!parent) parent = &World::Current().root();
  // A move below itself would cut a loop out of the tree, so it is silently refused and the old
  // parent stays.
  if (parent == parent_ || parent->IsUnder(*this)) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  parent->children_.push_back(this);
  RefreshActive();
}

void GameObject::RefreshActive() {
  const bool active = activeSelf_ && parent_->activeInHierarchy_;
  // Also ends the walk down: when this flag does not change, nothing changes for the objects
  // below. The parent is read above, so an active object needs one.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Over copies, since the hooks may add, take off and move away. Whatever comes or goes meanwhile has already been
  // brought in line by its own move, and a component taken off stays readable until the frame's end.
  std::vector<Component*> components;
  for (const auto& component : components_) components.push_back(component.get());
  for (Component* component : components) World::SyncEnabled(*component);
  for (GameObject* child : std::vector(children_)) child->RefreshActive();
}

void GameObject::EndTermOfAll() {
  Visit(true, [](GameObject& object) {
    object.EndTerm();
    for (const auto& component : object.components_) component->EndTerm();
  });
}

GameObject& Instantiate(const Template& build, Node parent) {
  return World::Current().Instantiate(build, parent.object);
}

void Destroy(Node node) {
  if (node.object) World::Current().Doom(*node.object);
}

void DontDestroyOnLoad(Node node) {
  if (node.object) World::Current().KeepAcrossScenes(*node.object);
}

GameObject* FindObject(std::string_view name) {
  GameObject* found = nullptr;
  World::Current().root().Visit(false, [&](GameObject& object) {
    // Visit cannot be stopped early, so the first match is kept and the rest of the walk passes
    // idly.
    if (!found && object.name == name) found = &object;
  });
  return found;
}

std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  World::Current().root().Visit(false, [&](GameObject& object) {
    if (object.tag == tag) found.push_back(&object);
  });
  return found;
}

}  // namespace bw
