#pragma once
// Scene files are read on a worker and built within a time budget per frame, so a slow
// machine or a sanitizer build needs many times the frames of a fast build. Tests wait on
// the load itself, bounded far past any machine's need.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

inline constexpr int kSceneLoadFrames = 6000;

// Frames of `dt` until `scene` is the active scene; false if it never becomes so.
inline bool RunUntilSceneActive(engine::Runtime& rt, const std::string& scene, float dt = 1.f / 60.f) {
  for (int frame = 0; frame < kSceneLoadFrames && rt.Scenes().ActiveSceneName() != scene; ++frame) rt.RunFrames(1, dt);
  return rt.Scenes().ActiveSceneName() == scene;
}
