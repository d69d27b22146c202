// A garage car crashing into a wall on a flat test map: the body dents where it hit and no
// further than the damage limit allows, hard crashes are counted into bonnet smoke and fire,
// and a repair takes several frames and ends on the very vertices the car was built with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/content/ContentTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik.h"

namespace {

using engine::Vec3;
using game::Dravik_CarControllerV3;

constexpr float kStep = 0.02f;
constexpr float kWallZ = 60.f;  // m, the wall's near face

// Stands in for the car's looks: counts the bonnet smoke and fire switches it is sent.
class BonnetProbe final : public engine::Component {
  ENGINE_COMPONENT(BonnetProbe)

 public:
  int smokeOn = 0, smokeOff = 0, fireOn = 0, fireOff = 0;

 protected:
  void Awake() override {
    OnMessageOf<bool>("OnOrOffKapotSmoke", [this](bool on) { ++(on ? smokeOn : smokeOff); });
    OnMessageOf<bool>("OnOrOffKapotFire", [this](bool on) { ++(on ? fireOn : fireOff); });
  }
};

class CarDamageTest : public ContentTest {
 protected:
  CarDamageTest() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1.5f, kWallZ + 1});
    wall->AddComponent<engine::BoxCollider>()->size = {30, 3, 2};
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car0");
    EXPECT_NE(prototype, nullptr);
    car = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), {0, 0.5f, 0},
                                    engine::Quat(1, 0, 0, 0), false, true, true);
    car->externalController = true;
    probe = car->gameObject().AddComponent<BonnetProbe>();
    Step(50);
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }

  // Drives at `kmh` into the wall; the speed just before the first counted crash.
  float DriveIntoWall(float kmh) {
    float before = 0;
    for (int i = 0; i < 1500 && car->crashCount == 0; ++i) {
      car->gasInput = car->speed < kmh ? 1.f : 0.f;
      before = car->speed;
      Step(1);
    }
    car->gasInput = 0;
    return before;
  }
  // A hard knock: the car set 1 m before the wall at 15 m/s, then pulled back clear of it.
  void Knock() {
    const int before = car->crashCount;
    car->transform().SetPositionAndRotation({0, 0.6f, kWallZ - 3.4f}, engine::Quat(1, 0, 0, 0));
    car->Rigid()->SetVelocity({0, 0, 15});
    car->Rigid()->SetAngularVelocity({0, 0, 0});
    for (int i = 0; i < 50 && car->crashCount == before; ++i) Step(1);
    car->transform().SetPosition({0, 0.6f, kWallZ - 10});
    car->Rigid()->SetVelocity({0, 0, 0});
    Step(5);
  }
  struct Offsets {
    int moved = 0;
    float largest = 0;     // m
    float sumZ = 0;        // m, along the car
    float rearmost = 1e9f;  // m, the undeformed z of the rearmost moved vertex
  };
  Offsets Measure() const {
    Offsets o;
    for (const auto& mesh : car->DeformableMeshes()) {
      if (!mesh.Dented()) continue;
      const auto& now = mesh.Filter()->sharedMesh->Vertices();
      for (size_t i = 0; i < now.size(); ++i) {
        const Vec3 d = now[i] - mesh.Undeformed()[i];
        const float length = engine::math::Magnitude(d);
        if (length == 0) continue;
        ++o.moved;
        o.largest = std::max(o.largest, length);
        o.sumZ += d.z;
        const Vec3 rest = mesh.Filter()->transform().TransformPoint(mesh.Undeformed()[i]);
        o.rearmost = std::min(o.rearmost, car->transform().InverseTransformPoint(rest).z);
      }
    }
    return o;
  }

  Dravik_CarControllerV3* car = nullptr;
  BonnetProbe* probe = nullptr;
};

