/*
 * Counts bullet hits on a traffic car and swaps its whole parts for wreck parts when it is
 * destroyed. Bullets pass through the hit counter to the explosion, while a shell goes straight to
 * the wreck step, so both routes end in one place, where the destroyed flag limits the kill report
 * to one per life. OnEnable undoes the damage, so the same object can be brought out again.
 */
#include "world/people/Npc_Car_Function.h"

#include "character/controller/PlayerAbillitys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "world/people/CityKills.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* object = o.Get()) object->SetActive(shown);
}

}  // namespace

void Npc_Car_Function::Start() {
  if (auto* audio = gameObject().GetComponent<engine::AudioSource>()) audio->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
  // The lights need both the saved night setting and the city scene; in another scene they stay
  // off even at night.
  const bool night = DATA::GetBool(SavedKeys::kIsNight) &&
                     engine::Runtime::Current().Scenes().ActiveSceneName() == "City_v2";
  Show(NightLights, night);
}

void Npc_Car_Function::OnEnable() {
  hitCount_ = 0;
  destroyed_ = false;
  // A blast left from the car's last life would play again.
  if (engine::GameObject* blast = explosion_.Get()) engine::Destroy(blast);
  explosion_.Reset(nullptr);
  Show(ExlosSmoke, false);
  Show(ExplosFlamor, false);
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  // The two lists pair up by index but may differ in length: with 5 wreck parts and 3 poses, parts
  // 3 and 4 are hidden without being moved back.
  const size_t parts = std::min(DestroyedObj.size(), DefaultPosition.size());
  for (size_t i = 0; i < DestroyedObj.size(); ++i) {
    engine::GameObject* part = DestroyedObj[i].Get();
    if (part == nullptr) continue;
    if (const engine::GameObject* rest = i < parts ? DefaultPosition[i].Get() : nullptr)
      part->transform().SetPositionAndRotation(rest->transform().Position(), rest->transform().Rotation());
    part->SetActive(false);
  }
  for (const auto& part : DefaultObj) Show(part, true);
}

void Npc_Car_Function::ReceveBullet() {
  if (destroyed_) return;
  ++hitCount_;
  // The stages add up: bullet 40 passes this check too, so the flames join the smoke, and bullet
  // 50 passes all three.
  if (hitCount_ < kSmokeHits) return;
  Show(ExlosSmoke, true);
  if (hitCount_ < kFlameHits) return;
  Show(ExplosFlamor, true);
  if (hitCount_ < kExplodeHits) return;
  Explode();
}

void Npc_Car_Function::Explode() {
  if (const engine::GameObject* effect = ExplosionTemplate.Get())
    explosion_.Reset(engine::Instantiate(*effect, transform().Position(), transform().Rotation(), &transform()));
  // A player at 7.9 m loses 70 health, one at exactly 8 m loses none.
  if (auto* player = engine::FindObjectOfType<PlayerAbillitys>();
      player != nullptr && engine::math::Distance(player->transform().Position(), transform().Position()) < kBlastRadius)
    player->Health -= kBlastDamage;
  if (auto* audio = gameObject().GetComponent<engine::AudioSource>(); audio != nullptr && ExplosionSound)
    audio->PlayOneShot(ExplosionSound);
  // The destroyed flag must still be false here, or this call would return before swapping the
  // parts and reporting the kill.
  DestroyWithBulletTank();
}

void Npc_Car_Function::DestroyWithBulletTank() {
  if (destroyed_) return;
  destroyed_ = true;
  CityKills::Report();
  // A kinematic body is no longer moved by forces or collisions, so the wreck stays put until
  // OnEnable releases it.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  for (const auto& part : DefaultObj) Show(part, false);
  for (const auto& part : DestroyedObj) Show(part, true);
}

}  // namespace game
