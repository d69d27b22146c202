#pragma once
// The engine instance: scenes, time, the frame loop, systems, routines and delayed calls.
//
// Frame order:
//   frame start (systems: input state) → pending starts →
//   fixed steps, each: FixedUpdate calls → physics step and its callbacks (systems) →
//                      routines waiting for a physics step →
//   UI events (systems) → pending starts → Update calls → routines and delayed calls →
//   animation (systems) → LateUpdate calls → render (systems) → end-of-frame routines →
//   deferred destruction → scene switch → frame end (systems: preference commit).
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/TypeSlot.h"

namespace engine {

class Component;
class Dispatcher;
class GameObject;
class Object;
class Scene;
class Scheduler;

struct RuntimeOptions {
  bool headless = true;
  std::string dataDir;  // empty: the default persistent data folder
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  const RuntimeOptions& Options() const { return options_; }
  bool Headless() const { return options_.headless; }

  // One frame of `realDeltaSeconds` of wall time.
  void Tick(float realDeltaSeconds);
  void RunFrames(int frames, float deltaSeconds = 1.f / 60.f);
  void RunSeconds(float seconds, float deltaSeconds = 1.f / 60.f);
  bool InFrame() const { return inFrame_; }

  TimeState& Clock() { return time_; }
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return *persistent_; }
  // Where templates live: never live, never receive callbacks.
  Scene& TemplateStore() { return *templates_; }
  // The active scene, then the objects kept across loads.
  std::array<Scene*, 2> LiveScenes() { return {active_.get(), persistent_.get()}; }
  SceneManager& Scenes() { return scenes_; }
  Dispatcher& Callbacks() { return *dispatcher_; }
  Scheduler& Routines() { return *scheduler_; }
  // Components listed by type while enabled (see Registry.h).
  Registry& Registered() { return registry_; }
  // What engine::Random draws from: every run starts from the same seed.
  std::mt19937& RandomSource() { return random_; }

  template <class S>
  S& GetSystem() {
    if (S* existing = FindSystem<S>()) return *existing;
    auto system = std::make_unique<S>();
    S& ref = *system;
    AddSystem(detail::TypeSlot<S>(), std::move(system));
    return ref;
  }
  template <class S>
  S* FindSystem() const {
    const auto slot = static_cast<size_t>(detail::TypeSlot<S>());
    return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
  }

  // Destruction happens at the end of the frame, or after `delaySeconds` of scaled time.
  void Destroy(Object* object, float delaySeconds = 0);
  void DontDestroyOnLoad(GameObject& object);

  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void RequestQuit();
  bool QuitRequested() const { return quitRequested_; }

 private:
  friend class SceneManager;
  friend class ActivationPause;
  friend struct ObjectLifecycle;
  void AddSystem(int slot, std::unique_ptr<System> system);
  // Over the systems present when the phase began: one made during it (the physics world,
  // at the first body) joins from the next phase on.
  template <class F>
  void ForSystems(F f) {
    const std::shared_ptr<const std::vector<System*>> present = systemOrder_;
    for (System* s : *present) f(*s);
  }
  void RunFixedSteps();
  void DestroyPending();
  // Releases destroyed objects and components from the scenes and the dispatcher.
  void Purge();
  void SwitchTo(std::unique_ptr<Scene> scene);
  // Destroys every root of `scene`, holding back what their OnDestroy destroys in turn.
  void DestroyRootsOf(Scene& scene);

  RuntimeOptions options_;
  TimeState time_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> templates_;
  SceneManager scenes_;
  Registry registry_;
  std::mt19937 random_{12345u};
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::unique_ptr<System>> systems_;
  // The systems in call order, replaced (never changed) when one is added, so a phase
  // keeps the list it began with without copying it.
  std::shared_ptr<const std::vector<System*>> systemOrder_ = std::make_shared<const std::vector<System*>>();
  std::vector<System*> systemsBySlot_;  // by the type's slot (TypeSlot.h); null where none
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  int activationPauses_ = 0;
  bool purgeDue_ = false;  // something was destroyed since the last purge
  bool paused_ = false;
  bool quitRequested_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
