// What a wheel does with the ground under it each physics step: the surface's grip and
// drag (with the handbrake, traction-helper and drift changes), skid marks, the skid sound
// and the surface's particles.
#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_CreateAudioSource.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/fx/Dravik_Skidmarks.h"
#include "vehicle/settings/Dravik_GroundMaterials.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::math::Clamp01;

namespace {

// Also the lookup key: with shared sources, a wheel finds the car's existing source by this name.
constexpr const char* kSkidSoundName = "Skid Sound AudioSource";
// Rear grip left while the handbrake is pulled past kHandbrakeSlide.
constexpr float kHandbrakeSideGrip = 0.75f;
// A handbrake input, not a grip: at exactly 0.75 a rear wheel still has its full side grip.
constexpr float kHandbrakeSlide = 0.75f;
// Body speed that must be exceeded both for marks to be laid and for the skid sound to be audible.
constexpr float kSlowestMarkingSpeed = 1.f;  // m/s
// Drift behaviour: the most grip each curve may keep.
constexpr float kDriftMaxForwardExtremum = 1.f;
constexpr float kDriftMaxForwardAsymptote = 0.75f;
constexpr float kDriftMaxSidewaysExtremum = 1.f;
constexpr float kDriftMaxSidewaysAsymptote = 0.75f;

// At least `least`, otherwise at most `most` (the least wins when it is the larger).
float AtLeastThenAtMost(float value, float least, float most) { return value < least ? least : std::min(value, most); }

// The texture layer of `terrain` at `point` that names the surface (the last one showing).
int TerrainLayerAt(const engine::TerrainCollider& terrain, const engine::Vec3& point) {
  const engine::TerrainData* data = terrain.terrainData.Get();
  // −1 stands for no layer, which sends GroundMaterialIndex to its fallback entry 0.
  if (data == nullptr || data->AlphamapWidth() <= 0 || data->AlphamapHeight() <= 0) return -1;
  // Taken as the terrain's low x/z corner; rotation of the terrain is not considered.
  const engine::Vec3 corner = terrain.transform().Position();
  // The far edge belongs to the last cell.
  const auto cell = [](float along, float size, int cells) {
    // On a 1000 m side with 512 cells, 250 m falls in cell 128; 1000 m gives 512, which the clamp
    // brings back to 511.
    const float at = size > 0 ? along / size * static_cast<float>(cells) : 0.f;
    return std::clamp(static_cast<int>(std::floor(at)), 0, cells - 1);
  };
  const int x = cell(point.x - corner.x, data->size.x, data->AlphamapWidth());
  const int z = cell(point.z - corner.z, data->size.z, data->AlphamapHeight());
  int layer = -1;
  for (int l = 0; l < data->AlphamapLayers(); ++l) {
    // Weight does not rank the layers: 0.9, 0.1 and 0 give layer 1, not 0.
    if (data->AlphamapWeight(x, z, l) > 0) layer = l;
  }
  return layer;
}

}  // namespace

