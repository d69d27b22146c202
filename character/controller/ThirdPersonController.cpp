/*
 * Drives the character from input to motion, and through falls, punches, zones and death. Update
 * reads input first, then turns the body and sets the flags; FixedUpdate turns those flags and
 * VelocityFactor into body velocity. VelocityFactor is the eased pace they share: Movement raises
 * and lowers it, a wall ahead lowers it, and footsteps and step climbing scale with it.
 * DirectionTransform holds the heading asked for, which the body turns toward. Named messages such
 * as "roll" and "move" change the flags from outside, and once IsDead is set, DeadFrame replaces
 * the normal update.
 */
#include "character/controller/ThirdPersonController.h"

#include <algorithm>

#include "character/camera/CamPivotController.h"
#include "character/controller/PlayerAbillitys.h"
#include "character/hud/GameManagerAndUI.h"
#include "character/input/QuennetInput.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "shell/save/DATA.h"

namespace game {

namespace math = engine::math;
using engine::Physics;
using engine::Quat;
using engine::Vec3;

void ThirdPersonController::Fields(engine::FieldVisitor& v) {
  FIELD(v, Speed);
  FIELD(v, RotationSpeed);
  FIELD(v, JumpForce);
  FIELD(v, AirInfluenceControll);
  FIELD(v, CurvedMovement);
  FIELD(v, BodyInclination);
  FIELD(v, RootMotion);
  FIELD(v, RootMotionSpeed);
  FIELD(v, RootMotionRotation);
  FIELD(v, RagdollWhenDie);
  FIELD(v, SlowmotionWhenDie);
  FIELD(v, WhatIsGround);
  FIELD(v, GroundCheckRadious);
  FIELD(v, GroundCheckHeighOfsset);
  FIELD(v, GroundCheckSize);
  FIELD(v, EnableStepCorrection);
  FIELD(v, FootstepHeight);
  FIELD(v, ForwardStepOffset);
  FIELD(v, StepHeight);
  FIELD(v, MaxFootstepTime);
  FIELD(v, FootstepAudioClips);
  FIELD(v, EnabledPunchAttacks);
  FIELD(v, PunchCollisionParticle);
  FIELD(v, CrosshairHitMask);
  FIELD(v, HumanoidSpine);
  FIELD(v, PivotWeapons);
  FIELD(v, Weapons);
}

// Handlers are bound by string, so a changed name here cuts off whoever sends the old one, with no
// compile error.
void ThirdPersonController::Awake() {
  OnMessage("roll", [this] { roll(); });
  OnMessage("rollout", [this] { rollout(); });
  OnMessage("move", [this] { move(); });
  OnMessage("nomove", [this] { nomove(); });
  OnMessage("ik", [this] { ik(); });
  OnMessage("noik", [this] { noik(); });
  OnMessage("Lpunch", [this] { Lpunch(); });
  OnMessage("Rpunch", [this] { Rpunch(); });
  OnMessage("uppunch", [this] { uppunch(); });
  OnMessage("reload", [this] { reload(); });
  OnMessage("bulletcasing", [this] { bulletcasing(); });
  // The big-jump cheat (CheatCodes).
  OnMessageOf<float>("SetJumpForce", [this](float force) { JumpForce = force; });
}

void ThirdPersonController::Start() {
  Abillitys = GetComponent<PlayerAbillitys>();
  GameManager = engine::FindObjectOfType<GameManagerAndUI>(true);
  Anim = GetComponent<engine::Animator>();
  Body = GetComponent<engine::Rigidbody>();
  Audio = GetComponent<engine::AudioSource>();
  CameraPivot = engine::FindObjectOfType<CamPivotController>(true);
  // The orbit rig's camera: with the vehicle and map cameras about, the first camera of
  // the scene need not be the one the player looks through.
  if (CameraPivot) MainCamera = CameraPivot->GetComponentInChildren<engine::Camera>(true);
  if (!MainCamera) MainCamera = engine::Camera::Main();
  Ragdoll = GetComponent<AdvancedRagdollController>();
  FootPlacement = GetComponent<QuennetFootPlacement>();
  if (Audio) Audio->SetVolume(math::Clamp01(DATA::GetFloat("EffectVol")));
  WeaponIndex = -1;
  // UpperChest is optional in a humanoid rig, hence the second try with Chest. A spine assigned
  // beforehand is kept. The camera follows this bone, and falls back to the character's own
  // position without it.
  if (!HumanoidSpine && Anim) {
    engine::Transform* spine = Anim->GetBoneTransform(engine::HumanBodyBones::UpperChest);
    if (spine == nullptr) spine = Anim->GetBoneTransform(engine::HumanBodyBones::Chest);
    if (spine != nullptr) HumanoidSpine = &spine->gameObject();
  }
  // As children that keep their local pose, the helpers start at the character's origin.
  // DirectionTransform is used for its transform alone, which works while the object is inactive.
  const auto helper = [this](const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name, gameObject().GetScene());
    o->transform().SetParent(&transform(), false);
    o->SetActive(false);
    return o;
  };
  DirectionTransform = helper("Direction Transform");
  DirectionTransform->transform().SetRotation(transform().Rotation());
  IKPositionLeftHand = helper("Left Hand IK Target");
  IKPositionRightHand = helper("Right Hand IK Target");
  StartWeapons();
}

