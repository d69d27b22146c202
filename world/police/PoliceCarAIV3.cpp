/*
 * Runs a pursuit car from arrival to wreck. Update watches the CarAI for a stop, starts
 * LetPatrolsOut once and drops the car when the player is far away. Hits enter through ReceiveHit:
 * bullets add up in HitCount_ and call up smoke, fire and an explosion, while heavy weapons go
 * straight to DestroyWithBulletTank. Both routes end there, where IsDestroyed_ makes the wreck
 * final until OnEnable restores the intact look.
 */
#include "world/police/PoliceCarAIV3.h"

#include "character/controller/PlayerAbillitys.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "world/police/PoliceChaseV3.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void PoliceCarAIV3::Fields(engine::FieldVisitor& v) {
  FIELD(v, ExplosionSound);
  FIELD(v, ExplosionTemplate);
  FIELD(v, ExlosSmoke);
  FIELD(v, ExplosFlamor);
  FIELD(v, NightLights);
  FIELD(v, DestroyedObj);
  FIELD(v, DefaultPosition);
  FIELD(v, DefaultObj);
  FIELD(v, Npc_PoliceMan);
  FIELD(v, PatrolExitPosRight);
  FIELD(v, PatrolExitPosLeft);
}

void PoliceCarAIV3::Start() {
  CarAIDriver_.Reset(gameObject().GetComponent<CarAI>());
  Audio_.Reset(gameObject().GetComponent<engine::AudioSource>());
  if (Audio_) Audio_->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
  Show(NightLights,
       DATA::GetBool(SavedKeys::kIsNight) && engine::Runtime::Current().Scenes().ActiveSceneName() == "City_v2");
}

void PoliceCarAIV3::OnEnable() {
  HitCount_ = 0;
  IsDestroyed_ = false;
  Show(ExlosSmoke, false);
  Show(ExplosFlamor, false);
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  for (size_t i = 0; i < DestroyedObj.size(); ++i) {
    engine::GameObject* part = DestroyedObj[i].Get();
    if (part == nullptr) continue;
    // Each wreck part is paired with its rest pose by index; a part without a pose stays where it
    // is.
    if (i < DefaultPosition.size() && DefaultPosition[i]) {
      part->transform().SetPositionAndRotation(DefaultPosition[i]->transform().Position(), DefaultPosition[i]->transform().Rotation());
    }
    part->SetActive(false);
  }
  for (const auto& part : DefaultObj) Show(part, true);
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

void PoliceCarAIV3::Update() {
  CarAI* driver = CarAIDriver_.Get();
  // Wrecking disables the driver too, so a car destroyed before it stops lets nobody out.
  if (driver != nullptr && driver->Enabled() && driver->IsStopped() && !PatrolsExited_) {
    StartCoroutine(LetPatrolsOut());
    driver->SetEnabled(false);
    PatrolsExited_ = true;
  }
  const engine::GameObject* target = player_.Get();
  const engine::Transform* player = target ? &target->transform() : nullptr;
  // Wrecks are measured as well, so one left behind may go before its 8 s are up.
  if (player != nullptr && engine::math::Distance(transform().Position(), player->Position()) > kGoneDistance) {
    if (auto* chase = PoliceChaseV3::Find()) chase->Forget(gameObject());
    engine::Destroy(&gameObject());
  }
}

engine::Routine PoliceCarAIV3::LetPatrolsOut() {
  co_await engine::WaitSeconds(kLetOutDelay);
  const engine::GameObject* prototype = Npc_PoliceMan.Get();
  if (prototype == nullptr) co_return;
  for (const auto* exit : {&PatrolExitPosLeft, &PatrolExitPosRight}) {
    // A car without an exit marker on one side lets that man out at its own position.
    const engine::Vec3 at = *exit ? (*exit)->transform().Position() : transform().Position();
    engine::GameObject* man = engine::Instantiate(*prototype, at, engine::Quat(1, 0, 0, 0));
    man->SetActive(true);
    // These men go on a list of their own, so they do not delay the next batch of police.
    if (auto* chase = PoliceChaseV3::Find()) chase->AddLetOut(*man);
  }
}

// Kinds other than bullets, rockets and shells leave a car unharmed.
void PoliceCarAIV3::ReceiveHit(const DamageHit& hit) {
  if (hit.kind == DamageHit::Kind::Bullet) {
    ReceveBullet();
  } else if (hit.kind == DamageHit::Kind::Rocket || hit.kind == DamageHit::Kind::Shell) {
    DestroyWithBulletTank();
  }
}

// The stages build on each other: hit 40 passes the smoke test, then shows the flames and stops;
// hit 50 passes all three tests and goes on to the blast.
void PoliceCarAIV3::ReceveBullet() {
  if (IsDestroyed_) return;
  ++HitCount_;
  if (HitCount_ < kSmokeHits) return;
  Show(ExlosSmoke, true);
  if (HitCount_ < kFlameHits) return;
  Show(ExplosFlamor, true);
  if (HitCount_ < kExplodeHits) return;
  // Made as a child of the car, so the effect goes away with the wreck at the latest.
  if (ExplosionTemplate) {
    engine::Instantiate(*ExplosionTemplate, transform().Position(), engine::Quat(1, 0, 0, 0), &transform())
        ->SetActive(true);
  }
  // Distance is taken to the player's current object but health from the character, so a player
  // sitting in a car is hurt too. At exactly 8 m the blast does nothing.
  const engine::GameObject* target = player_.Get();
  PlayerAbillitys* health = player_.Health();
  if (target != nullptr && health != nullptr &&
      engine::math::Distance(target->transform().Position(), transform().Position()) < kBlastRadius) {
    health->Health -= kBlastDamage;
  }
  if (Audio_) Audio_->PlayOneShot(ExplosionSound);
  // Comes last and sets IsDestroyed_, so the blast above happens once. A rocket or shell skips the
  // blast and its damage.
  DestroyWithBulletTank();
}

void PoliceCarAIV3::DestroyWithBulletTank() {
  if (IsDestroyed_) return;
  IsDestroyed_ = true;
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  // With its box collider off the car could fall through the ground, so physics stops moving it.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  for (const auto& part : DefaultObj) Show(part, false);
  for (const auto& part : DestroyedObj) Show(part, true);
  if (CarAIDriver_) CarAIDriver_->SetEnabled(false);
  if (auto* chase = PoliceChaseV3::Find()) {
    // The wreck gives up its place in the chase at once, and new police can come while it still
    // lies there.
    chase->Forget(gameObject());
    chase->KillPeopoleCalled();
  }
  engine::Destroy(&gameObject(), kWreckLife);
}

// Runs however the car is removed, so no icon outlives it on the minimap.
void PoliceCarAIV3::OnDestroy() {
  if (auto* icon = gameObject().GetComponent<engine::MinimapIcon>()) icon->Remove();
}

}  // namespace game
