#pragma once
// An engine service that takes part in the frame (physics, input, audio, rendering, the
// preference store). Systems are created on first use by Runtime::GetSystem<T>() and
// called in ascending Order() within each phase.
namespace engine {

class Scene;

class System {
 public:
  virtual ~System() = default;
  virtual int Order() const { return 0; }
  // Before the fixed steps: input state for this frame is built here.
  virtual void FrameStart() {}
  // After each fixed step's FixedUpdate calls: the physics step and its callbacks.
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  // After the fixed steps, before the per-frame calls: UI events.
  virtual void Events() {}
  // After routines and delayed calls: animation and IK.
  virtual void Animate() {}
  // After the late-frame calls.
  virtual void Render() {}
  // After end-of-frame routines and deferred destruction.
  virtual void FrameEnd() {}
  virtual void SceneChanged(Scene& /*active*/) {}
  virtual void Pause(bool /*paused*/) {}
  virtual void Quit() {}
};

}  // namespace engine