void ThirdPersonController::SetBool(const char* name, bool value) {
  if (Anim) Anim->SetBool(name, value);
}
void ThirdPersonController::SetFloat(const char* name, float value) {
  if (Anim) Anim->SetFloat(name, value);
}
void ThirdPersonController::SetTrigger(const char* name) {
  if (Anim) Anim->SetTrigger(name);
}

// Yaw alone, so that looking up or down doesn't tilt the heading. Without a camera, input is taken
// along the world axes.
Quat ThirdPersonController::CameraYaw() const {
  if (!MainCamera) return math::Identity();
  return math::Euler(0, MainCamera->transform().EulerAngles().y, 0);
}

void ThirdPersonController::Update() {
  if (IsDead) {
    DeadFrame();
    return;
  }
  if (!DisableAllMove) {
    // Input goes first, since the calls after it read the flags it sets. When it finds the
    // character dead, the rest of this frame still runs and DeadFrame takes over in the next.
    HandleInputs();
    ControlRotation();
    PlayFootsteps();
    UpdateArmedState();
    DrivingState();
    CheckWeaponPickup();
    UpdateWeaponPivot();
    UpdateFootPlacement();
  }
  // Tested again instead of using else: if a call above has disabled movement, the armed layer and
  // the hand weight drop in this same frame.
  if (DisableAllMove) {
    if (Anim && Anim->LayerCount() > 1) Anim->SetLayerWeight(1, 0);
    HandIKWeight = 0;
  }
}

void ThirdPersonController::UpdateFootPlacement() {
  QuennetFootPlacement* feet = FootPlacement.Get();
  if (feet == nullptr) return;
  if (!IsGrounded || IsJumping || IsDriving || IsDead || IsRolling) {
    feet->BlockBodyPositioning = true;
    feet->EnableDynamicBodyPlacing = false;
    if (!IsRolling) feet->SmoothIKTransition = false;
  } else {
    feet->SmoothIKTransition = true;
    feet->EnableDynamicBodyPlacing = !IsCrouched;
  }
}

void ThirdPersonController::DeadFrame() {
  if (Abillitys) Abillitys->Health = 0;
  StopDriving();
  CanMove = IsArmed = IsRolling = WallInFront = InverseKinematics = false;
  IsRunning = IsCrouched = IsJumping = IsGrounded = false;
  if (Anim && Anim->LayerCount() > 1) Anim->SetLayerWeight(1, 0);
  if (IsRagdolled() || !Body) return;  // the limp bones carry the body now
  transform().SetRotation(math::Euler(0, Yaw(), 0));
  Body->useGravity = true;
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->isTrigger = false;
  // Keeps just the part of the velocity along Up: (3, -5, 2) becomes (0, -5, 0) when upright, so
  // the body falls without sliding on.
  Body->SetVelocity(math::Project(Body->Velocity(), Up()));
}

