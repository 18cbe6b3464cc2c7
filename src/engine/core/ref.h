#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace bw {

// Names one Object for good: its slot may be reused, but never with the same generation.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  friend bool operator==(ObjectId, ObjectId) = default;

  static inline std::vector<std::uint32_t> generations;
};

// The base of all that a Ref can point to: game objects and components.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  // Counts the trips into and out of a pool. Work that was started in an earlier term is over.
  std::uint32_t term() const { return term_; }

 protected:
  void EndTerm() { ++term_; }

 private:
  ObjectId id_;
  std::uint32_t term_ = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& ref);

// A pointer that reads as null once its object is destroyed; whatever is held across a frame is one of these.
// Following an empty Ref is a bug, but not a crash: it ends the running routine or callback and is reported.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), id_(object ? object->id() : ObjectId{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return id_.IsAlive() ? object_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id_.IsAlive()) ThrowEmptyRef(typeid(Ref));
    return object_;
  }

 private:
  T* object_ = nullptr;
  ObjectId id_;
};

// Holds while its owner is neither destroyed nor sent back to its pool. Routines, tweens and callbacks carry one.
class Lifetime {
 public:
  Lifetime() = default;
  explicit Lifetime(const Object& owner) : owner_(owner), term_(owner.term()) {}

  bool Holds() const { return owner() && owner()->term() == term_; }
  const Object* owner() const { return owner_.get(); }

 private:
  Ref<const Object> owner_;
  std::uint32_t term_ = 0;
};

}  // namespace bw
