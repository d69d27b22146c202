/*
 * Open_Cahatr and Close_Chatr switch the character between walking and gliding, and isOpen_ gates
 * everything else. While open, Update reads the stick and grows the canopy, FixedUpdate turns the
 * stored input into forces, and the animator hook holds the seated pose. Opening records which
 * touch buttons were up, and closing undoes the changes to body, camera, animator and controller.
 * A collision, a message or a direct call can close it.
 */
#include "vehicles/parachute/ChatrehNejat.h"

#include "character/camera/CamPivotController.h"
#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerPhoneIK.h"
#include "character/ik/SeatedPose.h"
#include "character/phone/MobileScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Find.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

namespace {
// Accepts an unset reference and calls SetActive only on a real change.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
}  // namespace

void ChatrehNejat::Fields(engine::FieldVisitor& v) {
  FIELD(v, ForwardSpeed);
  FIELD(v, lift);
  FIELD(v, Yaw_Force);
  FIELD(v, Roll_Force);
  FIELD(v, Pitch_Force);
  FIELD(v, throttle);
  FIELD(v, OpenChatrBtn);
  FIELD(v, TPSButtons);
  FIELD(v, Chatr_UI);
  FIELD(v, ChatrOBJ);
  FIELD(v, PlayerRigid);
  FIELD(v, PlayerAnimator);
  FIELD(v, Controller);
  FIELD(v, TPScam);
  FIELD(v, ThirdPersonAnimatorController);
  FIELD(v, DrivingAnimator);
  FIELD(v, IKPoints);
}

void ChatrehNejat::Awake() {
  // References left unset in the scene fall back to components on this same object.
  if (!PlayerRigid) PlayerRigid = GetComponent<engine::Rigidbody>();
  if (!PlayerAnimator) PlayerAnimator = GetComponent<engine::Animator>();
  if (!Controller) Controller = GetComponent<ThirdPersonController>();
  if (Controller) Controller->ParachuteButton = OpenChatrBtn;
  OnMessage("Open_Cahatr", [this] { Open_Cahatr(); });
  OnMessage("Close_Chatr", [this] { Close_Chatr(); });
}

void ChatrehNejat::Start() {
  if (!TPScam) TPScam = engine::FindObjectOfType<CamPivotController>();
  // Taken once at start, so closing returns to this distance even if it was changed before the
  // opening.
  if (TPScam) savedCameraDistance_ = TPScam->Distance;
}

void ChatrehNejat::Open_Cahatr() {
  // A second opening would record the already hidden touch buttons as hidden, and closing would
  // then never bring them back.
  if (isOpen_) return;
  isOpen_ = true;
  if (auto* phoneIK = GetComponent<PlayerPhoneIK>()) phoneIK->SetEnabled(false);
  if (auto* phone = GetComponent<MobileScreen>()) {
    phone->IsMobile = true;
    phone->EqueMobile();
  }
  // With rotation frozen the steering torques could not turn the body.
  if (PlayerRigid) PlayerRigid->constraints &= ~engine::FreezeRotation;
  if (Controller) {
    Controller->OpenChatr = true;
    Controller->DecarseHelthWithFalling = 0;
    Controller->FallFrames = 0;
  }
  // Must be read before the next line hides the buttons.
  touchButtonsShown_ = TPSButtons && TPSButtons->ActiveSelf();
  Show(TPSButtons, false);
  // The controller that showed the button stops with the opening, so the button goes here.
  Show(OpenChatrBtn, false);
  Show(Chatr_UI, true);
  Show(ChatrOBJ, true);
  // Starts the canopy small so that Update has something to grow from on every opening.
  if (ChatrOBJ) ChatrOBJ->transform().SetLocalScale(Vec3(kClosedScale));
  if (PlayerAnimator && DrivingAnimator) PlayerAnimator->SetController(DrivingAnimator);
  if (Controller) Controller->SetEnabled(false);
  if (TPScam) TPScam->Distance = kOpenCameraDistance;
  // Drag makes the glide settle at a finite speed under steady thrust. Closing sets it to 0, not
  // to an earlier value.
  if (PlayerRigid) PlayerRigid->drag = 1;
}