void ThirdPersonController::HandleInputs() {
  // Death is declared here, whatever lowered Health. With SlowmotionWhenDie, the end of the slow
  // motion also leads CamPivotController to load the map again.
  if (Abillitys && Abillitys->Health <= 0 && !IsDead) {
    SetTrigger("die");
    if (SlowmotionWhenDie && CameraPivot) CameraPivot->DoSlowMotion(0.3f, 4);
    if (RagdollWhenDie && Ragdoll) {
      Ragdoll->State = AdvancedRagdollController::Ragdolled;
      Ragdoll->TimeToGetUp = 900;
    }
    IsDead = true;
  }
  HorizontalInput = math::Clamp(QuennetInput::GetAxis(QuennetInput::MoveHorizontal), -1.f, 1.f);
  VerticalInput = math::Clamp(QuennetInput::GetAxis(QuennetInput::MoveVertical), -1.f, 1.f);

  // The three tests together make crouch last as long as the button is held: the press turns it
  // on, the hold keeps it on, the release ends it.
  if (IsGrounded && !IsRunning && !IsDriving) {
    if (QuennetInput::GetButtonDown(QuennetInput::CrouchButton)) IsCrouched = !IsCrouched;
    if (QuennetInput::GetButton(QuennetInput::CrouchButton)) IsCrouched = true;
    if (QuennetInput::GetButtonUp(QuennetInput::CrouchButton)) IsCrouched = false;
  }
  SetBool("crouched", IsCrouched);
  if (!IsDriving) CheckGround();
  if (ParachuteButton) {
    const bool offered = Body && Body->Velocity().y < kParachuteSpeed;
    if (ParachuteButton->ActiveSelf() != offered) ParachuteButton->SetActive(offered);
  }
  // Must follow CheckGround, because a fast fall overrides its result with IsGrounded = false, and
  // precede the SetBool calls, which pass both flags to the animator.
  FallDamage();
  SetBool("My_isfalling", Falling);
  SetBool("isgrounded", IsGrounded);
  SetBool("jumping", IsJumping);

  // Looks 0.6 m along the heading from 1 m above the feet. With a wall there the pace eases toward
  // 0, and Movement's unarmed branch doesn't raise it again while WallInFront holds.
  if (DirectionTransform && Physics::Raycast(transform().Position() + Up(), DirectionTransform->transform().Forward(), 0.6f,
                                             static_cast<uint32_t>(WhatIsGround), Physics::Triggers::Ignore)) {
    WallInFront = true;
    VelocityFactor = math::Lerp(VelocityFactor, 0.f, 5 * engine::Time::DeltaTime());
  } else {
    WallInFront = false;
  }
  Jump();
  // This fires the animation alone; the "roll" message raises IsRolling. EndRoll lowers it after 1
  // s even if "rollout" does not arrive.
  if (QuennetInput::GetButtonDown(QuennetInput::RollButton) && IsGrounded && !IsRolling) {
    SetTrigger("roll");
    Invoke("EndRoll", 1, [this] { IsRolling = false; });
  }
  Run();
  if (EnabledPunchAttacks && QuennetInput::GetButtonDown(QuennetInput::ShotButton) && !IsRolling && !IsDriving &&
      !IsArmed && !HasWeaponInHand())
    StartPunch();
  // FistTrigger delivers hits while IsAttacking holds, so this timeout closes that window.
  // StartPunch and Punch reset the timer, so a chain of punches keeps it open.
  if (IsAttacking) {
    AttackTimer += engine::Time::DeltaTime();
    if (AttackTimer >= kAttackSeconds) {
      AttackTimer = 0;
      IsAttacking = false;
    }
  }
  if (IsArmed && HasWeaponInHand()) WeaponInputs();
  if (!IsDriving) SwitchInputs();
}

void ThirdPersonController::CheckGround() {
  const Vec3 centre = transform().Position() + Up() * GroundCheckHeighOfsset;
  const auto hits = Physics::OverlapBox(centre, Vec3(GroundCheckRadious, GroundCheckSize, GroundCheckRadious),
                                        transform().Rotation(), static_cast<uint32_t>(WhatIsGround),
                                        Physics::Triggers::Ignore);
  // Just after take-off the box can still touch the ground; without the IsJumping test the
  // character would count as grounded in mid-jump.
  IsGrounded = !hits.empty() && !IsJumping;
}

// Damage is saved up during a fast fall and charged once the fall slows: 30 such frames cost 30 *
// kFallDamagePerFrame. While OpenChatr is set nothing is added, but what was saved before is still
// charged.
void ThirdPersonController::FallDamage() {
  const float vertical = Body ? Body->Velocity().y : 0.f;
  if (vertical < kFallSpeed) {
    Falling = true;
    IsGrounded = false;
    if (!OpenChatr) {
      DecarseHelthWithFalling += kFallDamagePerFrame;
      ++FallFrames;
    }
    return;
  }
  if (DecarseHelthWithFalling > 0 && Abillitys) Abillitys->Health -= DecarseHelthWithFalling;
  DecarseHelthWithFalling = 0;
  FallFrames = 0;
  if (!Abillitys || Abillitys->Health > 0) Falling = false;
}

