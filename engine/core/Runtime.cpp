/*
 * Drives the engine frame by frame and owns what a frame works on: the scenes, the clock, the
 * systems, the callbacks and the routines. Tick advances the clock, then runs the phases in a
 * fixed order, with physics steps paid for from an accumulator. Destruction goes through the
 * scheduler's queue and is carried out near the end of the frame, or at once for an undelayed
 * request between frames; inFrame_ tells the two apart. Runtimes nest: constructing one makes it
 * current and its destructor restores the one before, so they must be destroyed in reverse order.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {
Runtime*& CurrentRuntime() {
  static Runtime* current = nullptr;
  return current;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      active_(std::make_unique<Scene>("Untitled", true)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      templates_(std::make_unique<Scene>("Templates", false)),
      dispatcher_(std::make_unique<Dispatcher>()),
      scheduler_(std::make_unique<Scheduler>()) {
  previous_ = CurrentRuntime();
  CurrentRuntime() = this;
}

Runtime::~Runtime() {
  // Live objects are destroyed first, while the dispatcher, scheduler and systems their callbacks
  // may use still exist.
  for (Scene* scene : {active_.get(), persistent_.get()}) DestroyRootsOf(*scene);
  dispatcher_->Compact();
  scheduler_->Clear();
  active_.reset();
  persistent_.reset();
  templates_.reset();
  // The order list holds raw pointers, so it is emptied before the systems are freed, last in call
  // order first.
  systemOrder_ = std::make_shared<const std::vector<System*>>();
  for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->reset();
  systems_.clear();
  CurrentRuntime() = previous_;
}

Runtime& Runtime::Current() {
  Runtime* rt = CurrentRuntime();
  if (rt == nullptr) {
    Log::Error("No engine runtime exists");
    std::abort();
  }
  return *rt;
}

Runtime* Runtime::TryCurrent() { return CurrentRuntime(); }

void Runtime::AddSystem(int slot, std::unique_ptr<System> system) {
  const auto at = static_cast<size_t>(slot);
  if (systemsBySlot_.size() <= at) systemsBySlot_.resize(at + 1, nullptr);
  systemsBySlot_[at] = system.get();
  systems_.push_back(std::move(system));
  // Stable, so systems with equal Order() run in the order they were added.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  auto order = std::make_shared<std::vector<System*>>();
  order->reserve(systems_.size());
  for (const auto& s : systems_) order->push_back(s.get());
  systemOrder_ = std::move(order);
}

void Runtime::Tick(float realDeltaSeconds) {
  inFrame_ = true;
  TimeState& t = time_;
  const float real = std::max(0.f, realDeltaSeconds);
  t.unscaledDeltaTime = real;
  t.unscaledTime += real;
  // The cap applies before scaling: with a maximum of 0.1 and a timeScale of 0.5, a 2 second frame
  // advances time by 0.05, while unscaledTime gains the full 2.
  t.frameDeltaTime = std::min(real, t.maximumDeltaTime) * t.timeScale;
  t.deltaTime = t.frameDeltaTime;
  t.time += t.deltaTime;
  t.timeSinceLevelLoad += t.deltaTime;
  ++t.frameCount;

  ForSystems([](System& s) { s.FrameStart(); });
  dispatcher_->RunPendingStarts();
  RunFixedSteps();
  // A fixed step leaves deltaTime at the step length, so the frame's value is put back before
  // Update.
  t.deltaTime = t.frameDeltaTime;

  ForSystems([](System& s) { s.Events(); });
  dispatcher_->RunPendingStarts();
  dispatcher_->UpdatePass();
  scheduler_->Resume(Scheduler::Phase::Frame);
  scheduler_->RunInvokes();
  ForSystems([](System& s) { s.Animate(); });
  dispatcher_->LateUpdatePass();
  ForSystems([](System& s) { s.Render(); });
  scheduler_->Resume(Scheduler::Phase::EndOfFrame);
  DestroyPending();
  // Cleared before Advance, so a scene switch made there carries out queued destructions at once.
  inFrame_ = false;
  scenes_.Advance();
  ForSystems([](System& s) { s.FrameEnd(); });
}

void Runtime::RunFixedSteps() {
  TimeState& t = time_;
  fixedAccumulator_ += t.frameDeltaTime;
  // Never more than the cap of physics time in one frame; the rest is dropped.
  const double step = std::max(1e-5f, t.fixedDeltaTime);
  fixedAccumulator_ = std::min<double>(fixedAccumulator_, t.maximumDeltaTime * t.timeScale + step);
  // The small slack counts a step that rounding left a hair short. With steps of 0.02, a frame of
  // 0.05 runs two and carries 0.01 into the next frame.
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    t.inFixedTimeStep = true;
    t.deltaTime = static_cast<float>(step);
    t.fixedTime += step;
    dispatcher_->FixedUpdatePass();
    ForSystems([&](System& s) { s.FixedStep(static_cast<float>(step)); });
    scheduler_->Resume(Scheduler::Phase::FixedStep);
    t.inFixedTimeStep = false;
  }
}

void Runtime::RunFrames(int frames, float deltaSeconds) {
  for (int i = 0; i < frames; ++i) Tick(deltaSeconds);
}

void Runtime::RunSeconds(float seconds, float deltaSeconds) {
  // Rounds to the nearest whole frame: 1 second at 0.3 per frame gives 3.83, cut to 3 frames.
  const int frames = static_cast<int>(seconds / deltaSeconds + 0.5f);
  RunFrames(frames, deltaSeconds);
}

void Runtime::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr || object->IsDestroyed()) return;
  if (delaySeconds > 0.f || inFrame_) {
    scheduler_->DestroyLater(*object, delaySeconds);
    return;
  }
  scheduler_->DestroyLater(*object, 0.f);
  DestroyPending();
}

void Runtime::DestroyPending() {
  // OnDestroy may destroy more; a few rounds settle it.
  for (int round = 0; round < 8; ++round) {
    auto due = scheduler_->TakeDueDestructions();
    // With nothing queued, purgeDue_ still forces a round, to release what was destroyed by
    // another route.
    if (due.empty() && !purgeDue_) break;
    for (const auto& object : due) {
      if (auto* go = dynamic_cast<GameObject*>(object.get())) {
        ObjectLifecycle::DestroyObjectNow(*go);
      } else if (auto* c = dynamic_cast<Component*>(object.get())) {
        ObjectLifecycle::DestroyComponentNow(*c);
      }
    }
    Purge();
  }
}

void Runtime::Purge() {
  purgeDue_ = false;
  dispatcher_->Compact();
  for (Scene* scene : {active_.get(), persistent_.get(), templates_.get()}) scene->ReleaseDestroyed();
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  // Whole trees move: passing a child keeps its root and everything below that root.
  GameObject& root = object.transform().Root().gameObject();
  if (root.GetScene() == persistent_.get()) return;
  persistent_->AdoptTree(root);
}

void Runtime::DestroyRootsOf(Scene& scene) {
  // What an OnDestroy destroys in turn may be a root the loop has still to reach: while it
  // runs, such destructions only wait, so nothing is freed under it.
  const bool wasInFrame = inFrame_;
  inFrame_ = true;
  for (GameObject* root : scene.RootObjects()) ObjectLifecycle::DestroyObjectNow(*root);
  inFrame_ = wasInFrame;
}

void Runtime::SwitchTo(std::unique_ptr<Scene> scene) {
  // The old roots are destroyed while their scene is still the active one. The new scene is stored
  // before GoLive, so anything that runs there already finds it through ActiveScene.
  DestroyRootsOf(*active_);
  if (!inFrame_) DestroyPending();
  dispatcher_->Compact();
  active_ = std::move(scene);
  time_.timeSinceLevelLoad = 0;
  active_->GoLive();
  ForSystems([this](System& s) { s.SceneChanged(*active_); });
  scenes_.sceneLoaded.Invoke(*active_);
}

void Runtime::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  dispatcher_->ForEachLive([paused](Component& c) {
    CallSafely(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
  });
  ForSystems([paused](System& s) { s.Pause(paused); });
}

void Runtime::RequestQuit() {
  if (quitRequested_) return;
  // Set before the callbacks, so an OnApplicationQuit that asks to quit again returns at once
  // instead of recursing.
  quitRequested_ = true;
  dispatcher_->ForEachLive([](Component& c) { CallSafely(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); }); });
  ForSystems([](System& s) { s.Quit(); });
}

}  // namespace engine
