#pragma once

#include <cstddef>
#include <functional>

namespace bw::bake {

// Calls `work` for 0 to count - 1 on every core. All calls are made even if some throw; their messages are then
// thrown together, one to a line.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bw::bake