void ThirdPersonController::Jump() {
  if (!QuennetInput::GetButtonDown(QuennetInput::JumpButton) || !IsGrounded || IsJumping || IsRolling || IsDriving ||
      JumpLocked)
    return;
  // JumpForce sets both strength and wait: 3 gives an impulse of 600 and locks jumping for 1.5 s.
  // IsJumping ends after 0.5 s, so that CheckGround can see the landing.
  if (Body) Body->AddForce(Up() * 200.f * JumpForce, engine::ForceMode::Impulse);
  IsGrounded = IsCrouched = false;
  IsJumping = true;
  Invoke("EndJump", 0.5f, [this] { IsJumping = false; });
  JumpLocked = true;
  // A JumpForce below 1.5 gives a negative wait: the lock lifts on the next frame.
  Invoke("JumpCooldown", JumpForce - 1.5f, [this] { JumpLocked = false; });
}

void ThirdPersonController::Run() {
  if (!Abillitys) return;
  const float dt = engine::Time::DeltaTime();
  if (QuennetInput::GetButton(QuennetInput::RunButton)) {
    // The run button alone counts as pushing forward. Run comes before ControlRotation, so the
    // heading already uses this value.
    if (HorizontalInput == 0 && VerticalInput == 0) VerticalInput = 1;
    if (Abillitys->RuningStamina > 0) {
      IsRunning = true;
      Abillitys->RuningStamina -= kStaminaPerSecond * dt;
    } else {
      IsRunning = false;
    }
    IsCrouched = false;
  } else {
    if (Abillitys->RuningStamina < PlayerAbillitys::kFullStamina) Abillitys->RuningStamina += kStaminaPerSecond * dt;
    IsRunning = false;
  }
  SetBool("running", IsRunning);
}

void ThirdPersonController::StartPunch() {
  if (!IsGrounded || IsArmed) return;
  AttackTimer = 0;
  IsAttacking = true;
  SetTrigger("punch");
  IsCrouched = false;
}

void ThirdPersonController::ControlRotation() {
  if (IsDriving || IsAttacking || !DirectionTransform) return;
  const float dt = engine::Time::DeltaTime();
  const Vec3 input(HorizontalInput, 0, VerticalInput);
  float yaw = Yaw();
  if (IsMoving && (std::abs(HorizontalInput) > 0.01f || std::abs(VerticalInput) > 0.01f)) {
    // Input is relative to the camera: with the camera at yaw 90, full right input, itself yaw 90,
    // gives a heading of 180. The next line then tilts the heading so that its up matches the
    // character's.
    const Quat heading = CameraYaw() * math::LookRotation(input);
    DirectionTransform->transform().SetRotation(math::FromToRotation(heading * math::Up(), Up()) * heading);
    yaw = math::LerpAngle(yaw, DirectionTransform->transform().EulerAngles().y, RotationSpeed * dt);
  }
  DirectionTransform->transform().SetPosition(transform().Position());

  const Vec3 forward = transform().Forward();
  const Vec3 headingForward = DirectionTransform->transform().Forward();
  float angle = math::Angle(forward, headingForward);
  // Angle has no sign, so the cross product supplies it: positive when the heading lies to the
  // right. A heading 90 degrees to the right makes the lean aim at 90 / 180 = 0.5.
  if (math::Dot(math::Cross(forward, headingForward), Up()) < 0) angle = -angle;
  if (IsMoving && BodyInclination && CanMove && !WallInFront && IsGrounded) {
    BodyRotation = math::Lerp(BodyRotation, angle / 180.f, 2.5f * dt);
    if (std::abs(angle) < 10) {
      BodyRotation = math::Lerp(BodyRotation, 0.f, 2 * dt);
      transform().SetRotation(math::Slerp(transform().Rotation(), DirectionTransform->transform().Rotation(), 3 * dt));
      // Read again after the turn, or the write of yaw further down would undo it.
      yaw = Yaw();
    }
  } else {
    BodyRotation = math::Lerp(BodyRotation, 0.f, 8 * dt);
  }
  SetFloat("bodyrotation", BodyRotation);

  if (IsArmed && HasWeaponInHand() && !IsRolling) {
    transform().SetRotation(math::Slerp(transform().Rotation(), CameraYaw(), 15 * dt));
  } else if (!(RootMotion && RootMotionRotation)) {
    const Vec3 e = transform().EulerAngles();
    transform().SetRotation(math::Euler(e.x, yaw, e.z));
  }
  if (Anim && Anim->LayerCount() > 1) Anim->SetLayerWeight(1, ArmedLayerWeight);
  SetBool("armed", IsArmed);
  if (IsRolling) {
    InverseKinematics = CanMove = false;
    ArmedLayerWeight = math::Lerp(ArmedLayerWeight, 0.f, 5 * dt);
    if (input != Vec3(0.f)) {
      const Quat toward = CameraYaw() * math::LookRotation(input);
      transform().SetRotation(math::Slerp(transform().Rotation(), toward, 8 * dt));
    }
  }
}

