#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace bw {

// An event whose listeners drop out when their owner is destroyed.
template <class... Args>
class Signal {
 public:
  void Connect(const Object& owner, std::function<void(Args...)> call) {
    listeners_.push_back({owner, std::move(call)});
  }
  void Disconnect(const Object& owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &owner; });
  }

  void Emit(Args... args) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    // A copy, since a listener may connect or disconnect.
    for (const Listener& listener : std::vector(listeners_)) Guarded([&] { listener.call(args...); });
  }

 private:
  struct Listener {
    Ref<const Object> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace bw
