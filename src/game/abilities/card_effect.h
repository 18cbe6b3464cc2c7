#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Pool;

// The short clip that plays over the target of an equipment card. Each kind adds its own parts when it is created.
class CardEffect : public Component {
 public:
  // Plays once at that sort order, and returns to the pool.
  Routine CoDisplay(int order);

 private:
  virtual Routine CoPlay() = 0;
};

// Adds the eleven clips under the names that the abilities' rules give them.
void AddCardEffectTemplates(Pool& pool);

}  // namespace bw
