#pragma once
// Engine-internal steps that move objects and components through their lifecycle.
namespace engine {

class Component;
class GameObject;
class Runtime;

struct ObjectLifecycle {
  // Awake (once) and, when enabled, OnEnable; the object is active in a live scene.
  static void Activate(Component& c);
  // OnDisable when OnEnable had run.
  static void Deactivate(Component& c);
  // OnDisable/OnDestroy for the whole tree, then marks it destroyed. Memory is released
  // by the scene's purge.
  static void DestroyObjectNow(GameObject& root);
  static void DestroyComponentNow(Component& c);
  // True while an ActivationPause of the current runtime is alive.
  static bool ActivationSuspended();
};

// While one is alive, trees being built (templates copied, objects parented) run no
// callbacks. A scope guard, so that a build that throws part-way cannot leave every later
// object of the run asleep.
class ActivationPause {
 public:
  ActivationPause();
  ~ActivationPause();
  ActivationPause(const ActivationPause&) = delete;
  ActivationPause& operator=(const ActivationPause&) = delete;

 private:
  Runtime* runtime_;
};

}  // namespace engine
