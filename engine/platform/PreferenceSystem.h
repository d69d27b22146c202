#pragma once
// Owns the preference store of the running engine and commits it at the end of every
// frame and at pause, scene change and quit, so a crash loses at most the last frame.
// The store lives in the runtime's data folder (RuntimeOptions::dataDir, else
// DataPaths::DataFolder()). When it cannot save, the player is told by a toast. Reach it with
//   engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store()
#include "engine/core/System.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class PreferenceSystem final : public System {
 public:
  PreferenceSystem();

  PreferenceStore& Store() { return store_; }

  // Last at frame end, after every other system has had its say.
  int Order() const override { return 1000; }
  void FrameEnd() override { Commit(); }
  void SceneChanged(Scene& /*active*/) override { Commit(); }
  void Pause(bool paused) override {
    if (paused) Commit();
  }
  void Quit() override { Commit(); }

 private:
  void Commit();
  // Toasts the store's problem when one begins.
  void ReportProblem();

  PreferenceStore store_;
  bool reported_ = false;
};

}  // namespace engine
