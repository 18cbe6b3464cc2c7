/*
 * Starts pooled particle effects and sets the timer that returns them.
 */
#include "game/presentation/effects/particle_controllers.h"

#include "engine/graphics/particle_system.h"
#include "game/presentation/effects/timers.h"

namespace bw {

void TrapParticleController::Display(int layer) {
  for (ParticleSystem* system : sys) {
    // A reused system may still hold particles from its last showing.
    system->Clear();
    system->Play();
    system->sortingOrder = system->gameObject().name == frontName_ ? layer + 5 : layer;
  }
  StartRoutine(CoReturnToPool(this, kEffectTime));
}

void treasureParticleController::Play(float amount) {
  // The cast drops the fraction: 7.9 gives 7 particles, 0.5 gives none.
  part->settings.bursts = {{0, static_cast<int>(amount)}};
  part->Play();
  StartRoutine(CoReturnToPool(this, kEffectTime));
}

}  // namespace bw
