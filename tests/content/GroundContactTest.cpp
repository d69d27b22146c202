// Cars of the garage on the maps' surfaces: what the tyres do on asphalt and on grass, the
// marks they leave on the road, the dust they throw up and the sound they make.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/MapBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/content/ContentTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/fx/Dravik_Skidmarks.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/settings/Dravik_GroundMaterials.h"

namespace {

using engine::Vec3;
using game::Dravik_CarControllerV3;
using game::Dravik_WheelCollider;

// Turns frame counts into time: 50 frames are 1 s.
constexpr float kStep = 0.02f;  // s, one physics step a frame
// The same index picks a surface's friction entry, a wheel's reported ground and its particle
// effect, so these must follow the order of the ground materials.
constexpr int kAsphalt = 0, kGrass = 2;  // entries of the ground materials

class GroundContact : public ContentTest, public ::testing::WithParamInterface<int> {
 protected:
  // A 4 km square of one surface, top at y = 0.
  void Ground(const std::string& surface) {
    auto* ground = engine::GameObject::Create("Ground");
    // The box is 1 m thick and centred half a metre down, which puts its top at y = 0. It reaches
    // from -2000 to 2000 in x and z.
    ground->transform().SetPosition({0, -0.5f, 0});
    auto* collider = ground->AddComponent<engine::BoxCollider>();
    collider->size = {4000, 1, 4000};
    engine::Resources::RegisterType<engine::PhysicMaterial>();
    collider->sharedMaterial = engine::Resources::Load<engine::PhysicMaterial>("PhysicMaterials/" + surface);
    ASSERT_TRUE(collider->sharedMaterial);
  }
  // The car at the far south end heading north, its engine running, sounds at full volume.
  Dravik_CarControllerV3* Spawn() {
    game::DATA::SetFloat(game::SavedKeys::kEffectVol, 1);
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car" + std::to_string(GetParam()));
    // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded and
    // null is returned by hand.
    EXPECT_NE(prototype, nullptr);
    if (prototype == nullptr) return nullptr;
    // Starting at z = -1500 leaves 3500 m of ground ahead for speeding up and braking.
    car_ = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), {0, 0.1f, -1500},
                                     engine::Quat(1, 0, 0, 0), false, true, true);
    // The tests write the car's inputs themselves. One second then passes before the car is handed
    // over, so it has dropped from 0.1 m onto the ground.
    car_->externalController = true;
    Step(50);
    return car_;
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }
  void SpeedUpTo(float kmh) {
    car_->gasInput = 1;
    // Gives up after 3000 frames, 60 s of simulated time, so a car that can't reach the speed
    // doesn't hang the test. The gas is released either way.
    for (int i = 0; i < 3000 && car_->speed < kmh; ++i) Step(1);
    car_->gasInput = 0;
  }
  // 0 and 1 are the front left and right wheels, 2 and 3 the rear ones. Spawn must have succeeded
  // first, as car_ is dereferenced.
  Dravik_WheelCollider& Wheel(int i) const {
    const engine::Ref<Dravik_WheelCollider>* wheels[] = {&car_->FrontLeftWheelCollider, &car_->FrontRightWheelCollider,
                                                         &car_->RearLeftWheelCollider, &car_->RearRightWheelCollider};
    return *wheels[i]->Get();
  }
  // Braking distance from 60 km/h, and how far the car slides sideways in a handbrake turn
  // from 50 km/h.
  struct Run {
    // Both in metres.
    float stop, slide;
  };
  // Lays its own ground and spawns its own car, so whatever an earlier call made has to be
  // destroyed first. The car is left with steering and handbrake applied.
  Run Drive(const std::string& surface) {
    Ground(surface);
    Spawn();
    SpeedUpTo(60);
    const Vec3 from = car_->transform().Position();
    car_->brakeInput = 1;
    // Ends below 0.5 km/h instead of at exactly zero, or after 20 s at the latest.
    for (int i = 0; i < 1000 && car_->speed > 0.5f; ++i) Step(1);
    const float stop = engine::math::Distance(from, car_->transform().Position());
    car_->brakeInput = 0;
    SpeedUpTo(50);
    car_->steerInput = 1;
    car_->handbrakeInput = 1;
    float slide = 0;
    for (int i = 0; i < 75; ++i) {
      Step(1);
      // Adds up sideways speed times step length over 75 steps, or 1.5 s. At 5 m/s sideways one
      // step adds 0.1 m. The absolute value keeps slides to the left and right from cancelling
      // out.
      slide += std::fabs(engine::math::Dot(car_->Rigid()->Velocity(), car_->transform().Right())) * kStep;
    }
    return {stop, slide};
  }

  Dravik_CarControllerV3* car_ = nullptr;
};

