/*
 * Swaps the on-foot objects for the selfie ones and back, and steers SELFIE_IK from the input axes
 * while the mode is on. ReadyForSelfie and BackSelfie change selfieMode together with the objects,
 * and Update relies on that flag. Taking a picture leaves the mode on.
 */
#include "shell/media/TakeSelfie.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/media/PictureCapture.h"

namespace game {

void TakeSelfie::Awake() {
  OnMessage("Take", [this] { Take(); });
  OnMessage("ReadyForSelfie", [this] { ReadyForSelfie(); });
  OnMessage("BackSelfie", [this] { BackSelfie(); });
}

void TakeSelfie::Take() {
  StartCoroutine(PictureCapture::Take({{}, {JoyStickLeft, JoyStickRight, CloseBtn, TakeBtn}}, Matn));
}

void TakeSelfie::ShowOnFoot(bool shown) {
  for (const auto& object : {TPS_BUTTONS, TPS_CAMERA, MINIMAP, PAUSE}) {
    if (object) object->SetActive(shown);
  }
  for (const auto& object : {SELFIE_UI, SELFIE_CAMERA}) {
    if (object) object->SetActive(!shown);
  }
}

void TakeSelfie::ReadyForSelfie() {
  selfieMode = true;
  if (Cheats) {
    // Set on, then toggled: both end off with their buttons white.
    Cheats->BigHead = true;
    Cheats->BigArmWeapon = true;
    Cheats->ActiveBigHead();
    Cheats->ActiveBigArmWeapon();
  }
  ShowOnFoot(false);
}

void TakeSelfie::BackSelfie() {
  selfieMode = false;
  ShowOnFoot(true);
  // Undoes the turning and moving done during the selfie.
  if (SELFIE_IK && NORMAL_IK) {
    SELFIE_IK->transform().SetPositionAndRotation(NORMAL_IK->transform().Position(), NORMAL_IK->transform().Rotation());
  }
}

void TakeSelfie::Update() {
  if (!selfieMode || !SELFIE_IK) return;
  engine::Transform& ik = SELFIE_IK->transform();
  const float dt = engine::Time::DeltaTime();
  // Scaled by the frame time: at speed 100 and full stick, a 0.02 s frame turns 2 degrees.
  ik.Rotate(engine::Vec3{0, 1, 0}, engine::Input::GetAxis("Mouse X") * rotationSpeed * dt, engine::Space::Self);
  ik.Rotate(engine::Vec3{-1, 0, 0}, engine::Input::GetAxis("Mouse Y") * rotationSpeed * dt, engine::Space::Self);
  // Comes after both turns, so the move follows the new heading, along the object's own axes.
  ik.Translate(engine::Vec3{engine::Input::GetAxis("Horizontal") * movementSpeed * dt, 0,
                            engine::Input::GetAxis("Vertical") * movementSpeed * dt},
               engine::Space::Self);
}

}  // namespace game
