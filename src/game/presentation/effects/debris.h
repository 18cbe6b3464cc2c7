#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Body;
class Sprite;

// A gem or a shard that bursts out, bounces a few times on a ground line of its own and fades away. Place it and set
// its order in the frame in which it is made.
class Debris : public Component {
 public:
  bool isGem = true;
  // Made and destroyed instead of pooled, and left lying for longer.
  bool isResultDiamond = false;
  Ref<Sprite> sprite, shadow;
  // Carries the shadow.
  Ref<GameObject> shadowTransform;
  Ref<Body> body;
  // The local y of the ground line.
  float bounceHeight = 0;
  // Bounces so far.
  int canBounce = 0;
  // Set while the piece fades.
  bool canMoveTowards = false;

  // The shadow lies one below.
  void SetOrder(int order);
  // Draws a fading piece toward the thief's gold.
  Routine CoMoveToWardsPlayer();

 private:
  void Start() override;
  void OnSpawned() override { Setup(); }

  void Setup();
  Routine CheckBounce();
  void Launch(bool toLeft);
  void Bounce(Vec2 impulse);
  void CastShadow(float height);
  void ScaleShadow(float distanceFromGround);
  Routine CoRemove();
};

void BuildGem(GameObject& root);
void BuildShard(GameObject& root);
void BuildResultGem(GameObject& root);

}  // namespace bw
