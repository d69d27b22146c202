#pragma once
// Scenes by name. Scenes come from providers: code-built scenes registered here and data
// scenes from engine/assets. A load replaces the active scene at the end of the current
// frame (at once when called outside a frame); objects kept across loads stay.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Scene;

// Progress of a scene load spread over frames: rises to 0.9 while loading, waits there
// until allowSceneActivation, then reaches 1 with isDone.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool failed = false;
  std::string error;
};

class SceneManager {
 public:
  // Fills `into` with the named scene's objects; false with `error` on failure.
  using Builder = std::function<bool(Scene& into, std::string& error)>;
  // Returns a builder when the provider knows the name.
  using Provider = std::function<std::optional<Builder>(const std::string& name)>;
  // A build spread over frames, for large data scenes: each call adds one slice to `into`
  // and sets `progress` (0..1). Running until the scene is complete.
  enum class StepResult { Running, Done, Failed };
  using StepBuilder = std::function<StepResult(Scene& into, float& progress, std::string& error)>;
  using StepProvider = std::function<std::optional<StepBuilder>(const std::string& name)>;

  // `stepped`, when given, serves the asynchronous loads of the names `provider` knows.
  void AddProvider(Provider provider, StepProvider stepped = {});
  void RegisterScene(const std::string& name, std::function<void(Scene&)> build);
  bool Exists(const std::string& name) const;

  // False (and nothing changes) when no provider knows the name or the build fails.
  bool LoadScene(const std::string& name);
  // Null when no provider knows the name.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, int framesToLoad = 10);
  // A fresh, empty active scene with this name.
  void NewScene(const std::string& name);

  const std::string& ActiveSceneName() const;
  bool IsLoading() const { return pending_.has_value(); }

  // Raised after a new scene went live.
  Event<Scene&> sceneLoaded;

 private:
  friend class Runtime;
  struct Pending {
    std::string name;
    std::unique_ptr<Scene> scene;
    std::shared_ptr<AsyncOperation> operation;
    int framesLeft = 0;
    int framesTotal = 0;
    std::optional<StepBuilder> stepper;
  };
  struct Entry {
    Provider provider;
    StepProvider stepped;
  };
  std::optional<Builder> FindBuilder(const std::string& name) const;
  std::optional<StepBuilder> FindStepBuilder(const std::string& name) const;
  // One slice of a stepped build; false once the load has ended in failure.
  bool Step(Pending& p);
  void Fail(Pending& p, std::string error);
  std::unique_ptr<Scene> Build(const std::string& name, const Builder& builder, std::string& error);
  // Makes `scene` the active one: at once outside a frame, else at the end of this frame.
  void Replace(const std::string& name, std::unique_ptr<Scene> scene);
  // Called by the runtime at the end of each frame.
  void Advance();

  std::vector<Entry> providers_;
  std::optional<Pending> pending_;
};

}  // namespace engine
