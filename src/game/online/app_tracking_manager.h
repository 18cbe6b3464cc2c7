#pragma once

#include "engine/core/single_instance.h"

namespace bw {

// The game tracks nobody, so this removes itself as soon as it is created.
class AppTrackingManager : public Component, public SingleInstance<AppTrackingManager> {
  void Awake() override {
    if (RegisterForScene()) Destroy(this);
  }
};

}  // namespace bw
