/*
 * Lends out objects built from templates and takes them back for reuse. Make builds one and puts a
 * Ticket on it, Spawn hands out the front of the idle list or a new one, and Despawn follows the
 * ticket home, where TakeBack adds the object at the back. The ticket's isOut flag decides whether
 * a return counts. Terms end both on return and on reuse, so no routine carries over from one use
 * to the next.
 */
#include "engine/core/pool.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace bw {
namespace {

// Oldest first, which is why Named searches from the back. Destroyed pools read as null and are
// swept out when the next one is made.
std::vector<Ref<Pool>> pools;

}  // namespace

// Rides on every pooled object: where it belongs, and how its template placed it.
class Pool::Ticket : public Component {
 public:
  Ref<Pool> pool;
  // Stays valid while the pool lives, because a std::map does not move its entries when others are
  // added.
  Stock* stock = nullptr;
  bool isOut = false;
  Vec3 position{};
  float rotation = 0;
  Vec2 scale{};
};

Pool::Pool(std::string name) : name_(std::move(name)) {
  std::erase(pools, nullptr);
  pools.emplace_back(this);
}

Ref<Pool> Pool::Named(std::string_view name) {
  for (auto pool = pools.rbegin(); pool != pools.rend(); ++pool) {
    if (*pool && (*pool)->name_ == name && !(*pool)->gameObject().isDoomed()) return *pool;
  }
  return nullptr;
}

void Pool::AddTemplate(std::string templateName, Template build, int preload) {
  const auto [entry, isNew] = stocks_.try_emplace(std::move(templateName), Stock{std::move(build), {}});
  if (!isNew) return;
  for (int i = 0; i < preload; ++i) {
    GameObject& object = Make(entry->first, entry->second);
    object.SetActive(false);
    entry->second.idle.emplace_back(object);
  }
}

GameObject& Pool::Spawn(std::string_view templateName, Node parent) {
  const auto entry = stocks_.find(templateName);
  if (entry == stocks_.end()) throw std::logic_error("missing template: " + std::string(templateName));
  auto& idle = entry->second.idle;
  // Idle objects can be destroyed from elsewhere; a doomed one still reads as alive but would
  // vanish at the frame's end.
  std::erase_if(idle, [](GameObject* object) { return !object || object->isDoomed(); });

  // The one that has rested longest, so that a returned object stays readable for as long as it can.
  GameObject& object = idle.empty() ? Make(entry->first, entry->second) : *idle.front();
  if (!idle.empty() && idle.front() == &object) {
    idle.erase(idle.begin());
    // Ends whatever was started on the object while it rested.
    object.EndTermOfAll();
  }

  Ticket& ticket = *object.Get<Ticket>();
  ticket.isOut = true;
  // Placed before SetActive, so that enabling hooks see the new place. This form of SetParent
  // keeps local rotation and scale, so both are put back by hand.
  object.SetParent(parent.object ? parent : Node(*this), ticket.position);
  object.localRotation = ticket.rotation;
  object.localScale = ticket.scale;
  object.SetActive(true);
  for (Component* component : object.GetInChildren<Component>(true)) Guarded([&] { component->OnSpawned(); });
  return object;
}

void Pool::OnDestroy() {
  // Covers objects that are out under other parents too; those already gone read as null and are
  // passed over.
  for (const Ref<GameObject>& object : made_) Destroy(object);
}

GameObject& Pool::Make(const std::string& templateName, Stock& stock) {
  GameObject& object = Instantiate(
      [&](GameObject& root) {
        root.name = templateName;
        stock.build(root);
      },
      *this);
  // Added after Instantiate has woken the components, so IsSpawned is still false in their Awake.
  Ticket& ticket = object.Add<Ticket>();
  ticket.pool = this;
  ticket.stock = &stock;
  ticket.position = object.localPosition;
  ticket.rotation = object.localRotation;
  ticket.scale = object.localScale;
  std::erase(made_, nullptr);
  made_.emplace_back(object);
  return object;
}

void Pool::TakeBack(GameObject& object, Ticket& ticket) {
  // Cleared first, so that a hook that despawns the same object again does nothing, and so that
  // the loop over guests passes over this object's own ticket.
  ticket.isOut = false;
  NotifyDespawned(object);
  // Guests go home before the switch and the move below, else they would be carried off to rest
  // under this pool.
  for (Ticket* guest : object.GetInChildren<Ticket>(true)) Despawn(guest);
  object.SetActive(false);
  object.SetParent(*this);
  object.EndTermOfAll();
  ticket.stock->idle.emplace_back(object);
}

// Leaves out pooled objects further down: they hear of it when they go home themselves.
void Pool::NotifyDespawned(GameObject& object) {
  // A copy, since a hook may add or take off components.
  std::vector<Component*> components;
  for (const auto& component : object.components()) components.push_back(component.get());
  for (Component* component : components) Guarded([&] { component->OnDespawned(); });
  for (GameObject* child : std::vector(object.children())) {
    if (!child->Get<Ticket>()) NotifyDespawned(*child);
  }
}

void Despawn(Node node) {
  if (!IsSpawned(node)) return;
  Pool::Ticket& ticket = *node.object->Get<Pool::Ticket>();
  ticket.pool->TakeBack(*node.object, ticket);
}

bool IsSpawned(Node node) {
  const Pool::Ticket* ticket = node.object ? node.object->Get<Pool::Ticket>() : nullptr;
  return ticket && ticket->isOut && ticket->pool;
}

}  // namespace bw
