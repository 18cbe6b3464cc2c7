#pragma once

#include "engine/graphics/body.h"

namespace bw {

// Pulls the Body on its object down.
class AddFakeGravity : public Component {
 public:
  Vec2 force{0, -9250};

 private:
  void Update() override { Get<Body>()->AddForce(force); }
};

}  // namespace bw