void ChatrehNejat::Close_Chatr() {
  // Collisions call this whether or not the parachute is open, so a closed one must leave the
  // character untouched.
  if (!isOpen_) return;
  isOpen_ = false;
  // Clears the stick so a physics step that comes before the first Update of the next opening
  // applies no stale torque.
  rollInput_ = pitchInput_ = 0;
  if (Controller) Controller->OpenChatr = false;
  if (PlayerRigid) PlayerRigid->constraints |= engine::FreezeRotation;
  Show(TPSButtons, touchButtonsShown_);
  Show(Chatr_UI, false);
  if (ChatrOBJ) ChatrOBJ->transform().SetLocalScale(Vec3(kClosedScale));
  Show(ChatrOBJ, false);
  if (PlayerAnimator && ThirdPersonAnimatorController) PlayerAnimator->SetController(ThirdPersonAnimatorController);
  // Keeps the heading and drops the tilt: pitch 40, yaw 90, roll 15 becomes 0, 90, 0.
  const float yaw = PlayerRigid ? math::ToEuler(PlayerRigid->Rotation()).y : transform().EulerAngles().y;
  transform().SetRotation(math::Euler(0, yaw, 0));
  // Stops the spin left over from the glide.
  if (PlayerRigid) PlayerRigid->SetAngularVelocity(Vec3(0.f));
  if (Controller) Controller->SetEnabled(true);
  if (TPScam) TPScam->Distance = savedCameraDistance_;
  if (PlayerRigid) PlayerRigid->drag = 0;
}

void ChatrehNejat::Update() {
  if (!isOpen_) return;
  rollInput_ = engine::Input::GetAxis("PilotRoll");
  pitchInput_ = engine::Input::GetAxis("PilotPitch");
  if (ChatrOBJ) {
    engine::Transform& canopy = ChatrOBJ->transform();
    // Covers a share of the remaining gap each frame, so growth slows near full size: at 0.02 s
    // the share is 0.04, and 0.1 grows to 0.156.
    canopy.SetLocalScale(math::Lerp(canopy.LocalScale(), Vec3(kOpenScale), 2 * engine::Time::DeltaTime()));
  }
}

void ChatrehNejat::FixedUpdate() {
  engine::Rigidbody* body = PlayerRigid.Get();
  if (!isOpen_ || body == nullptr) return;
  const engine::Transform& t = transform();
  body->AddForce(t.Forward() * (ForwardSpeed * throttle));
  body->AddTorque(t.Up() * (yawInput_ * Yaw_Force));
  body->AddTorque(t.Right() * (pitchInput_ * Pitch_Force));
  // Roll turns about the backward axis, so positive input gives a negative turn about forward.
  body->AddTorque(-t.Forward() * (rollInput_ * Roll_Force));
  // Lift points along world up whatever the body's tilt, and uses total speed, falling included:
  // 10 m/s times 135 gives 1350 N.
  body->AddForce(Vec3(0, 1, 0) * (math::Magnitude(body->Velocity()) * lift));
}

void ChatrehNejat::OnCollisionEnter(const engine::Collision&) { Close_Chatr(); }

void ChatrehNejat::OnAnimatorIK(int) {
  engine::Animator* a = PlayerAnimator.Get();
  if (!isOpen_ || a == nullptr) return;
  // The points go by position: left hand before right, but right foot before left.
  HoldSeatedPose(*a, {IKPoints.Spine.Get(), IKPoints.leftHand.Get(), IKPoints.rightHand.Get(),
                      IKPoints.rightFoot.Get(), IKPoints.leftFoot.Get()});
}

}  // namespace game
