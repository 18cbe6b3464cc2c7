#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bw {

class GameObject;

// Names an object by itself or by any of its components, through a reference, a pointer or a Ref. May be empty.
struct Node {
  Node(std::nullptr_t = nullptr) {}
  Node(GameObject* target) : object(target) {}
  Node(GameObject& target) : object(&target) {}
  Node(const Component* component) : object(component ? &component->gameObject() : nullptr) {}
  Node(const Component& component) : object(&component.gameObject()) {}
  template <class T>
  Node(const Ref<T>& ref) : Node(ref.get()) {}

  GameObject* object = nullptr;
};

// A named place in the scene's tree that carries components. It is its own transform.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  std::string name;
  std::string tag;
  Vec3 localPosition{0, 0, 0};
  // Degrees, counter-clockwise.
  float localRotation = 0;
  Vec2 localScale{1, 1};

  Vec3 position() const { return ToWorld().origin; }
  void SetPosition(Vec3 world);
  void SetScale(float scale) { localScale = {scale, scale}; }
  Affine ToParent() const { return Affine::From(localPosition, localRotation, localScale); }
  Affine ToWorld() const;

  // Null for an object at the top of the scene.
  GameObject* parent() const;
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject& AddChild(std::string childName, Vec3 at = {0, 0, 0});
  // Moves under `parent` (empty: to the top of the scene), keeping the world position, rotation and scale.
  void SetParent(Node parent);
  // Moves under `parent` and stands at `at` there; the local rotation and scale stay.
  void SetParent(Node parent, Vec3 at);
  // Whether this is `ancestor` or lies below it.
  bool IsUnder(const GameObject& ancestor) const;
  // The first object of that name at or below this one, active or not.
  GameObject* FindChild(std::string_view childName);

  // An inactive object and all below it are not drawn, touched, found or updated. Their routines run on.
  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Whether it goes at the end of this frame.
  bool isDoomed() const { return isDoomed_; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // The first component that is a T (which may be an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // Takes the component off at once and ends its routines; it stays readable until the frame's end.
  template <class T>
  void Remove() {
    if (T* component = Get<T>()) Detach(*component);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Every T on this object and below, parents first; inactive objects only on request.
  template <class T>
  std::vector<T*> GetInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    Visit(includeInactive, [&found](GameObject& object) {
      for (const auto& component : object.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  // Calls `visit` for this object and all below, parents first. `visit` must not change the tree.
  void Visit(bool includeInactive, const std::function<void(GameObject&)>& visit);

 private:
  friend class Pool;
  friend class World;

  GameObject() = default;
  Component& Attach(std::unique_ptr<Component> component);
  void Detach(Component& component);
  void MoveUnder(GameObject* parent);
  void RefreshActive();
  void EndTermOfAll();

  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isDoomed_ = false;
  bool survivesScenes_ = false;
};

template <class T>
T* Component::Get() const {
  return gameObject_->Get<T>();
}

// A template is a function that fills an empty root object with components and children.
using Template = std::function<void(GameObject& root)>;

// Builds a new object under `parent` (empty: at the top of the scene) and then wakes its components.
GameObject& Instantiate(const Template& build, Node parent = {});
// The same, answering the component that the root is known by.
template <class T>
T& Instantiate(const Template& build, Node parent = {}) {
  return *Ref<T>(Instantiate(build, parent).Get<T>());
}

// Destroys the object (for a component: the object that it is on) and all below it at the frame's end.
void Destroy(Node node);
// Moves the object to the top of the scene and keeps it, with all below it, across scene changes.
void DontDestroyOnLoad(Node node);

// These look only at active objects.
GameObject* FindObject(std::string_view name);
std::vector<GameObject*> FindObjectsWithTag(std::string_view tag);

}  // namespace bw
