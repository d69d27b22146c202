/*
 * Runs the boarding cycle shared by the vehicle kinds. The trigger shows the enter button and
 * points it at this zone; a press leads to Board, which seats the character, and Leave undoes
 * that. Between the two, Update watches the character's health. occupied_ ties these together:
 * Board refuses while it is set, Leave while it is clear. What differs by kind comes in through
 * the virtual hooks, called at fixed points of Board and Leave.
 */
#include "vehicles/boarding/BoardingZone.h"

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerInDriveIK.h"
#include "engine/physics/Collider.h"
#include "vehicles/boarding/BoardingSteps.h"
#include "vehicles/flight/ChopperCamera.h"

namespace game {

namespace {
// Judged by component, not by comparing with Player, so other objects passing through the trigger
// are ignored.
bool IsCharacter(const engine::Collider& other) {
  return other.gameObject().GetComponent<ThirdPersonController>() != nullptr;
}
}  // namespace

void BoardingZone::ZoneFields(engine::FieldVisitor& v) {
  FIELD(v, Zelmar);
  FIELD(v, Player);
  FIELD(v, Dravik_UI);
  FIELD(v, Dravik_Camera);
  FIELD(v, Tps_UI);
  FIELD(v, Tps_Camera);
  FIELD(v, GetOutPos);
}

void BoardingZone::OnTriggerEnter(engine::Collider& other) {
  if (!IsCharacter(other) || occupied_) return;
  engine::GameObject* button = kind().enterButton;
  boarding::Show(button, true);
  // Where several vehicles share one button, the press goes to the zone entered last.
  if (button != nullptr) HandButton(*button);
}

void BoardingZone::OnTriggerExit(engine::Collider& other) {
  if (IsCharacter(other)) boarding::Show(kind().enterButton, false);
}

void BoardingZone::Update() {
  if (!occupied_) {
    // Seated elsewhere, this vehicle's enter button is of no use and stays hidden.
    if (const auto* canvas = Zelmar.Get(); canvas != nullptr && canvas->InOtherVehicle())
      boarding::Show(kind().enterButton, false);
    return;
  }
  const engine::GameObject* character = Player.Get();
  const PlayerAbillitys* abilities = character ? character->GetComponent<PlayerAbillitys>() : nullptr;
  // Health of exactly 0 counts as dead. Leave clears occupied_, so the default handler runs once
  // and not on each later frame.
  if (abilities != nullptr && abilities->Health <= 0) DieAtControls();
}

BoardingZone::Seating BoardingZone::SeatingOf(engine::GameObject& character) {
  auto* ik = character.GetComponent<PlayerInDriveIK>();
  // Without the driving IK the controllers stay empty, and the swaps then leave the animator
  // alone.
  if (ik == nullptr) return {&transform(), nullptr, {}, {}};
  return {&transform(), ik, ik->DrivingAnimator, ik->ThirdPersonAnimatorController};
}

void BoardingZone::ShowRider(engine::GameObject& character, bool shown) {
  // A request to hide is ignored here; EnterExitPilot overrides this to hide the body model.
  if (shown) character.SetActive(true);
}

ChopperCamera* BoardingZone::FollowWithFlightCamera(engine::GameObject* rig, float distance, float height) {
  auto* camera = rig ? rig->GetComponent<ChopperCamera>() : nullptr;
  // Callers that go on to adjust the camera must check for this null.
  if (camera == nullptr) return nullptr;
  camera->TPSDistance = distance;
  camera->TPSHeight = height;
  camera->SetTarget(&gameObject());
  return camera;
}

void BoardingZone::Board() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || occupied_ || !boarding::MayBoard(*character, Zelmar.Get())) return;
  const Kind own = kind();
  ShowRider(*character, false);
  // The hook runs before the character is seated, while Occupied() still returns false.
  SwitchVehicle(true);
  // The trigger hands over only the enter button, so the exit button gets its zone here.
  if (own.exitButton != nullptr) HandButton(*own.exitButton);
  boarding::Show(own.enterButton, false);
  if (auto* canvas = Zelmar.Get()) canvas->*own.flag = true;
  occupied_ = true;

  // Saved before parenting and the seated scale can alter it; Leave puts it back.
  onFootScale_ = character->transform().LocalScale();
  const Seating seating = SeatingOf(*character);
  boarding::Seat(*character, *seating.seat);
  boarding::SwapToSeated(*character, seating.ik, seating.seated);
  PinToSeat(*character);
  // Set after seating, so it is relative to the seat: the helicopter's 1.1 gives (1.1, 1.1, 1.1).
  if (seatedScale_) character->transform().SetLocalScale(engine::Vec3(*seatedScale_));
  for (const auto* hidden : {&Dravik_UI, &Dravik_Camera, &Tps_UI, &Tps_Camera}) boarding::Show(hidden->Get(), false);
  boarding::Show(own.ui, true);
  boarding::Show(own.camera, true);
  CameraShown();
}

void BoardingZone::Leave() {
  engine::GameObject* character = Player.Get();
  if (character == nullptr || !occupied_) return;
  const Kind own = kind();
  // The vehicle is shut down while the character is still parented to it and Occupied() still
  // returns true.
  SwitchVehicle(false);
  boarding::Show(own.enterButton, false);
  if (auto* canvas = Zelmar.Get()) canvas->*own.flag = false;
  occupied_ = false;

  ShowRider(*character, true);
  boarding::Unseat(*character, transform(), GetOutPos.Get());
  const Seating seating = SeatingOf(*character);
  boarding::SwapToFoot(*character, seating.ik, seating.onFoot);
  // Restored only after Unseat has cleared the parent, so the local scale again means what it did
  // when Board saved it.
  character->transform().SetLocalScale(onFootScale_);
  boarding::Show(Dravik_UI.Get(), true);
  boarding::Show(Dravik_Camera.Get(), false);
  boarding::Show(Tps_UI.Get(), true);
  boarding::Show(Tps_Camera.Get(), true);
  boarding::Show(own.ui, false);
  boarding::Show(own.camera, false);
}

}  // namespace game
