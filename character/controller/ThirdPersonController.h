#pragma once
// The player's body on foot: a capsule rigid body carrying the animated humanoid. Each
// frame it reads the on-foot controls (QuennetInput), checks the ground, crouches, jumps,
// rolls, runs on stamina, punches and turns toward the camera's heading; each physics step
// it sets the ground velocity (heading × VelocityFactor × Speed, the factor easing toward
// targets that fall with the slope), slides down steep ground and steps over small
// ledges. With RootMotion the animation moves the body instead, in step with physics: the
// clip's own speed × RootMotionSpeed, turning by its root rotation. Falls faster than 7 m/s
// cost 0.7 health per frame on landing (none under an open parachute, whose open button
// shows while it falls faster than 10 m/s); a "DeadZone"
// kills, a "RagdollZone" throws the body limp. At zero health it plays "die", slows time
// through the orbit camera (which then reloads the map) and goes limp for good.
//
// In the "VehicleArea" of the package's own car or motorcycle the enter-vehicle button gets
// on: the body sits at the vehicle's PlayerLocation (a gravity-free trigger moving at the
// vehicle's velocity), hands and feet on its grips, and the vehicle drives under the move
// keys; the button again gets off beside it.
//
// Animation parameters written: triggers "die", "roll", "punch"; bools "crouched",
// "My_isfalling", "isgrounded", "jumping", "running", "armed", "driving"; floats
// "bodyrotation", "velocity". Animation events served: "roll", "rollout", "move",
// "nomove", "ik", "noik", "Lpunch", "Rpunch", "uppunch".
//
// Armed, it carries every weapon of `Weapons` hidden in the right hand, the list index being
// the weapon's switch id, and shows the one in hand (ThirdPersonController_Weapons.cpp):
// switching skips locked weapons, firing follows the weapon's fire mode, a reload ends on
// the "reload" event, a pickup ray from the camera unlocks a weapon lying on layer 14.
// Weapon parameters: triggers "reload", "pullbolt"; floats "vertical", "horizontal".
#include <cstdint>
#include <vector>

#include "character/controller/FootstepAudios.h"
#include "character/ik/QuennetFootPlacement.h"
#include "character/ragdoll/AdvancedRagdollController.h"
#include "character/vehicle/Vehicle.h"
#include "character/weapons/Weapon.h"
#include "character/weapons/WeaponAimRotationCenter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace game {

class CamPivotController;
class GameManagerAndUI;
class PlayerAbillitys;

