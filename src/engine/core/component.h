#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace bw {

class GameObject;

// One behaviour of a game object. The engine calls the hooks below; a constructor only stores its arguments.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }

  // A sibling on the same object, or null.
  template <class T>
  T* Get() const;

  // Runs the routine up to its first wait. It belongs to the component whose member it is, wherever it is started
  // from; any other routine belongs to this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // When it is created: after the scene or template that holds it is fully built, else at once.
  virtual void Awake() {}
  // At its first frame on an active object. Runs once, also for an object that a pool hands out many times.
  virtual void Start() {}
  // Once per frame while its object is active: before the routines, and after them.
  virtual void Update() { hasUpdate_ = false; }
  virtual void LateUpdate() { hasLateUpdate_ = false; }
  // After Awake on an active object, and whenever the object or one above it is switched.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // When a pool hands out or takes back its object or one above it.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  // At the end of the frame in which it was destroyed; its object and siblings are still readable.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Pool;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool isAwake_ = false;
  bool isEnabled_ = false;
  // Its Start waits for its object to become active.
  bool isDormant_ = false;
  // The empty default hooks clear these, so only components that use them cost anything per frame.
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
};

}  // namespace bw
