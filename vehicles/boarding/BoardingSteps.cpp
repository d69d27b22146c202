/*
 * Carries out the changes to the character itself when it boards or leaves. BoardingZone first
 * asks MayBoard, then calls Seat and SwapToSeated; on leaving it calls Unseat and then SwapToFoot.
 * Nothing is remembered between the calls, so the caller passes the seat, the IK and the animator
 * controllers each time. Components the character lacks are skipped.
 */
#include "vehicles/boarding/BoardingSteps.h"

#include "character/controller/ThirdPersonController.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"
#include "vehicles/enterexit/Zelmar_EnterExitVehicle.h"

namespace game::boarding {

namespace {
template <class T>
void Enable(engine::GameObject& object, bool on) {
  if (T* c = object.GetComponent<T>()) c->SetEnabled(on);
}

// Both swaps go through this one list, so a part switched off for the seat is switched on again on
// foot.
void WalkingParts(engine::GameObject& character, bool on) {
  Enable<ThirdPersonController>(character, on);
  Enable<engine::AudioSource>(character, on);
  Enable<engine::CapsuleCollider>(character, on);
  Enable<Zelmar_EnterExitPlayer>(character, on);
}
}  // namespace

bool MayBoard(const engine::GameObject& character, const Zelmar_EnterExitCharacterUICanvas* canvas) {
  const ThirdPersonController* controller = character.GetComponent<ThirdPersonController>();
  if (controller != nullptr && (controller->IsReloading || controller->OpenChatr)) return false;
  if (const auto* player = character.GetComponent<Zelmar_EnterExitPlayer>(); player != nullptr && player->inVehicle)
    return false;
  // Without a canvas, only the character's own state decides.
  return canvas == nullptr ||
         (canvas->displayType == Zelmar_EnterExitCharacterUICanvas::OnFoot && !canvas->InOtherVehicle());
}

void Seat(engine::GameObject& character, engine::Transform& seat) {
  engine::Transform& t = character.transform();
  t.SetParent(&seat, true);
  t.SetLocalPosition(engine::Vec3(0.f));
  t.SetLocalRotation(engine::math::Identity());
  t.SetPosition(seat.Position());
  t.SetLocalRotation(engine::math::Identity());
}

void SwapToSeated(engine::GameObject& character, engine::Component* seatIK,
                  const engine::AssetRef<engine::AnimatorController>& seated) {
  // The capsule goes off together with the controller, so it can't push against the vehicle the
  // character now sits in.
  WalkingParts(character, false);
  if (seatIK != nullptr) seatIK->SetEnabled(true);
  if (auto* body = character.GetComponent<engine::Rigidbody>()) {
    // Walking speed is cleared while the body is still dynamic; once kinematic, it is no longer
    // driven by forces.
    body->SetVelocity(engine::Vec3(0.f));
    body->isKinematic = true;
  }
  // An unset controller leaves the animator with the one it has.
  if (auto* animator = character.GetComponent<engine::Animator>(); animator != nullptr && seated)
    animator->SetController(seated);
}

void Unseat(engine::GameObject& character, const engine::Transform& vehicle, const engine::GameObject* getOut) {
  engine::Transform& t = character.transform();
  t.SetParent(nullptr, true);
  // Only the heading is taken, so a vehicle that is pitched or rolled doesn't put the character
  // down tilted.
  t.SetRotation(engine::math::Euler(0, vehicle.EulerAngles().y, 0));
  // The fallback is 1.5 to the vehicle's left: at (10, 0, 5) with its right along (1, 0, 0), the
  // character lands at (8.5, 0, 5).
  t.SetPosition(getOut != nullptr ? getOut->transform().Position() : vehicle.Position() - vehicle.Right() * 1.5f);
}

void SwapToFoot(engine::GameObject& character, engine::Component* seatIK,
                const engine::AssetRef<engine::AnimatorController>& onFoot) {
  if (seatIK != nullptr) seatIK->SetEnabled(false);
  WalkingParts(character, true);
  if (auto* body = character.GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  if (auto* animator = character.GetComponent<engine::Animator>(); animator != nullptr && onFoot)
    animator->SetController(onFoot);
}

void Show(engine::GameObject* object, bool shown) {
  // Acts only on a change, so BoardingZone::Update can ask for the same state every frame.
  if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace game::boarding
