#include "vehicles/boarding/EnterExitJectpack.h"

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerInDriveIK.h"
#include "engine/physics/Collider.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/flight/ChopperCamera.h"
#include "vehicles/flight/JetpackController.h"

namespace game {

namespace {
bool IsCharacter(const engine::Collider& other) {
  return other.gameObject().GetComponent<ThirdPersonController>() != nullptr;
}
}  // namespace

void EnterExitJectpack::OnTriggerEnter(engine::Collider& other) {
  if (IsCharacter(other) && !worn_) boarding::Show(JetpackEnterButton.Get(), true);
}

void EnterExitJectpack::OnTriggerExit(engine::Collider& other) {
  if (IsCharacter(other)) boarding::Show(JetpackEnterButton.Get(), false);
}

// The wearer out of health comes out of the straps to die on foot, whatever the height.
void EnterExitJectpack::Update() {
  if (!worn_) {
    if (const auto* canvas = Zelmar.Get(); canvas != nullptr && canvas->InOtherVehicle())
      boarding::Show(JetpackEnterButton.Get(), false);
    return;
  }
  const engine::GameObject* character = Player.Get();
  const PlayerAbillitys* abilities = character ? character->GetComponent<PlayerAbillitys>() : nullptr;
  if (abilities != nullptr && abilities->Health <= 0) ExitedJetpack();
}

void EnterExitJectpack::EntredJetpack() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || worn_ || !boarding::MayBoard(*character, Zelmar.Get())) return;
  boarding::Show(Holder.Get(), false);
  for (engine::ParticleSystem* flame : {RocketFireLeft.Get(), RocketFireRight.Get()})
    if (flame != nullptr) flame->Play();
  if (auto* camera = Choper_Camera ? Choper_Camera->GetComponent<ChopperCamera>() : nullptr) {
    camera->TPSDistance = DistanceCamera;
    camera->TPSHeight = HeightCamera;
    camera->SetTarget(&gameObject());
  }
  if (ControlPanel* input = ChopperInput.Get()) input->SetEnabled(true);
  if (auto* jetpack = GetComponent<JetpackController>()) jetpack->SetEnabled(true);
  boarding::Show(JetpackEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredJetpack = true;
  worn_ = true;

  boarding::Seat(*character, transform());
  auto* ik = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToSeated(*character, ik, ik ? ik->DrivingAnimator : engine::AssetRef<engine::AnimatorController>{});
  if (ik != nullptr) ik->IKPoints = {SPINE, RH, LH, RF, LF};
  for (const auto* hidden : {&Dravik_UI, &Dravik_Camera, &Tps_UI, &Tps_Camera}) boarding::Show(hidden->Get(), false);
  boarding::Show(Jetpack_Ui.Get(), true);
  boarding::Show(Choper_Camera.Get(), true);
}

void EnterExitJectpack::ExitedJetpack() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || !worn_) return;
  boarding::Show(Holder.Get(), true);
  for (engine::ParticleSystem* flame : {RocketFireLeft.Get(), RocketFireRight.Get()})
    if (flame != nullptr) flame->Stop();
  if (ControlPanel* input = ChopperInput.Get()) input->SetEnabled(false);
  if (auto* jetpack = GetComponent<JetpackController>()) jetpack->SetEnabled(false);
  boarding::Show(JetpackEnterButton.Get(), false);
  if (auto* canvas = Zelmar.Get()) canvas->EnteredJetpack = false;
  worn_ = false;

  character->SetActive(true);
  boarding::Unseat(*character, transform(), GetOutPos.Get());
  auto* ik = character->GetComponent<PlayerInDriveIK>();
  boarding::SwapToFoot(*character, ik, ik ? ik->ThirdPersonAnimatorController : engine::AssetRef<engine::AnimatorController>{});
  boarding::Show(Dravik_UI.Get(), true);
  boarding::Show(Dravik_Camera.Get(), false);
  boarding::Show(Tps_UI.Get(), true);
  boarding::Show(Tps_Camera.Get(), true);
  boarding::Show(Jetpack_Ui.Get(), false);
  boarding::Show(Choper_Camera.Get(), false);
}

}  // namespace game
