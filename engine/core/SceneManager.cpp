/*
 * Turns a scene name into a built scene and hands it to the runtime to become the active one.
 * Providers are asked for a builder, which fills a scene that is not yet live. Outside a frame the
 * switch happens at once; inside one the scene waits in pending_, a single slot that a newer
 * request overwrites, until Advance picks it up. Asynchronous loads use the same slot with an
 * AsyncOperation attached, and Advance takes them through building, waiting for permission and
 * switching.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/EchoText.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::AddProvider(Provider provider, StepProvider stepped) {
  providers_.push_back({std::move(provider), std::move(stepped)});
}

void SceneManager::RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
  AddProvider([name, build](const std::string& wanted) -> std::optional<Builder> {
    if (wanted != name) return std::nullopt;
    return Builder([build](Scene& into, std::string&) {
      build(into);
      return true;
    });
  });
}

std::optional<SceneManager::Builder> SceneManager::FindBuilder(const std::string& name) const {
  // Later providers override earlier ones.
  for (auto it = providers_.rbegin(); it != providers_.rend(); ++it) {
    if (auto builder = it->provider(name)) return builder;
  }
  return std::nullopt;
}

// When the newest provider that knows the name has no stepped half, the search ends there, so an
// older provider's steps are not used for a newer provider's scene. LoadSceneAsync then builds it
// in one go.
std::optional<SceneManager::StepBuilder> SceneManager::FindStepBuilder(const std::string& name) const {
  // The provider that would build the name also decides whether it builds in steps.
  for (auto it = providers_.rbegin(); it != providers_.rend(); ++it) {
    if (!it->provider(name)) continue;
    if (!it->stepped) return std::nullopt;
    return it->stepped(name);
  }
  return std::nullopt;
}

bool SceneManager::Exists(const std::string& name) const { return FindBuilder(name).has_value(); }

std::unique_ptr<Scene> SceneManager::Build(const std::string& name, const Builder& builder, std::string& error) {
  // Not live while it is filled, so its objects get no callbacks yet. On failure the half-filled
  // scene is destroyed on return.
  auto scene = std::make_unique<Scene>(name, false);
  if (!builder(*scene, error)) {
    if (error.empty()) error = "the scene could not be built";
    return nullptr;
  }
  return scene;
}

bool SceneManager::LoadScene(const std::string& name) {
  const auto builder = FindBuilder(name);
  if (!builder) {
    Log::Error(Str("Scene '", EchoText::Of(name), "' does not exist"));
    return false;
  }
  std::string error;
  auto scene = Build(name, *builder, error);
  if (!scene) {
    Log::Error(Str("Scene '", EchoText::Of(name), "' could not be loaded: ", error));
    return false;
  }
  Replace(name, std::move(scene));
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, int framesToLoad) {
  if (!FindBuilder(name)) {
    Log::Error(Str("Scene '", EchoText::Of(name), "' does not exist"));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  if (auto stepper = FindStepBuilder(name)) {
    pending_ = Pending{name, std::make_unique<Scene>(name, false), op, 0, 0, std::move(stepper)};
    return op;
  }
  // At least one frame, which also keeps framesTotal from being a zero divisor in Advance.
  pending_ = Pending{name, nullptr, op, std::max(1, framesToLoad), std::max(1, framesToLoad), std::nullopt};
  return op;
}

void SceneManager::NewScene(const std::string& name) { Replace(name, std::make_unique<Scene>(name, false)); }

void SceneManager::Replace(const std::string& name, std::unique_ptr<Scene> scene) {
  Runtime& rt = Runtime::Current();
  if (!rt.InFrame()) {
    pending_.reset();
    rt.SwitchTo(std::move(scene));
    return;
  }
  pending_ = Pending{name, std::move(scene), nullptr, 0, 0, std::nullopt};
}

const std::string& SceneManager::ActiveSceneName() const { return Runtime::Current().ActiveScene().Name(); }

void SceneManager::Fail(Pending& p, std::string error) {
  Log::Error(Str("Scene '", EchoText::Of(p.name), "' could not be loaded: ", error));
  p.operation->failed = true;
  p.operation->error = std::move(error);
  p.operation->isDone = true;
  // p lives inside pending_, so this ends its lifetime: it has to come last, and callers return
  // without touching p again.
  pending_.reset();
}

bool SceneManager::Step(Pending& p) {
  float progress = 0;
  std::string error;
  const StepResult result = (*p.stepper)(*p.scene, progress, error);
  if (result == StepResult::Failed) {
    Fail(p, error.empty() ? "the scene could not be built" : error);
    return false;
  }
  p.operation->progress = 0.9f * std::clamp(progress, 0.f, 1.f);
  if (result == StepResult::Done) {
    p.stepper.reset();
    p.operation->progress = 0.9f;
  }
  return true;
}

void SceneManager::Advance() {
  if (!pending_) return;
  Pending& p = *pending_;
  if (p.operation) {
    if (p.stepper) {
      // The order matters: after a failed Step p is gone, and the short circuit keeps p.stepper
      // from being read. A finished build falls through and may go live in this same call.
      if (!Step(p) || p.stepper) return;
    } else if (p.framesLeft > 0) {
      --p.framesLeft;
      // With framesTotal 10, the first call leaves 9 and reports 0.09, the tenth reports 0.9, and
      // the eleventh builds the scene.
      p.operation->progress = 0.9f * (1.f - static_cast<float>(p.framesLeft) / static_cast<float>(p.framesTotal));
      return;
    }
    if (!p.scene) {
      std::string error;
      const auto builder = FindBuilder(p.name);
      if (builder) p.scene = Build(p.name, *builder, error);
      if (!p.scene) {
        Fail(p, error.empty() ? "the scene no longer exists" : error);
        return;
      }
      p.operation->progress = 0.9f;
    }
    if (!p.operation->allowSceneActivation) return;
  }
  auto scene = std::move(p.scene);
  auto op = p.operation;
  // Emptied before the switch, so a load requested by code that runs during it is not erased
  // afterwards. op is copied first because p dies here.
  pending_.reset();
  Runtime::Current().SwitchTo(std::move(scene));
  if (op) {
    op->progress = 1.f;
    op->isDone = true;
  }
}

}  // namespace engine
