/*
 * Turns a walking pedestrian into a limp body and back. Hits and fast player collisions both lead
 * to one death method, which hands the body from the animator to the ragdoll, starts the scream
 * and removal timers, reports the kill and spreads panic. The dead flag makes later hits on the
 * body harmless, and OnEnable clears it and reverses the physical changes before the next life.
 */
#include "world/people/Npc_Functions.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficSpawner.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "world/people/CityKills.h"
#include "world/people/PedestrianController.h"

namespace game {

void Npc_Functions::Start() {
  SetRagdoll(false);
  if (auto* audio = gameObject().GetComponent<engine::AudioSource>()) audio->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
}

void Npc_Functions::OnEnable() {
  dead_ = false;
  // Ends a panic from the last life, which would otherwise leave the multiplier at 5 instead of
  // 1.5.
  if (auto* controller = gameObject().GetComponent<PedestrianController>())
    controller->speedMultiplier = PedestrianController::kWalkMultiplier;
  SetRagdoll(false);
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->isTrigger = false;
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

// While off, the bones' bodies are kinematic and their colliders disabled, so they follow the
// animation and touch nothing. Without hips the call changes nothing.
void Npc_Functions::SetRagdoll(bool on) {
  engine::GameObject* hips = Hips.Get();
  if (hips == nullptr) return;
  // The bodies are made the first time they are needed.
  if (auto* ragdoll = gameObject().GetComponent<engine::Ragdoll>(); ragdoll != nullptr && on && !ragdoll->Built())
    ragdoll->Build();
  // Looked up after the build, so that bodies made just now are switched as well.
  for (engine::Rigidbody* body : hips->GetComponentsInChildren<engine::Rigidbody>()) {
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
    body->isKinematic = !on;
  }
  for (engine::Collider* collider : hips->GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(on);
}

void Npc_Functions::DeadWithBulletTank() {
  if (dead_ || !gameObject().ActiveInHierarchy()) return;
  dead_ = true;
  SetRagdoll(true);
  // As a trigger the walking collider no longer blocks anything, leaving contact to the ragdoll's
  // own colliders.
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->isTrigger = true;
  // A running animator would keep writing the bones' poses over the ragdoll's.
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
  PlayScreamSound();
  StartCoroutine(DisableWalkerAfterDeath());
  CityKills::Report();
  PedestrianController::PanicAround(transform().Position());
}

void Npc_Functions::PlayScreamSound() {
  const auto& screams = Woman ? ScreamSoundsWoman : ScreamSoundsMan;
  auto* audio = gameObject().GetComponent<engine::AudioSource>();
  if (audio == nullptr || screams.empty()) return;
  audio->SetClip(screams[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(screams.size())))]);
  // The source is held by a Ref, not a raw pointer, because it may be gone by the time the delay
  // ends.
  Invoke("Scream", kScreamDelay, [audio = engine::Ref<engine::AudioSource>(audio)] {
    if (engine::AudioSource* a = audio.Get()) a->Play();
  });
}

engine::Routine Npc_Functions::DisableWalkerAfterDeath() {
  co_await engine::WaitSeconds(kBodyStaysSeconds);
  // The spawner takes the walker back when there is one; otherwise the object is just switched
  // off.
  if (auto* spawner = engine::FindObjectOfType<engine::TrafficSpawner>())
    spawner->DisableWalker(gameObject(), true, false);
  else
    gameObject().SetActive(false);
}

void Npc_Functions::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Rigidbody* body = collision.rigidbody;
  // The speed tested is the other body's own, so walking into a standing car kills nobody, and
  // exactly 5 m/s is still survived.
  if (body == nullptr || engine::math::Magnitude(body->Velocity()) <= kRunOverSpeed) return;
  // The tag may sit on the object that was hit or on the one holding the rigid body, so both are
  // checked.
  const bool player = (collision.gameObject != nullptr && collision.gameObject->CompareTag("Player")) ||
                      body->gameObject().CompareTag("Player");
  if (player) DeadWithBulletTank();
}

}  // namespace game