TEST_P(GroundContact, OnGrassStopsLongerAndSlidesFurtherThanOnAsphalt) {
  const Run asphalt = Drive("Asphalt");
  // Read while the asphalt car still exists, since Wheel goes through car_.
  EXPECT_EQ(Wheel(0).GroundMaterialIndex(), kAsphalt);
  runtime().Destroy(&car_->gameObject());
  // Both grounds fill the same box, so the asphalt must be gone before the grass is laid, or the
  // tyres could touch either. A frame runs in between.
  runtime().Destroy(engine::GameObject::Find("Ground"));
  Step(1);
  const Run grass = Drive("Grass");
  EXPECT_EQ(Wheel(0).GroundMaterialIndex(), kGrass);
  std::cout << "Car" << GetParam() << ": stops in " << asphalt.stop << " m on asphalt, " << grass.stop
            << " m on grass; slides " << asphalt.slide << " and " << grass.slide << " m sideways\n";
  // The margins ask for a clear difference: if asphalt takes 16 m to stop, grass must take more
  // than 20 m.
  EXPECT_GT(grass.stop, 1.25f * asphalt.stop);
  EXPECT_GT(grass.slide, 1.2f * asphalt.slide);
}

TEST_P(GroundContact, LockedWheelsMarkTheRoadSmokeAndSqueal) {
  Ground("Asphalt");
  ASSERT_NE(Spawn(), nullptr);
  auto* marks = engine::FindObjectOfType<game::Dravik_Skidmarks>();
  ASSERT_NE(marks, nullptr) << "no skid-mark manager for the car's wheels";
  engine::AudioSource* squeal = Wheel(0).SkidSound();
  ASSERT_NE(squeal, nullptr);
  // The four wheels share one source, so checking wheel 0's sound covers the whole car.
  for (int w = 1; w < 4; ++w) EXPECT_EQ(Wheel(w).SkidSound(), squeal) << "one skid sound for the car";
  SpeedUpTo(70);
  Step(100);  // rolling freely: no slide, no squeal
  // Counted after the run-up and two seconds of coasting, so marks made while pulling away don't
  // count towards the braking.
  const int before = marks->MarkCount();
  EXPECT_FALSE(squeal->IsPlaying());
  // With ABS on, the brakes would be eased before the wheels lock.
  car_->ABS = false;
  car_->brakeInput = 1;
  bool smoked = false, squealed = false;
  for (int i = 0; i < 1000 && car_->speed > 5; ++i) {
    Step(1);
    // The flags collect over the whole stop, because smoke and squeal need not show in each frame.
    smoked |= Wheel(0).GroundParticles()[kAsphalt]->emission.enabled;
    squealed |= squeal->IsPlaying() && squeal->volume() > 0.3f && squeal->clip();
  }
  EXPECT_GT(marks->MarkCount(), before + 40);
  EXPECT_TRUE(smoked);
  EXPECT_TRUE(squealed);
  // The marks lie on the road along the car's path, behind where it stopped.
  const engine::Mesh* mesh = marks->MarksMesh();
  ASSERT_NE(mesh, nullptr);
  ASSERT_GT(mesh->VertexCount(), 0);
  for (const Vec3& v : mesh->Vertices()) {
    // The marks must float 1 to 3 cm above the road. The car started at x = 0 and braked straight,
    // so they stay within 1.5 m of that line. The 3 m allowance in z covers wheels ahead of the
    // car's origin.
    EXPECT_NEAR(v.y, 0.02f, 0.01f);
    EXPECT_LT(std::fabs(v.x), 1.5f);
    EXPECT_LT(v.z, car_->transform().Position().z + 3);
  }
  car_->brakeInput = 0;
  Step(100);
  // A source that still plays at volume 0 counts as silent.
  EXPECT_TRUE(!squeal->IsPlaying() || squeal->volume() == 0) << "the squeal outlasts the slide";
  for (int w = 0; w < 4; ++w)
    for (const auto& p : Wheel(w).GroundParticles()) EXPECT_TRUE(!p || !p->emission.enabled);
}