class ThirdPersonController final : public engine::Component,
                                    public engine::AnimatorIKHandler,
                                    public engine::AnimatorMoveHandler {
  ENGINE_COMPONENT(ThirdPersonController)

 public:
  static constexpr float kFallSpeed = -7;          // m/s; faster downward falls hurt
  static constexpr float kParachuteSpeed = -10;    // m/s; faster downward falls offer the parachute
  static constexpr float kFallDamagePerFrame = 0.7f;
  static constexpr float kStaminaPerSecond = 8;
  static constexpr float kAttackSeconds = 0.7f;
  static constexpr float kSteepSlope = 45;         // degrees; steeper ground slides
  // A slide accelerates no further than this (m/s), short of the fall that hurts, and stops
  // building once the body no longer goes down.
  static constexpr float kMaxSlideSpeed = 6;
  // With root motion a speed factor below this is standing still.
  static constexpr float kStillFactor = 0.01f;

  float Speed = 3;                  // ground velocity = heading × VelocityFactor × Speed
  float RotationSpeed = 3;          // per second, fraction of the turn toward the heading
  float JumpForce = 2.5f;           // impulse = up × 200 × JumpForce (N s); cooldown JumpForce − 1.5 s
  float AirInfluenceControll = 0.5f;
  bool CurvedMovement = true;       // unarmed movement follows the body's forward
  bool BodyInclination = true;
  bool RootMotion = false;
  float RootMotionSpeed = 1;
  bool RootMotionRotation = true;
  bool RagdollWhenDie = false;
  bool SlowmotionWhenDie = false;
  int WhatIsGround = 1;             // layer mask of ground, walls, steps and punch targets
  float GroundCheckRadious = 0.1f;  // m, half width and depth of the ground box
  float GroundCheckHeighOfsset = 0; // m, the box's centre above the feet
  float GroundCheckSize = 1;        // m, half height of the ground box
  bool EnableStepCorrection = true;
  float FootstepHeight = 0.55f;     // m, start of the step ray above the feet
  float ForwardStepOffset = 0.3f;   // m, how far ahead the step ray starts
  float StepHeight = 0.05f;         // m; the step ray is FootstepHeight − StepHeight long
  float MaxFootstepTime = 0.45f;    // s between footsteps at full speed
  std::vector<FootstepAudios> FootstepAudioClips;
  bool EnabledPunchAttacks = false;
  engine::Ref<engine::GameObject> PunchCollisionParticle;  // template spawned where a punch lands
  int CrosshairHitMask = 1;
  engine::Ref<engine::GameObject> HumanoidSpine;          // bone object; found when unset
  engine::Ref<engine::GameObject> PivotWeapons;           // holds the weapons and their hand slots
  std::vector<engine::Ref<Weapon>> Weapons;               // index = weapon switch id

  void Fields(engine::FieldVisitor& v) override;

  // References found at start.
  engine::Ref<PlayerAbillitys> Abillitys;
  engine::Ref<GameManagerAndUI> GameManager;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::Rigidbody> Body;
  engine::Ref<engine::AudioSource> Audio;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<CamPivotController> CameraPivot;
  engine::Ref<AdvancedRagdollController> Ragdoll;  // optional
  engine::Ref<QuennetFootPlacement> FootPlacement;  // optional
  engine::Ref<engine::GameObject> DirectionTransform;
  engine::Ref<engine::GameObject> IKPositionLeftHand;
  engine::Ref<engine::GameObject> IKPositionRightHand;
  // The parachute's open button, handed over by the parachute on the same object.
  engine::Ref<engine::GameObject> ParachuteButton;

  // Run-time state others read.
  float HorizontalInput = 0, VerticalInput = 0;
  float VelocityFactor = 0;
  float BodyRotation = 0;
  float GroundSlope = 0;  // degrees
  float SlideSpeed = 0;   // m/s, vertical
  bool SteppingUp = false;
  float FootstepTimer = 0, AttackTimer = 0;
  bool JumpLocked = false;
  int WeaponIndex = -1;
  engine::Ref<Weapon> WeaponInUse;
  engine::Ref<WeaponAimRotationCenter> WeaponPositions;
  uint32_t PickupMask = 0;
  bool ToPickupWeapon = false, Shot = false, CanShoot = false;
  float ArmedLayerWeight = 0, HandIKWeight = 0;
  bool IsDead = false, DisableAllMove = false, CanMove = true, IsMoving = false, IsRunning = false;
  bool IsCrouched = false, IsJumping = false, IsGrounded = true, IsAttacking = false, IsArmed = false;
  bool IsAiming = false, IsRolling = false, IsDriving = false, IsReloading = false, WallInFront = false;
  bool InverseKinematics = true, Falling = false, OpenChatr = false, IsSliding = false;
  bool ToEnterVehicle = false;
  engine::Ref<Vehicle> VehicleInArea;  // the package vehicle whose boarding area the body stands in
  float DecarseHelthWithFalling = 0;
  // Frames counted into DecarseHelthWithFalling during the current fall.
  int FallFrames = 0;

  // Animation events and UI buttons.
  void roll();
  void rollout();
  void move();
  void nomove();
  void ik() { InverseKinematics = true; }
  void noik() { InverseKinematics = false; }
  void EnableMove() { DisableAllMove = false; }
  void DisableLocomotion();
  void DisableLocomotionForTime(float seconds);
  void Lpunch() { Punch(engine::HumanBodyBones::LeftLowerArm, 2, 2); }
  void Rpunch() { Punch(engine::HumanBodyBones::RightLowerArm, 1, 3); }
  void uppunch() { Punch(engine::HumanBodyBones::LeftLowerArm, 1, 4); }
  // Weapons.
  enum class SwitchDirection { Forward = 0, Backward = 1 };
  static constexpr float kSlowMotionScale = 0.2f;  // while the weapon wheel is open
  static constexpr float kFireIKWeight = 0.7f;     // the hands must be this far on the grips to fire
  static constexpr float kSwitchIKWeight = 0.4f;
  void SwitchWeapon(SwitchDirection direction);
  void _NextWeapon();   // forward, unless the phone is in hand
  void _NextWeapon1();  // forward
  // Puts any weapon away and cancels a reload.
  void SetNullWeapon();
  void SetSlowMotion();
  // Wheel entry n: 0 = unarmed, n = weapon n - 1 or the next unlocked one after it.
  void ChangeWeaponFromWheel(int n);
  void PullWeaponTrigger();
  void reload();
  void bulletcasing();
  // The layer-14 object the pickup ray rests on, if any.
  engine::GameObject* PickupInView() const { return pickupInView_.Get(); }

  // Off the package vehicle's seat at once (the ragdoll, a death): the vehicle stops taking
  // the keys and the body is solid again, limbs and all.
  void StopDriving();

  // The body lies limp under physics.
  bool IsRagdolled() const { return Ragdoll && Ragdoll->RagdollEnabled; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnAnimatorIK(int layerIndex) override;
  void OnAnimatorMove() override;

 private:
  void StartWeapons();
  void UpdateArmedState();
  void WeaponInputs();
  void SwitchInputs();
  void CheckWeaponPickup();
  void UpdateWeaponPivot();
  void ArmedMovement();
  void ShowWeaponInHand();
  bool HasWeaponInHand() const;
  void DeadFrame();
  void HandleInputs();
  void CheckGround();
  void FallDamage();
  void Jump();
  void Run();
  void StartPunch();
  void ControlRotation();
  void PlayFootsteps();
  void UpdateFootPlacement();
  void DrivingState();
  void DrivingIK();
  // The limbs' colliders: off while seated, so that they neither shove the vehicle nor catch on it.
  void SetLimbCollidersEnabled(bool on);
  void Movement();
  void SlopeCheck();
  void StepCorrection();
  void Punch(engine::HumanBodyBones forearm, float push, float shake);
  void Zone(const engine::GameObject& other);
  engine::Vec3 Up() const { return transform().Up(); }
  float Yaw() const { return transform().EulerAngles().y; }
  engine::Quat CameraYaw() const;
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);
  void SetTrigger(const char* name);

  engine::RaycastHit stepHit_;
  engine::Ref<engine::GameObject> pickupInView_;
  bool firstSteepStep_ = true;
};

}  // namespace game