void ThirdPersonController::PlayFootsteps() {
  if (!IsGrounded || IsRolling || IsDriving || !CanMove || FootstepAudioClips.empty()) return;
  if (std::abs(HorizontalInput) <= 0.02f && std::abs(VerticalInput) <= 0.02f) {
    FootstepTimer = 0;
    return;
  }
  // Steps come at the pace of movement: at a factor of 0.5 the wait is twice MaxFootstepTime, and
  // from 1 upward it is MaxFootstepTime itself.
  FootstepTimer += engine::Time::DeltaTime() * math::Clamp01(VelocityFactor);
  if (FootstepTimer < MaxFootstepTime) return;
  engine::RaycastHit hit;
  if (!Physics::Raycast(transform().Position() + Up() * 0.5f, -Up(), hit, 1, static_cast<uint32_t>(WhatIsGround),
                        Physics::Triggers::Ignore))
    return;
  for (const FootstepAudios& surface : FootstepAudioClips) {
    // If no tag matches, the timer stays full and the ground is tested again in the next frame.
    if (surface.AudioClips.empty() || !hit.collider || !hit.collider->CompareTag(surface.SurfaceTag)) continue;
    const int pick = engine::Random::Range(0, static_cast<int>(surface.AudioClips.size()));
    if (Audio) Audio->PlayOneShot(surface.AudioClips[static_cast<size_t>(pick)]);
    FootstepTimer = 0;
  }
}

void ThirdPersonController::FixedUpdate() {
  if (IsDead) return;
  Movement();
  StepCorrection();
}

void ThirdPersonController::Movement() {
  const float dt = engine::Time::DeltaTime();
  SlopeCheck();
  if (Anim) {
    Anim->applyRootMotion = RootMotion && IsGrounded && !IsJumping && !IsRolling;
    if (RootMotion) Anim->updateMode = engine::AnimatorUpdateMode::AnimatePhysics;
  }
  // Between 0 and 0.01 IsMoving keeps its last value, so that faint input doesn't make it flicker.
  if (std::abs(HorizontalInput) > 0.01f || std::abs(VerticalInput) > 0.01f) IsMoving = true;
  if (HorizontalInput == 0 && VerticalInput == 0) IsMoving = false;
  if (!Body) return;

  if (IsArmed && HasWeaponInHand() && !IsDriving && !IsRolling) ArmedMovement();
  if (!IsArmed && !IsDriving) {
    ArmedLayerWeight = math::Lerp(ArmedLayerWeight, 0.f, 5 * dt);
    SetFloat("velocity", VelocityFactor);
    if (IsGrounded && CanMove && !IsAttacking && !RootMotion) {
      const Vec3 along = CurvedMovement ? transform().Forward() : DirectionTransform->transform().Forward();
      // The vertical speed is carried over, or gravity and jumps would be cancelled at each step.
      Body->SetVelocity(along * VelocityFactor * Speed + Up() * Body->Velocity().y);
    }
    if (!IsMoving || IsAttacking) {
      VelocityFactor = math::Lerp(VelocityFactor, 0.f, 5 * dt);
      // The eased factor never reaches 0 by itself, and the blend then still holds a trace
      // of the walk, whose root motion the animator scales up to the walk's whole pace.
      if (RootMotion && VelocityFactor < kStillFactor) VelocityFactor = 0;
      IsRunning = false;
    } else if (IsRunning && !WallInFront) {
      // Slopes lower the top pace and, in a run, quicken the approach to it: at 20 degrees a run
      // aims for 1.5 - 0.5 = 1.0 at rate 2.5, while a walk aims for 0.5 - 0.05 = 0.45.
      VelocityFactor = math::Lerp(VelocityFactor, 1.5f - GroundSlope / 40, (2 + GroundSlope / 40) * dt);
    } else if (!WallInFront) {
      VelocityFactor = math::Lerp(VelocityFactor, 0.5f - GroundSlope / 400, 5 * dt);
    }
  }
  if (Anim && Anim->LayerCount() > 1) Anim->SetLayerWeight(1, ArmedLayerWeight);
  SetBool("armed", IsArmed);
  if (IsRolling && !WallInFront) {
    transform().Translate(Vec3(0, 0, 4 * dt), engine::Space::Self);
    VelocityFactor = 0;
  }
  if (IsGrounded) {
    CanMove = true;
  } else {
    // Sinks 1 m/s on top of the body's own fall. Air steering adds speed: an AirInfluenceControll
    // of 10 gives 1 m/s for each second of input.
    transform().Translate(Vec3(0, -dt, 0), engine::Space::Self);
    if (IsMoving && DirectionTransform)
      Body->SetVelocity(Body->Velocity() + DirectionTransform->transform().Forward() * AirInfluenceControll / 10.f * dt);
  }
}