TEST_P(GroundContact, HandbrakeTurnOnGrassThrowsUpGrassAndLeavesMarks) {
  Ground("Grass");
  ASSERT_NE(Spawn(), nullptr);
  SpeedUpTo(50);
  auto* marks = engine::FindObjectOfType<game::Dravik_Skidmarks>();
  ASSERT_NE(marks, nullptr);
  const int before = marks->MarkCount();
  car_->steerInput = 1;
  car_->handbrakeInput = 1;
  bool grassFlew = false, smokeOnGrass = false;
  for (int i = 0; i < 100; ++i) {
    Step(1);
    // Wheel 2 is at the rear, where the handbrake turn makes the car slide. The asphalt effect of
    // the same wheel must stay off throughout.
    grassFlew |= Wheel(2).GroundParticles()[kGrass]->emission.enabled;
    smokeOnGrass |= Wheel(2).GroundParticles()[kAsphalt]->emission.enabled;
  }
  EXPECT_TRUE(grassFlew);
  EXPECT_FALSE(smokeOnGrass);
  EXPECT_GT(marks->MarkCount(), before + 20);
}

// Every drivable collider of the maps names one of the surfaces, so no road or lawn falls
// back to the default grip, and every surface is somewhere to be driven on.
TEST_F(ContentTest, EveryMapGroundIsASurfaceOfTheGroundMaterials) {
  const game::Dravik_GroundMaterials* ground = game::Dravik_GroundMaterials::Instance();
  ASSERT_NE(ground, nullptr);
  constexpr int kTerrainLayer = 8;
  // The map's scene comes from a bundle, so it is copied to the data folder and loaded before
  // LoadScene can open it by name. copy_file throws if the target already exists, so the folder
  // must not hold the map yet.
  std::filesystem::create_directories(dataDir() / engine::MapBundle::kMapsFolder);
  std::filesystem::copy_file(Generated("bundles/chalosmap.orbisk"),
                             dataDir() / engine::MapBundle::kMapsFolder / "chalosmap.orbisk");
  auto bundle = engine::MapBundle::LoadFromMapsAsync("chalosmap.orbisk");
  for (int frame = 0; frame < 300 && !bundle->isDone; ++frame) runtime().RunFrames(1);
  ASSERT_NE(bundle->bundle, nullptr) << bundle->error;
  std::vector<bool> usedAnywhere(ground->frictions.size(), false);
  for (const std::string map : {"City_v2", "Airport", "Parking", "chalosmap"}) {
    LoadScene(map);
    std::vector<bool> used(ground->frictions.size(), false);
    int drivable = 0;
    for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
      // Triggers don't carry a car, and colliders on other layers are not counted as drivable.
      if (box->isTrigger || box->gameObject().Layer() != kTerrainLayer) continue;
      ++drivable;
      const auto named = std::find_if(ground->frictions.begin(), ground->frictions.end(), [box](const auto& surface) {
        // Compares the material objects themselves, not their names, so a collider has to share
        // the very asset the ground materials list.
        return surface.groundMaterial.Get() == box->sharedMaterial.Get();
      });
      EXPECT_NE(named, ground->frictions.end()) << map << ": " << box->gameObject().Name() << " has no surface";
      if (named != ground->frictions.end()) used[static_cast<size_t>(named - ground->frictions.begin())] = true;
    }
    EXPECT_GT(drivable, 0) << map;
    // Asphalt and grass must occur on each map; the other surfaces need to occur on just one of
    // them, which usedAnywhere gathers.
    EXPECT_TRUE(used[kAsphalt] && used[kGrass]) << map;
    for (size_t i = 0; i < used.size(); ++i) usedAnywhere[i] = usedAnywhere[i] || used[i];
  }
  EXPECT_TRUE(std::all_of(usedAnywhere.begin(), usedAnywhere.end(), [](bool u) { return u; }))
      << "a surface no map has";
}

// Three cars stand in for the garage here; the parameter is the number in the template's name, so
// 11 loads "Cars/Car11".
INSTANTIATE_TEST_SUITE_P(Classes, GroundContact, ::testing::Values(0, 11, 21),
                         [](const auto& info) { return "Car" + std::to_string(info.param); });

}  // namespace
