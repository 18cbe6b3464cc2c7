#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace bw {

// A named stock of reusable objects, made from templates on demand. Idle objects rest, inactive, under the pool's own
// object. Destroying the pool destroys every object that it made.
class Pool : public Component {
 public:
  explicit Pool(std::string name);

  // The newest pool of that name that is not being destroyed; empty when there is none.
  static Ref<Pool> Named(std::string_view name);

  // Adding a name again changes nothing. `preload` objects are made ahead of time.
  void AddTemplate(std::string templateName, Template build, int preload = 0);

  // Hands out an active object with its template's local position, rotation and scale, under `parent` (empty: under
  // the pool), and then calls OnSpawned on all its components.
  GameObject& Spawn(std::string_view templateName, Node parent = {});
  template <class T>
  T& Spawn(std::string_view templateName, Node parent = {}) {
    return *Ref<T>(Spawn(templateName, parent).Get<T>());
  }

 private:
  friend void Despawn(Node node);
  friend bool IsSpawned(Node node);
  class Ticket;

  struct Stock {
    Template build;
    std::vector<Ref<GameObject>> idle;
  };

  void OnDestroy() override;
  GameObject& Make(const std::string& templateName, Stock& stock);
  void TakeBack(GameObject& object, Ticket& ticket);
  static void NotifyDespawned(GameObject& object);

  std::string name_;
  std::map<std::string, Stock, std::less<>> stocks_;
  std::vector<Ref<GameObject>> made_;
};

// Returns an object to the pool that it came from: calls OnDespawned, sends pooled objects that still hang below it
// home too, and ends its routines and tweens. It stays readable until it is reused. Harmless when it is not out.
void Despawn(Node node);
bool IsSpawned(Node node);

}  // namespace bw