// The clip's root speed (its move over the step it covered) scaled by RootMotionSpeed: a
// factor of 1 walks at the clip's own pace whatever the step length.
void ThirdPersonController::OnAnimatorMove() {
  // Movement clears applyRootMotion in the air, in a jump and in a roll, so those cases stop here
  // too; armed motion has its own path in ArmedMovement.
  if (!RootMotion || !Anim || !Anim->applyRootMotion || !Body || IsArmed || IsDriving || IsDead) return;
  Body->SetVelocity(Anim->Velocity() * RootMotionSpeed + Up() * Body->Velocity().y);
  if (RootMotionRotation) transform().Rotate(Up(), Anim->DeltaRotation().y * 160.f, engine::Space::World);
}

void ThirdPersonController::SlopeCheck() {
  engine::RaycastHit hit;
  if (!Physics::Raycast(transform().Position() + Up() * 0.3f, -Up(), hit, 1, static_cast<uint32_t>(WhatIsGround),
                        Physics::Triggers::Ignore))
    return;
  GroundSlope = math::Magnitude(hit.normal) > 0 ? math::Angle(math::Up(), hit.normal) : 0.f;
  if (GroundSlope <= kSteepSlope) {
    IsSliding = false;
    firstSteepStep_ = true;
    return;
  }
  // The first steep step just arms the slide at speed 0; the following ones accelerate it. With
  // gravity -9.81 and 0.02 s steps, each adds about -0.2 m/s.
  if (firstSteepStep_ || !Body) {
    SlideSpeed = 0;
    IsSliding = true;
    firstSteepStep_ = false;
    return;
  }
  // Resting in a steep wedge the body no longer goes down: the slide starts over.
  if (Body->Velocity().y > -0.05f && SlideSpeed < -1) SlideSpeed = 0;
  SlideSpeed = std::max(SlideSpeed + Physics::Gravity().y * engine::Time::DeltaTime(), -kMaxSlideSpeed);
  const Vec3 v = Body->Velocity();
  Body->SetVelocity(Vec3(v.x, SlideSpeed, v.z));
}

