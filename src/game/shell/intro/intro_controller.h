#pragma once

#include <vector>

#include "engine/input/gesture_listener.h"

namespace bw {

class Sprite;
class Text;

// Plays the title: the layers of the town drift into place for twenty seconds, or for three after the first touch.
class IntroController : public GestureListener {
 public:
  Ref<GameObject> foreGround, skyline, house, floor, dust1, dust1_2, dust2, moon, star, rail1, rail2;
  Ref<Sprite> zinkenglow;
  Ref<GameObject> logo, floorBottom;
  // Tells a newcomer that a touch goes on.
  Ref<Text> prompt;
  bool skip = false;

  // One layer's way. The layers set off in three waves.
  struct Drift {
    int wave;
    Ref<GameObject> layer;
    Vec2 to;
    float seconds;
  };
  // From where the layers stand now.
  std::vector<Drift> Drifts() const;

 private:
  void Start() override;
  void OnFingerDown(const Gesture& gesture) override;

  Routine CoZinkenGlow();
  Routine CoIntroAnim();
  Routine CoLoad();
  Routine CoSkip();
  Routine CoPrompt();
  Routine CoSwitchScene();
  void StartWave(int wave);
  void GrowNearLayers(float seconds);

  RoutineHandle animation_, timer_, prompting_;
};

void BuildIntroScene(GameObject& root);

}  // namespace bw
