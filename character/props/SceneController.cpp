/*
 * Polls the quit and reload keys every frame, then watches the player found at start for a death
 * and schedules one scene reload. resetting_ latches, so a death is handled a single time.
 */
#include "character/props/SceneController.h"

#include "character/camera/CamPivotController.h"
#include "character/controller/ThirdPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace game {

namespace {

void ReloadActiveScene() {
  auto& scenes = engine::Runtime::Current().Scenes();
  scenes.LoadScene(scenes.ActiveSceneName());
}

}  // namespace

void SceneController::Start() { player_ = engine::FindObjectOfType<ThirdPersonController>(true); }

void SceneController::Update() {
  if (ExitGameWhenPressEsc && engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Runtime::Current().RequestQuit();
  if (ResetLevelWhenPressP && engine::Input::GetKeyDown(engine::KeyCode::P)) {
    ReloadActiveScene();
    // Leaving here keeps a death seen in the same frame from scheduling a second reload.
    return;
  }
  if (!ResetLevelWhenPlayerDie || resetting_) return;
  const ThirdPersonController* player = player_.Get();
  if (player == nullptr || !player->IsDead) return;
  resetting_ = true;
  // A death slowed down by the orbit camera ends in that camera's own reload: one is enough.
  const CamPivotController* rig = engine::FindObjectOfType<CamPivotController>();
  // resetting_ is already set, so later frames do not come back to schedule one either.
  if (player->SlowmotionWhenDie && rig != nullptr && rig->EnableSlowmotion) return;
  Invoke("Reset", SecondsToReset, [] { ReloadActiveScene(); });
}

}  // namespace game