void ThirdPersonController::StepCorrection() {
  if (!EnableStepCorrection || !IsGrounded || !IsMoving || !DirectionTransform || !Body) return;
  const Vec3 feet = transform().Position();
  const Vec3 ahead = DirectionTransform->transform().Forward();
  const auto mask = static_cast<uint32_t>(WhatIsGround);
  engine::RaycastHit down;
  // The ray starts 1.5 m up and is 2 m long, so it finds ground down to 0.5 m below the feet. A
  // drop of more than 5 cm there gets a downward push, which holds the character to descending
  // stairs.
  if (Physics::Raycast(feet + Up() * 1.5f + ahead * 0.3f, -Up(), down, 2, mask, Physics::Triggers::Ignore) &&
      down.point.y < feet.y - 0.05f)
    Body->AddForce(Vec3(0, -10, 0), engine::ForceMode::Impulse);

  // The ray ends StepHeight above the feet, so lower bumps are ignored: with FootstepHeight 0.4
  // and StepHeight 0.1 it finds tops between 0.1 and 0.4 m.
  const bool ledge = Physics::Raycast(feet + Up() * FootstepHeight + ahead * ForwardStepOffset, -Up(), stepHit_,
                                      FootstepHeight - StepHeight, mask, Physics::Triggers::Ignore);
  if (!ledge) stepHit_ = engine::RaycastHit{};
  if (!SteppingUp && ledge && stepHit_.point.y > feet.y + 0.03f) SteppingUp = true;
  if (!SteppingUp) return;
  // Done once the feet stand as high as the ledge, or when no ledge is ahead any more.
  if (!ledge || feet.y >= stepHit_.point.y - 0.005f) {
    SteppingUp = false;
    return;
  }
  const Vec3 target = stepHit_.point + Up() * ForwardStepOffset;
  // Scaled by VelocityFactor, so climbing speeds up with the pace and stops at a standstill.
  transform().SetPosition(math::Lerp(feet, target, 3 * VelocityFactor * engine::Time::DeltaTime()));
}

void ThirdPersonController::Punch(engine::HumanBodyBones forearm, float push, float shake) {
  IsAttacking = true;
  AttackTimer = 0;
  if (Body) Body->SetVelocity(transform().Forward() * push);
  engine::Transform* bone = Anim ? Anim->GetBoneTransform(forearm) : nullptr;
  if (bone == nullptr) return;
  const Vec3 forward = transform().Forward();
  engine::RaycastHit hit;
  // Starts 0.5 m behind the forearm, so that a surface the arm already touches is still hit, and
  // reaches 0.45 m beyond it. It decides just the spark and the shake; the hit itself comes from
  // FistTrigger.
  if (!Physics::Raycast(bone->Position() - forward * 0.5f, forward, hit, 0.95f, static_cast<uint32_t>(WhatIsGround),
                        Physics::Triggers::Ignore))
    return;
  if (PunchCollisionParticle) {
    engine::GameObject* spark = engine::Instantiate(*PunchCollisionParticle, hit.point, bone->Rotation());
    engine::Destroy(spark, 1);
  }
  if (CameraPivot) CameraPivot->Shake(shake);
}

void ThirdPersonController::roll() {
  IsRolling = true;
  InverseKinematics = false;
}

void ThirdPersonController::rollout() {
  IsRolling = false;
  CanMove = true;
  InverseKinematics = true;
}

void ThirdPersonController::move() {
  DisableAllMove = false;
  CanMove = true;
}

void ThirdPersonController::nomove() { CanMove = false; }

void ThirdPersonController::DisableLocomotion() {
  // Update no longer reads input while DisableAllMove is set, but FixedUpdate goes on; leftover
  // values would keep the character walking.
  HorizontalInput = VerticalInput = VelocityFactor = 0;
  DisableAllMove = true;
}

void ThirdPersonController::DisableLocomotionForTime(float seconds) {
  DisableLocomotion();
  Invoke("EnableMove", seconds, [this] { EnableMove(); });
}

void ThirdPersonController::Zone(const engine::GameObject& other) {
  if (other.CompareTag("DeadZone")) {
    // Empties health and leaves the death itself to HandleInputs, with its animation, slow motion
    // and ragdoll.
    if (Abillitys) Abillitys->Health = 0;
    engine::Log::Info("Killed by Dead Zone");
  } else if (other.CompareTag("RagdollZone") && Ragdoll) {
    Ragdoll->State = AdvancedRagdollController::Ragdolled;
    engine::Log::Info("Ragdolled");
  }
}

void ThirdPersonController::OnTriggerEnter(engine::Collider& other) {
  Zone(other.gameObject());
  // While driving, VehicleInArea is the vehicle being ridden, which the camera follows, so passing
  // another area must not replace it.
  if (IsDriving || !other.CompareTag("VehicleArea")) return;
  VehicleInArea = other.GetComponentInParent<Vehicle>();
  ToEnterVehicle = static_cast<bool>(VehicleInArea);
}

void ThirdPersonController::OnTriggerExit(engine::Collider& other) {
  if (IsDriving || !other.CompareTag("VehicleArea")) return;
  VehicleInArea = nullptr;
  ToEnterVehicle = false;
}

// Lets a zone built as a solid collider work like one built as a trigger.
void ThirdPersonController::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) Zone(*collision.gameObject);
}

}  // namespace game