TEST_F(CarDamageTest, WallAtFiftyDentsTheFrontInwardsWithinTheLimit) {
  ASSERT_FALSE(car->DeformableMeshes().empty());
  EXPECT_EQ(Measure().moved, 0);
  const float impact = DriveIntoWall(50);
  EXPECT_NEAR(impact, 50, 6);
  const Offsets dent = Measure();
  EXPECT_GT(dent.moved, 20);
  EXPECT_LE(dent.largest, car->maximumDamage + 1e-4f);
  EXPECT_GT(dent.largest, 0.05f);
  EXPECT_LT(dent.sumZ, 0) << "pushed back into the car";
  EXPECT_GT(dent.rearmost, 0) << "only the front half is touched";
  EXPECT_FALSE(car->repaired);
  EXPECT_EQ(car->crashCount, 1);
  EXPECT_NE(car->transform().Find("All Audio Sources/Crash Sound AudioSource"), nullptr);
}

TEST_F(CarDamageTest, HardCrashesSmokeAtThirtyBurnAtFortyAndARepairUndoesAll) {
  for (int i = 0; i < 29; ++i) Knock();
  EXPECT_EQ(car->crashCount, 29);
  EXPECT_EQ(probe->smokeOn, 0);
  Knock();
  EXPECT_EQ(probe->smokeOn, 1);
  for (int i = 0; i < 10; ++i) Knock();
  EXPECT_EQ(car->crashCount, 40);
  EXPECT_EQ(probe->smokeOn, 1) << "the smoke is started once";
  EXPECT_EQ(probe->fireOn, 1);
  EXPECT_LE(Measure().largest, car->maximumDamage + 1e-4f);

  car->repairNow = true;
  Step(5);
  EXPECT_FALSE(car->repaired) << "a repair takes several frames";
  EXPECT_EQ(car->crashCount, 40);
  Step(400);
  EXPECT_TRUE(car->repaired);
  EXPECT_FALSE(car->repairNow);
  EXPECT_EQ(car->crashCount, 0);
  EXPECT_EQ(probe->smokeOff, 1);
  EXPECT_EQ(probe->fireOff, 1);
  int dented = 0;
  for (const auto& mesh : car->DeformableMeshes()) {
    if (!mesh.Dented()) continue;
    ++dented;
    EXPECT_EQ(mesh.Filter()->sharedMesh->Vertices(), mesh.Undeformed());
  }
  EXPECT_GT(dented, 0);
}

TEST_F(CarDamageTest, ARepairOfACarThatOnlySmokesStillEnds) {
  // Glancing knocks count without denting: the repair has no vertex to move, yet it must end.
  car->crashCount = 31;
  ASSERT_TRUE(car->repaired);
  car->repairNow = true;
  Step(1);
  EXPECT_EQ(car->crashCount, 0);
  EXPECT_FALSE(car->repairNow);
  EXPECT_EQ(probe->smokeOff, 1);
}

TEST_F(CarDamageTest, SlowBumpsAndTheDamageSwitchLeaveTheBodyAlone) {
  const struct {
    const char* what;
    bool damage;
    float kmh;
  } rows[] = {{"below 5 m/s", true, 15}, {"damage off", false, 50}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    car->useDamage = row.damage;
    car->transform().SetPositionAndRotation({0, 0.6f, kWallZ - 20}, engine::Quat(1, 0, 0, 0));
    car->Rigid()->SetVelocity({0, 0, 0});
    Step(20);
    for (int i = 0; i < 600 && car->transform().Position().z < kWallZ - 2.6f; ++i) {
      car->gasInput = car->speed < row.kmh ? 1.f : 0.f;
      Step(1);
    }
    car->gasInput = 0;
    float fastest = 0;
    for (int i = 0; i < 50; ++i) {
      fastest = std::max(fastest, car->speed);
      Step(1);
    }
    EXPECT_GT(fastest, 0.6f * row.kmh) << "it met the wall at speed";
    EXPECT_EQ(Measure().moved, 0);
    EXPECT_EQ(car->crashCount, 0);
  }
}

}  // namespace
