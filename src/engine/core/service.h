#pragma once

#include <cassert>

namespace bw {

// The base of the engine's one-of-a-kind services. The App (or a test) owns the object; while it lives, it is the
// one that Current() answers.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Current() {
    assert(current_);
    return static_cast<T&>(*current_);
  }
  static bool Exists() { return current_ != nullptr; }

 protected:
  Service() : previous_(current_) { current_ = this; }
  ~Service() { current_ = previous_; }

 private:
  static inline Service* current_ = nullptr;
  Service* previous_;
};

}  // namespace bw
