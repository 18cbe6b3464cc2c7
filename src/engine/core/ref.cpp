/*
 * Gives each Object an id of slot and generation, and ends old ids by raising the generation when
 * the object dies.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace bw {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(ObjectId::generations.size()));
    // Starts at 1, since generation 0 marks an empty id.
    ObjectId::generations.push_back(1);
  }
  id_ = {freeSlots.back(), ObjectId::generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Object::~Object() {
  // Runs after the derived destructors, so a Ref to the object still reads as alive inside those.
  ++ObjectId::generations[id_.slot];
  freeSlots.push_back(id_.slot);
}

void ThrowEmptyRef(const std::type_info& ref) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(ref.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  throw std::logic_error(std::string("followed an empty ") + (name ? name.get() : ref.name()));
}

}  // namespace bw