void Dravik_WheelCollider::SetUpGroundContact() {
  engine::WheelCollider& collider = *wheelCollider();
  // The fixed base for each step. UpdateGroundFriction scales these and not its last result, so a
  // surface of 0.5 halves the grip once instead of again every step.
  ownForwardStiffness_ = forwardFrictionCurve.stiffness;
  ownSidewaysStiffness_ = sidewaysFrictionCurve.stiffness;
  ownDamping_ = collider.wheelDampingRate;
  Dravik_CarControllerV3& car = *car_.Get();
  const Dravik_Settings& settings = *Dravik_Settings::Instance();
  const bool police = car.CompareTag("PoliceAI");
  if (!police && !settings.dontUseSkidmarks) {
    // Searched for first so that wheels can share one manager; the settings' template is used only
    // when none is found.
    skidmarks_ = engine::FindObjectOfType<Dravik_Skidmarks>();
    if (!skidmarks_ && settings.skidmarksManager) {
      engine::GameObject* made =
          engine::Instantiate(*settings.skidmarksManager, engine::Vec3(0.f), engine::Quat(1, 0, 0, 0));
      skidmarks_ = made->GetComponent<Dravik_Skidmarks>();
    }
  }
  engine::GameObject& carObject = car.gameObject();
  if (settings.useSharedAudioSources) {
    // NewAudioSource keeps its sources under this holder, so the path finds the one another wheel
    // of this car has made.
    if (engine::Transform* shared = carObject.transform().Find(std::string("All Audio Sources/") + kSkidSoundName)) {
      skidSound_ = shared->gameObject().GetComponent<engine::AudioSource>();
    }
  }
  if (!skidSound_) {
    // Starts at volume 0 with no clip yet: UpdateGroundFriction chooses the clip later, and
    // UpdateSkidSound assigns it and raises the volume.
    skidSound_ = Dravik_CreateAudioSource::NewAudioSource(carObject, kSkidSoundName, 5, 50, 0, skidClip_, true, true,
                                                          false);
    // A source of its own sits at the wheel; a shared one stays at the car's position.
    if (!settings.useSharedAudioSources) skidSound_->transform().SetPosition(transform().Position());
  }
  const Dravik_GroundMaterials* ground = Dravik_GroundMaterials::Instance();
  // Leaving here keeps groundParticles_ empty, so the loops over it do nothing.
  if (police || settings.dontUseAnyParticleEffects || ground == nullptr) return;
  for (const GroundMaterialFrictions& surface : ground->frictions) {
    engine::ParticleSystem* particles = nullptr;
    if (surface.groundParticles) {
      engine::GameObject* made = engine::Instantiate(*surface.groundParticles, &transform(), false);
      made->transform().SetLocalPosition(engine::Vec3(0.f));
      made->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
      particles = made->GetComponent<engine::ParticleSystem>();
      if (particles != nullptr) particles->emission.enabled = false;
    }
    // Added even when null, so that index k here still means entry k of the surfaces.
    groundParticles_.emplace_back(particles);
  }
}

// Tries the collider's physics material against the listed surfaces, then the terrain's texture
// layer, then falls back to 0. If several entries name the same material, the last one wins.
int Dravik_WheelCollider::GroundMaterialIndex() const {
  const Dravik_GroundMaterials* ground = Dravik_GroundMaterials::Instance();
  engine::WheelHit hit;
  if (ground == nullptr || !collider_ || !collider_->GetGroundHit(hit) || hit.collider == nullptr) return 0;
  const engine::PhysicMaterial* material = hit.collider->sharedMaterial.Get();
  int index = -1;
  for (size_t i = 0; i < ground->frictions.size(); ++i) {
    // A surface without a material names no ground.
    const engine::PhysicMaterial* named = ground->frictions[i].groundMaterial.Get();
    if (named != nullptr && named == material) index = static_cast<int>(i);
  }
  if (index >= 0) return index;
  const auto* terrain = dynamic_cast<const engine::TerrainCollider*>(hit.collider);
  // Reached when no entry names the terrain's material. The layer number is used directly as the
  // index, so the surfaces must be listed in the terrain's layer order: layer 2 means entry 2.
  if (ground->useTerrainSplatMapForGroundFrictions && terrain != nullptr && material != nullptr &&
      material == ground->terrainPhysicMaterial.Get()) {
    // Layers beyond the list of surfaces count as the fallback surface.
    const int layer = TerrainLayerAt(*terrain, hit.point);
    if (layer >= 0 && layer < static_cast<int>(ground->frictions.size())) return layer;
  }
  return 0;
}

