#pragma once

#include "engine/input/gesture_listener.h"

// Small components that any scene or template may carry.
namespace bw {

// Keeps its object across scene changes, without a check for duplicates.
class DontDestroy : public Component {
 private:
  void Awake() override { DontDestroyOnLoad(this); }
};

// Marks what only a beta shows: its object goes at its first frame.
class RemoveObjectWithNoBetaActive : public Component {
 private:
  void Start() override { Destroy(this); }
};

// Runs a title notice, which the first touch leaves for the intro.
class BetaController : public GestureListener {
 public:
  bool skip = false;

 private:
  void Start() override;
  void OnFingerDown(const Gesture& gesture) override;
};

// Logs three seeded numbers for each of fifteen coming days, to compare the generator between devices.
class DebugController : public Component {
 private:
  void Start() override;
};

// The place for a device's own mute switch. No supported device has one.
class AudioControllerMuteSwitch : public Component {
 public:
  bool isMaster = false;

  void Toggle() {}
};

}  // namespace bw
