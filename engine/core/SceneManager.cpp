#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::AddProvider(Provider provider) { providers_.push_back(std::move(provider)); }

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
    if (auto builder = (*it)(name)) return builder;
  }
  return std::nullopt;
}

bool SceneManager::Exists(const std::string& name) const { return FindBuilder(name).has_value(); }

std::unique_ptr<Scene> SceneManager::Build(const std::string& name, const Builder& builder, std::string& error) {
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
    Log::Error(Str("Scene '", name, "' does not exist"));
    return false;
  }
  std::string error;
  auto scene = Build(name, *builder, error);
  if (!scene) {
    Log::Error(Str("Scene '", name, "' could not be loaded: ", error));
    return false;
  }
  Runtime& rt = Runtime::Current();
  if (!rt.InFrame()) {
    pending_.reset();
    rt.SwitchTo(std::move(scene));
    return true;
  }
  pending_ = Pending{name, std::move(scene), nullptr, 0, 0};
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, int framesToLoad) {
  if (!FindBuilder(name)) {
    Log::Error(Str("Scene '", name, "' does not exist"));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pending_ = Pending{name, nullptr, op, std::max(1, framesToLoad), std::max(1, framesToLoad)};
  return op;
}

void SceneManager::NewScene(const std::string& name) {
  auto scene = std::make_unique<Scene>(name, false);
  Runtime& rt = Runtime::Current();
  if (!rt.InFrame()) {
    pending_.reset();
    rt.SwitchTo(std::move(scene));
    return;
  }
  pending_ = Pending{name, std::move(scene), nullptr, 0, 0};
}

const std::string& SceneManager::ActiveSceneName() const { return Runtime::Current().ActiveScene().Name(); }

void SceneManager::Advance() {
  if (!pending_) return;
  Pending& p = *pending_;
  if (p.operation) {
    if (p.framesLeft > 0) {
      --p.framesLeft;
      p.operation->progress = 0.9f * (1.f - static_cast<float>(p.framesLeft) / static_cast<float>(p.framesTotal));
      return;
    }
    if (!p.scene) {
      std::string error;
      const auto builder = FindBuilder(p.name);
      if (builder) p.scene = Build(p.name, *builder, error);
      if (!p.scene) {
        if (error.empty()) error = "the scene no longer exists";
        Log::Error(Str("Scene '", p.name, "' could not be loaded: ", error));
        p.operation->failed = true;
        p.operation->error = error;
        p.operation->isDone = true;
        pending_.reset();
        return;
      }
      p.operation->progress = 0.9f;
    }
    if (!p.operation->allowSceneActivation) return;
  }
  auto scene = std::move(p.scene);
  auto op = p.operation;
  pending_.reset();
  Runtime::Current().SwitchTo(std::move(scene));
  if (op) {
    op->progress = 1.f;
    op->isDone = true;
  }
}

}  // namespace engine