void Dravik_WheelCollider::UpdateGroundFriction() {
  const Dravik_GroundMaterials* ground = Dravik_GroundMaterials::Instance();
  // The empty check also makes the fallback index 0 valid for the lookup below.
  if (ground == nullptr || ground->frictions.empty()) return;
  const Dravik_CarControllerV3& car = *car_.Get();
  engine::WheelCollider& collider = *wheelCollider();
  const size_t i = static_cast<size_t>(GroundMaterialIndex());
  const GroundMaterialFrictions& surface = ground->frictions[i];
  const float handbrake = IsRear() && car.handbrakeInput > kHandbrakeSlide ? kHandbrakeSideGrip : 1.f;
  forwardFrictionCurve.stiffness = ownForwardStiffness_ * surface.forwardStiffness;
  // A rear wheel with own stiffness 1 and tractionFactor 1, on a 0.8 surface with the handbrake
  // fully pulled, gets 0.75 × 0.8 = 0.6.
  sidewaysFrictionCurve.stiffness = handbrake * ownSidewaysStiffness_ * surface.sidewaysStiffness * tractionFactor;
  // Changes only the curves' extremum and asymptote values, and must run before they are written
  // to the collider.
  if (Dravik_Settings::Instance()->behaviorType == Dravik_Settings::BehaviorType::Drift) DriftFriction();
  collider.forwardFriction = forwardFrictionCurve;
  collider.sidewaysFriction = sidewaysFrictionCurve;
  // A negative damp counts as 0, so a surface can add drag but not remove the tyre's own.
  collider.wheelDampingRate = ownDamping_ + std::max(surface.damp, 0.f);
  skidClip_ = surface.groundSound;
  if (Dravik_Settings::Instance()->dontUseAnyParticleEffects) return;
  for (size_t k = 0; k < groundParticles_.size(); ++k) {
    if (engine::ParticleSystem* particles = groundParticles_[k].Get()) {
      // Only the surface now under the wheel may emit. totalSlip_ is still the previous step's
      // value, as UpdateSkidmarks runs afterwards.
      particles->emission.enabled = k == i && totalSlip_ > surface.slip;
    }
  }
}

void Dravik_WheelCollider::DriftFriction() {
  engine::WheelCollider& collider = *wheelCollider();
  engine::WheelHit hit;
  collider.GetGroundHit(hit);
  const engine::Vec3 velocity = rigid_ ? transform().InverseTransformDirection(rigid_->Velocity()) : engine::Vec3(0.f);
  // Grows with the square of sideways speed and slip: 2 m/s sideways with forward slip 0.4 gives
  // 0.4 + 0.08 = 0.48, so a front wheel's forward extremum falls to 0.52 and its asymptote to
  // 0.51.
  const float d = velocity.x * velocity.x / 10.f + std::abs(hit.forwardSlip * hit.forwardSlip) * 0.5f;
  if (IsFront()) {
    forwardFrictionCurve.extremumValue = AtLeastThenAtMost(1 - d, 0.1f, kDriftMaxForwardExtremum);
    forwardFrictionCurve.asymptoteValue = AtLeastThenAtMost(0.75f - d * 0.5f, 0.1f, kDriftMaxForwardAsymptote);
  } else {
    // As d is never negative, these come out constant, 1 and 1.2: forward grip at the other wheels
    // does not fade as the slide grows.
    forwardFrictionCurve.extremumValue = AtLeastThenAtMost(1 - d, 1.f, kDriftMaxForwardExtremum);
    forwardFrictionCurve.asymptoteValue = AtLeastThenAtMost(0.75f - d * 0.5f, 1.2f, kDriftMaxForwardAsymptote);
  }
  // Side grip fades on all wheels alike, and from d = 0.5 upward both values rest at 0.5.
  sidewaysFrictionCurve.extremumValue = AtLeastThenAtMost(1 - d, 0.5f, kDriftMaxSidewaysExtremum);
  sidewaysFrictionCurve.asymptoteValue = AtLeastThenAtMost(0.75f - d * 0.5f, 0.5f, kDriftMaxSidewaysAsymptote);
}

