#pragma once
// Scenes from data files, by name: scenes/<Name>.json from the game's folders, or the
// scene of a loaded map bundle. Loaded at once (SceneManager::LoadScene) or over frames
// (LoadSceneAsync: the file is read, then objects and field values are built in slices).
// A refused file leaves the current scene as it was.
#include <cstddef>

namespace engine {

class Runtime;

class DataScenes {
 public:
  // Objects or field sets built per frame by an asynchronous load.
  static constexpr size_t kSlice = 1000;

  // Adds the data-scene provider to the runtime's scene manager; once per runtime.
  static void Install(Runtime& runtime);
};

}  // namespace engine
