#pragma once

#include <functional>
#include <memory>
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
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
  }
  void Disconnect(const Object& owner) {
    std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& listener) {
      if (listener->owner != &owner) return false;
      listener->isConnected = false;  // An emit under way may still hold it.
      return true;
    });
  }

  void Emit(Args... args) {
    std::erase_if(listeners_, [](const std::shared_ptr<Listener>& listener) { return !listener->owner; });
    // A copy, since a listener may connect or disconnect; one disconnected meanwhile hears no more.
    for (const std::shared_ptr<Listener>& listener : std::vector(listeners_)) {
      if (listener->isConnected) Guarded([&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<const Object> owner;
    std::function<void(Args...)> call;
    bool isConnected = true;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace bw
