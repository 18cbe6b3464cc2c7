#pragma once

namespace bw {

class Pool;

// Adds every particle effect, flourish and piece of debris that a heist spawns.
void AddEffectTemplates(Pool& pool);

}  // namespace bw
