// Crashes: sparks at the contact, dents in the body meshes, the crash sound and the crash
// counter that sets the bonnet smoking and burning, and the repair that undoes it all.
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_CreateAudioSource.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::math::Clamp01;

namespace {

constexpr float kMinimumCollisionForce = 5.f;        // m/s of relative speed a crash needs
constexpr float kMinimumVertDistanceForDamagedMesh = 0.002f;  // m a repaired vertex may still stray
constexpr int kSmokingCrashes = 30;
constexpr int kBurningCrashes = 40;
// Relative speed at which the crash sound plays at full volume (m/s).
constexpr float kLoudestCrash = 15.f;

}  // namespace

void Dravik_CarControllerV3::InitDamage() {
  if (deformableMeshFilters.empty()) {
    // Wheels turn and keep their shape: everything else under the car can dent, the parts
    // the car's look shows later too. A mesh gets its own copy only when first dented.
    const engine::Ref<engine::GameObject>* wheels[] = {&FrontLeftWheelTransform, &FrontRightWheelTransform,
                                                       &RearLeftWheelTransform, &RearRightWheelTransform};
    for (engine::MeshFilter* filter : GetComponentsInChildren<engine::MeshFilter>(true)) {
      bool underWheel = false;
      for (const auto* wheel : wheels) {
        if (*wheel && filter->transform().IsChildOf((*wheel)->transform())) underWheel = true;
      }
      if (!underWheel) deformableMeshFilters.emplace_back(filter);
    }
  }
  deformableMeshes_.clear();
  for (const auto& filter : deformableMeshFilters) {
    DeformableMesh mesh;
    if (filter && mesh.Bind(*filter)) deformableMeshes_.push_back(std::move(mesh));
  }
  const Dravik_Settings* settings = SettingsAsset();
  if (settings == nullptr || !settings->contactParticles || !allContactParticles_) return;
  for (int i = 0; i < maximumContactSparkle; ++i) {
    engine::GameObject* spark = engine::Instantiate(*settings->contactParticles, transform().Position(),
                                                    transform().Rotation(), &allContactParticles_->transform());
    auto* particles = spark->GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) continue;
    particles->emission.enabled = false;
    contactSparkles_.emplace_back(particles);
  }
}

void Dravik_CarControllerV3::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.contacts.empty() || engine::math::Magnitude(collision.relativeVelocity) < kMinimumCollisionForce) {
    return;
  }
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  if (registry != nullptr && registry->activePlayerVehicle == this) OnDravikPlayerCollision.Invoke(this, collision);
  if (!useDamage || collision.gameObject == nullptr ||
      ((static_cast<unsigned>(damageFilter) >> collision.gameObject->Layer()) & 1u) == 0) {
    return;
  }
  Sparkle(collision.contacts.front().point);
  Deform(collision);
  CountCrash(collision);
}

void Dravik_CarControllerV3::Sparkle(const engine::Vec3& at) {
  for (const auto& spark : contactSparkles_) {
    if (!spark) continue;
    if (spark->IsPlaying()) break;
    spark->transform().SetPosition(at);
    spark->emission.enabled = true;
    spark->Play();
  }
}

void Dravik_CarControllerV3::Deform(const engine::Collision& collision) {
  // A scrape along the car's up axis pushes nothing in; a square hit pushes the most.
  const engine::Vec3 normal = collision.contacts.front().normal;
  const engine::Vec3 c =
      collision.relativeVelocity * (1 - std::abs(glm::dot(transform().Up(), normal)));
  const float length = engine::math::Magnitude(c);
  if (length <= 0) return;
  const float strength = std::abs(glm::dot(normal, c / length));
  if (length * strength < kMinimumCollisionForce) return;
  repaired = false;
  localImpulse_ = transform().InverseTransformDirection(c) * (damageMultiplier / 50.f);
  DeformableMesh::Dent dent;
  dent.impulse = localImpulse_;
  dent.strength = strength;
  dent.radius = damageRadius;
  dent.randomize = randomizeVertices;
  dent.maximum = maximumDamage;
  dent.rotation = deformRotation_;
  std::vector<engine::Vec3> points;
  for (DeformableMesh& mesh : deformableMeshes_) {
    engine::MeshFilter* filter = mesh.Filter();
    if (filter == nullptr) continue;
    points.clear();
    for (const engine::ContactPoint& contact : collision.contacts) {
      points.push_back(filter->transform().InverseTransformPoint(contact.point));
    }
    mesh.Deform(points, dent);
  }
}

void Dravik_CarControllerV3::CountCrash(const engine::Collision& collision) {
  const Dravik_Settings* settings = SettingsAsset();
  if (settings == nullptr || settings->crashClips.empty()) return;
  const engine::Collider* own = collision.contacts.front().thisCollider;
  const engine::Transform* parent = transform().Parent();
  if (own != nullptr && parent != nullptr && &own->transform() == parent) return;
  const auto& clips = settings->crashClips;
  const float loudness = Clamp01(engine::math::Magnitude(collision.relativeVelocity) / kLoudestCrash);
  Dravik_CreateAudioSource::NewAudioSource(gameObject(), "Crash Sound AudioSource", 5, 20,
                                           CarVolume * settings->maxCrashSoundVolume * loudness,
                                           clips[engine::Random::Range(0, static_cast<int>(clips.size()))], false,
                                           true, true);
  ++crashCount;
  // The car's looks own the bonnet's smoke and fire.
  if (crashCount == kSmokingCrashes) gameObject().SendMessage("OnOrOffKapotSmoke", true);
  if (crashCount == kBurningCrashes) gameObject().SendMessage("OnOrOffKapotFire", true);
}

void Dravik_CarControllerV3::RepairMeshes() {
  if (!repairNow) return;
  if (!repaired) {
    repaired = true;
    const float share = 2.f * engine::Time::DeltaTime();
    for (DeformableMesh& mesh : deformableMeshes_) {
      if (!mesh.Repair(share, kMinimumVertDistanceForDamagedMesh)) repaired = false;
    }
    if (!repaired) return;
  }
  // Also reached at once when nothing was dented: a car that only smokes is repaired too.
  crashCount = 0;
  gameObject().SendMessage("OnOrOffKapotSmoke", false);
  gameObject().SendMessage("OnOrOffKapotFire", false);
  repairNow = false;
}

}  // namespace game
