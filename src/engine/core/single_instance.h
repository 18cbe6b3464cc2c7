#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Mixes a static `Instance` into a component: `class Store : public Component, public SingleInstance<Store>`.
// `Instance` reads as empty once the registered component is destroyed.
template <class T>
class SingleInstance {
 public:
  static inline Ref<T> Instance;

 protected:
  // Registers this component for as long as its scene lasts. A later duplicate destroys its own object instead, and
  // gets false.
  bool RegisterForScene() {
    T& self = static_cast<T&>(*this);
    if (Instance && Instance != &self) {
      Destroy(self);
      return false;
    }
    Instance = self;
    return true;
  }

  // The same, for a component that survives scene changes.
  bool RegisterForApp() {
    if (!RegisterForScene()) return false;
    DontDestroyOnLoad(Instance);
    return true;
  }
};

}  // namespace bw
