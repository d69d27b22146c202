#pragma once
// Engine-internal steps that move objects and components through their lifecycle.
namespace engine {

class Component;
class GameObject;

struct ObjectLifecycle {
  // Awake (once) and, when enabled, OnEnable; the object is active in a live scene.
  static void Activate(Component& c);
  // OnDisable when OnEnable had run.
  static void Deactivate(Component& c);
  // OnDisable/OnDestroy for the whole tree, then marks it destroyed. Memory is released
  // by the scene's purge.
  static void DestroyObjectNow(GameObject& root);
  static void DestroyComponentNow(Component& c);
  // While suspended, trees being built (templates copied, scenes loaded) run no callbacks.
  static void SuspendActivation();
  static void ResumeActivation();
  static bool ActivationSuspended();
};

}  // namespace engine
