/*
 * Shows either the info panel or the controls, driven by messages or direct calls that all end in
 * SetInfo. Awake also records the controller with the current runtime, where runtime() finds it.
 */
#include "shell/ui/UIGameController.h"

#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {
namespace {

// Kept as a system of the runtime and not as a static variable, so the record belongs to one run.
struct LastUIGameController final : engine::System {
  engine::Ref<UIGameController> last;
};

}  // namespace

UIGameController* UIGameController::runtime() {
  return engine::Runtime::Current().GetSystem<LastUIGameController>().last.Get();
}

void UIGameController::Awake() {
  // A later Awake replaces the earlier controller.
  engine::Runtime::Current().GetSystem<LastUIGameController>().last = this;
  OnMessage("ShowInfo", [this] { ShowInfo(); });
  OnMessage("HideInfo", [this] { HideInfo(); });
  OnMessage("RestartGame", [this] { RestartGame(); });
}

void UIGameController::Start() { ShowInfo(); }

void UIGameController::ShowInfo() { SetInfo(true); }
void UIGameController::HideInfo() { SetInfo(false); }

void UIGameController::SetInfo(bool shown) {
  // The panel gets the opposite state of the other three. Each reference is tested by itself, so a
  // scene may leave some unset.
  if (EngineForceView) EngineForceView->gameObject().SetActive(!shown);
  if (RestartButton) RestartButton->SetActive(!shown);
  if (InfoButton) InfoButton->SetActive(!shown);
  if (InfoPanel) InfoPanel->SetActive(shown);
}

}  // namespace game