void Dravik_WheelCollider::UpdateSkidmarks() {
  engine::WheelCollider& collider = *wheelCollider();
  engine::WheelHit hit;
  const bool grounded = collider.GetGroundHit(hit);
  forwardSlipAmount_ = std::abs(hit.forwardSlip);
  sidewaysSlipAmount_ = std::abs(hit.sidewaysSlip);
  const float slip = forwardSlipAmount_ + sidewaysSlipAmount_;
  const float step = engine::Time::DeltaTime();
  // At a step of 0.02 s this closes 6% of the gap: from 0 toward a slip of 1 it reaches 0.06, then
  // about 0.116.
  totalSlip_ = engine::math::Lerp(totalSlip_, slip, Clamp01(3 * step));
  Dravik_Skidmarks* marks = skidmarks_.Get();
  // Checked only after totalSlip_ is updated, since the sound and the dust need it even without a
  // skid mark manager.
  if (marks == nullptr) return;
  const engine::Vec3 velocity = rigid_ ? rigid_->Velocity() : engine::Vec3(0.f);
  // The raw slip decides, so marks begin and end without the lag of the smoothed value, which is
  // passed on with the mark.
  if (grounded && slip > skidSlipThreshold_ && engine::math::Magnitude(velocity) > kSlowestMarkingSpeed) {
    // Laid a little ahead, where the patch will be when the mesh is drawn, along the ground:
    // the body's bounce on its springs would sink the mark or lift it.
    const engine::Vec3 along = velocity - hit.normal * engine::math::Dot(velocity, hit.normal);
    lastSkidmark_ = marks->AddSkidMark(hit.point + along * (2 * step), hit.normal, totalSlip_, lastSkidmark_);
  } else {
    // Drops the link, so the next mark is not tied to one from before the gap.
    lastSkidmark_ = -1;
  }
}

bool Dravik_WheelCollider::IsAnyWheelSkidding() const {
  const Dravik_CarControllerV3* car = car_.Get();
  // Without a car there are no other wheels to ask, so this one answers for itself.
  if (car == nullptr) return totalSlip_ > skidSlipThreshold_;
  return std::ranges::any_of(car->AllWheelColliders(),
                             [this](const auto& w) { return w && w->totalSlip_ > skidSlipThreshold_; });
}

void Dravik_WheelCollider::UpdateSkidSound() {
  engine::AudioSource* sound = skidSound_.Get();
  const Dravik_CarControllerV3* car = car_.Get();
  if (sound == nullptr || car == nullptr) return;
  // With one source for the car, the first wheel drives it for the wheel sliding most.
  const Dravik_WheelCollider* loudest = this;
  if (Dravik_Settings::Instance()->useSharedAudioSources) {
    const auto& wheels = car->AllWheelColliders();
    if (!wheels.empty() && wheels.front().Get() != this) return;
    for (const auto& wheel : wheels) {
      if (wheel && wheel->totalSlip_ > loudest->totalSlip_) loudest = wheel.Get();
    }
  }
  const float slip = loudest->totalSlip_;
  if (slip > skidSlipThreshold_) {
    // Assigned only when the surface's sound differs, and before the play check, so a stopped
    // source starts with the right clip.
    if (sound->clip().Get() != loudest->skidClip_.Get()) sound->SetClip(loudest->skidClip_);
    if (!sound->IsPlaying()) sound->Play();
    if (rigid_ && engine::math::Magnitude(rigid_->Velocity()) > kSlowestMarkingSpeed) {
      // A harder slide is louder and lower: slip 0.5 at CarVolume 1 gives volume 0.5 and pitch
      // 0.9.
      sound->SetVolume(Clamp01(slip) * CarVolume);
      sound->pitch = 1 - 0.2f * Clamp01(sound->volume());
    } else {
      // Wheels slipping under a nearly still car leave the source playing, but silent.
      sound->SetVolume(0);
    }
  } else {
    sound->SetVolume(0);
    if (sound->IsPlaying()) sound->Stop();
  }
}

void Dravik_WheelCollider::StopSkidding() {
  // UpdateSkidmarks does not run while the car sleeps, so a slip left here would keep
  // IsAnyWheelSkidding true for a car at rest.
  totalSlip_ = 0;
  lastSkidmark_ = -1;
  if (engine::AudioSource* sound = skidSound_.Get()) {
    sound->SetVolume(0);
    if (sound->IsPlaying()) sound->Stop();
  }
  for (const auto& particles : groundParticles_) {
    if (particles) particles->emission.enabled = false;
  }
}

}  // namespace game
