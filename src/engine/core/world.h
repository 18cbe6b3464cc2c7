#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "engine/core/tweener.h"

namespace bw {

// Owns every object and runs their frame. Game code reaches it through the free functions of this folder.
class World : public Service<World> {
 public:
  World();
  ~World();

  // A frame is these two calls, with the platform's callbacks and the input in between.
  void BeginFrame(double seconds);
  void FinishFrame();

  // The parent of the objects at the top of the scene.
  GameObject& root() { return *root_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweener& tweener() { return tweener_; }
  double now() const { return now_; }
  float deltaTime() const { return deltaTime_; }

  void RegisterScene(std::string name, Template build) { scenes_[std::move(name)] = std::move(build); }
  bool HasScene(const std::string& name) const { return scenes_.contains(name); }
  void RequestScene(std::string name) { requestedScene_ = std::move(name); }
  const std::string& activeScene() const { return activeScene_; }

  GameObject& Instantiate(const Template& build, GameObject* parent);
  void Doom(GameObject& object);
  void KeepAcrossScenes(GameObject& object);

 private:
  friend class GameObject;

  void Adopt(Component& component);
  void Retire(std::unique_ptr<Component> component);
  void Wake(Component& component);
  static void SyncEnabled(Component& component);
  void LoadRequestedScene();
  void RunStarts();
  static void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* isUsed);
  void Bury();

  std::unique_ptr<GameObject> root_;
  Scheduler scheduler_;
  Tweener tweener_;
  double now_ = 0;
  float deltaTime_ = 0;

  std::map<std::string, Template> scenes_;
  std::optional<std::string> requestedScene_;
  std::string activeScene_;

  int buildDepth_ = 0;
  std::vector<Ref<Component>> asleep_, unstarted_, updating_, lateUpdating_;
  std::vector<Ref<GameObject>> doomed_;
  // Taken off before the frame's end: with a farewell, or unwoken (in a template still being built) without one.
  std::vector<std::unique_ptr<Component>> retired_, unwoken_;
};

}  // namespace bw
