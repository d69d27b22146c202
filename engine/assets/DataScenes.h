#pragma once
// Scenes from data files, by name: scenes/<Name>.json from the game's folders, or the
// scene of a loaded map bundle. Loaded at once (SceneManager::LoadScene) or over frames
// (LoadSceneAsync: the file is read and parsed on a worker thread while frames go on,
// then objects and field values are built on the main thread in slices of a few
// milliseconds per frame). A refused file leaves the current scene as it was.
#include <cstddef>

namespace engine {

class Runtime;

class DataScenes {
 public:
  // Objects or field sets an asynchronous load builds per frame at most.
  static constexpr size_t kSlice = 1000;

  // Adds the data-scene provider to the runtime's scene manager; once per runtime.
  static void Install(Runtime& runtime);
};

}  // namespace engine
