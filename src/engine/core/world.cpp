/*
 * Drives a frame and the life of its objects and components. BeginFrame advances the clock, swaps
 * in a requested scene and runs the Starts; FinishFrame runs the updates, tweens and routines and
 * ends with Bury. A new component passes from Adopt through Wake to the unstarted list, and joins
 * the update lists only after its Start. Destruction is put off: Doom and Retire merely record
 * what is to go, and Bury says the farewells and then frees it, so pointers stay good during a
 * frame's hooks.
 */
#include "engine/core/world.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"

namespace bw {
namespace {

// Whether it goes at the frame's end, by itself or with an object above it.
bool IsGoing(const GameObject& object) {
  // Doom marks just the object it is given, so a child learns of it only by looking upwards.
  for (const GameObject* above = &object; above; above = above->parent()) {
    if (above->isDoomed()) return true;
  }
  return false;
}

}  // namespace

World::World() : root_(new GameObject) {}

World::~World() {
  // Hooks may create objects while others go.
  while (!root_->children_.empty()) {
    for (GameObject* object : root_->children_) Doom(*object);
    Bury();
  }
}

void World::BeginFrame(double seconds) {
  now_ += seconds;
  deltaTime_ = static_cast<float>(seconds);
  scheduler_.BeginFrame();
  LoadRequestedScene();
  RunStarts();
}

void World::FinishFrame() {
  RunHook(updating_, &Component::Update, &Component::hasUpdate_);
  // Tweens step after Update, so where both write a value in one frame the tween's stays.
  tweener_.Step(now_);
  scheduler_.Run(RoutineTask::Phase::Frame, now_);
  // Again, so that nothing is drawn before its first frame has set it up.
  RunStarts();
  RunHook(lateUpdating_, &Component::LateUpdate, &Component::hasLateUpdate_);
  scheduler_.Run(RoutineTask::Phase::EndOfFrame, now_);
  Bury();
}

GameObject& World::Instantiate(const Template& build, GameObject* parent) {
  GameObject& object = (parent ? *parent : *root_).AddChild("");
  ++buildDepth_;
  Guarded([&] { build(object); });
  // Templates may instantiate others while they build. Only the outermost call wakes the
  // components, so each Awake finds the whole tree in place.
  if (--buildDepth_ == 0) {
    // The list is taken out first, because an Awake may instantiate more and fill it anew.
    for (const Ref<Component>& component : std::exchange(asleep_, {})) Wake(*component);
  }
  return object;
}

void World::Doom(GameObject& object) {
  // The flag keeps an object that is destroyed twice from being listed twice.
  if (!std::exchange(object.isDoomed_, true)) doomed_.emplace_back(object);
}

void World::KeepAcrossScenes(GameObject& object) {
  // A scene change looks at the survival flag of the root's direct children alone, so the object
  // must leave its parent.
  object.SetParent(nullptr);
  object.survivesScenes_ = true;
}

void World::Adopt(Component& component) {
  if (buildDepth_ > 0) {
    asleep_.emplace_back(component);
  } else {
    Wake(component);
  }
}

void World::Retire(std::unique_ptr<Component> component) {
  component->EndTerm();
  // A component whose Awake has not finished gets no OnDestroy. It is kept until Bury, since that
  // Awake may be what is running now.
  if (!component->isAwake_) {
    std::erase(asleep_, component.get());
    unwoken_.push_back(std::move(component));
    return;
  }
  component->isAwake_ = false;
  // With isAwake_ cleared this can only disable, so OnDisable comes before the OnDestroy in Bury.
  SyncEnabled(*component);
  retired_.push_back(std::move(component));
}

void World::Wake(Component& component) {
  // Listed before its Awake, so it starts ahead of the components which that Awake creates.
  unstarted_.emplace_back(component);
  Guarded([&] { component.Awake(); });
  component.isAwake_ = true;
  SyncEnabled(component);
}

void World::SyncEnabled(Component& component) {
  const bool enabled = component.isAwake_ && component.gameObject_->activeInHierarchy_;
  // The hooks run only on a change, so calling this again with nothing altered does nothing.
  if (std::exchange(component.isEnabled_, enabled) == enabled) return;
  Guarded([&] { enabled ? component.OnEnable() : component.OnDisable(); });
  // A component that was inactive when its Start was due gets its turn once it is first enabled.
  if (enabled && std::exchange(component.isDormant_, false)) Current().unstarted_.emplace_back(component);
}

void World::LoadRequestedScene() {
  if (!requestedScene_) return;
  // Cleared before loading, so that a request made while the new scene wakes is kept for the next
  // frame.
  const std::string name = *std::exchange(requestedScene_, std::nullopt);
  if (!HasScene(name)) return ReportProblem("missing scene: " + name);

  for (GameObject* object : root_->children_) {
    if (!object->survivesScenes_) Doom(*object);
  }
  // The old scene's farewells run before the new scene is built, and still see the old scene's
  // name as active.
  Bury();
  activeScene_ = name;
  Instantiate(scenes_.at(name), nullptr);
}

void World::RunStarts() {
  // By index: a Start may create further components, and they start in this pass too.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    // What was destroyed before its first frame, even in its own Awake, never starts.
    if (!component || IsGoing(component->gameObject())) continue;
    component->isDormant_ = !component->isEnabled_;
    if (component->isDormant_) continue;
    Guarded([&] { component->Start(); });
    updating_.emplace_back(component);
    lateUpdating_.emplace_back(component);
  }
  unstarted_.clear();
}

void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* isUsed) {
  // Entries whose component has gone or doesn't use the hook are dropped, so later frames don't
  // visit them.
  std::erase_if(list, [isUsed](Component* component) { return !component || !(component->*isUsed); });
  for (Component* component : list) {
    if (component->isEnabled_) Guarded([&] { (component->*hook)(); });
  }
}

void World::Bury() {
  // First every farewell, while all are still readable; a farewell may doom more.
  std::vector<Ref<GameObject>> buried;
  std::vector<std::unique_ptr<Component>> removed;
  while (!doomed_.empty() || !retired_.empty()) {
    for (auto& component : std::exchange(retired_, {})) {
      Guarded([&] { component->OnDestroy(); });
      // Kept alive until the farewells are over, since a later one may still refer to it.
      removed.push_back(std::move(component));
    }
    for (const Ref<GameObject>& object : std::exchange(doomed_, {})) {
      buried.push_back(object);
      for (Component* component : object->GetInChildren<Component>(true)) {
        // The exchange gives each component one farewell, even when both its object and a parent
        // were doomed.
        if (!std::exchange(component->isAwake_, false)) continue;
        SyncEnabled(*component);
        Guarded([&] { component->OnDestroy(); });
      }
    }
  }
  removed.clear();
  unwoken_.clear();
  for (GameObject* object : buried) {
    // A doomed child goes along with a parent deleted earlier in this loop, and its reference is
    // then empty.
    if (!object) continue;
    std::erase(object->parent_->children_, object);
    delete object;
  }
  // Comes last, when the routines of the objects just deleted count as over and can be freed too.
  scheduler_.Sweep();
}

double clock::Now() { return World::Current().now(); }
float clock::DeltaTime() { return World::Current().deltaTime(); }

void scenes::Register(std::string name, Template build) {
  World::Current().RegisterScene(std::move(name), std::move(build));
}
void scenes::LoadAsync(std::string name) { World::Current().RequestScene(std::move(name)); }
const std::string& scenes::ActiveName() { return World::Current().activeScene(); }

}  // namespace bw
