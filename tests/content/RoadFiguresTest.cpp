// The garage's cars driven on a flat test map, one 0.02 s step a frame with their inputs
// written directly, against what road cars of their power and mass do: acceleration and
// top speed, braking with and without anti-lock, skidpad grip, steering response, body
// roll, the friction limit under braking in a turn, power oversteer, and the reset button.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/content/ContentTest.h"
#include "tools/cargen/CarModels.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/registry/Dravik.h"

namespace {

using engine::Vec3;
using game::Dravik_CarControllerV3;

constexpr float kStep = 0.02f;  // s, one physics step a frame
constexpr float kG = 9.81f;
constexpr float kBodyBrakeForce = 4500.f;  // N, the gearbox's brake force against the velocity
constexpr float kSkidpadRadius = 40.f;     // m
constexpr float kRoadLength = 20000.f;     // m

// Road-test figures of a car of this power (kW) and mass (kg): 0–100 km/h from a fit to
// production cars, 400 m trap speed from the drag-strip power-to-weight rule.
float RoadZeroTo100(float kw, float kg) { return 1.12f * std::pow(kg / kw, 0.82f); }
float RoadTrapSpeed(float kw, float kg) { return 319.f * std::cbrt(kw / kg); }

struct CarCase {
  int index;
  const char* what;
  bool road;  // an everyday road car rather than a sports or super car
};

class RoadFigures : public ContentTest, public ::testing::WithParamInterface<CarCase> {
 protected:
  RoadFigures() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {kRoadLength, 1, kRoadLength};
  }

  const cargen::CarModel& Model() const { return cargen::CarModels()[static_cast<size_t>(GetParam().index)]; }

  // A fresh car at `at` heading +z, its engine running, after `settle` steps on its springs.
  Dravik_CarControllerV3* Spawn(const Vec3& at, int settle = 50) {
    if (car_ != nullptr) {
      runtime().Destroy(&car_->gameObject());
      Step(1);
    }
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car" + std::to_string(GetParam().index));
    EXPECT_NE(prototype, nullptr);
    if (prototype == nullptr) return nullptr;
    car_ = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), at, engine::Quat(1, 0, 0, 0),
                                     false, true, true);
    car_->externalController = true;
    body_ = car_->Rigid();
    Step(settle);
    return car_;
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }
  std::vector<engine::WheelCollider*> Wheels() const {
    return car_->gameObject().GetComponentsInChildren<engine::WheelCollider>();
  }
  float Speed() const { return car_->speed; }  // km/h
  Vec3 Flat(Vec3 v) const { return {v.x, 0, v.z}; }
  float YawRate() const { return body_->AngularVelocity().y; }  // rad/s, positive turning left
  float BodyRoll() const {  // degrees
    return std::asin(engine::math::Clamp(car_->transform().Right().y, -1.f, 1.f)) * 180.f / engine::math::kPi;
  }
  // Power the motor puts into the driven wheels (W).
  float WheelPower() const {
    float power = 0;
    for (engine::WheelCollider* w : Wheels()) power += w->motorTorque * w->rpm() * 2 * engine::math::kPi / 60.f;
    return power;
  }
  // Steers around the skidpad circle (left, centre `centre`) by pure pursuit.
  void SteerOnCircle(const Vec3& centre) {
    const Vec3 p = Flat(car_->transform().Position()) - Flat(centre);
    const float angle = std::atan2(p.z, p.x) + 8.f / kSkidpadRadius;  // 8 m ahead along the arc
    const Vec3 target = Flat(centre) + Vec3(std::cos(angle), 0, std::sin(angle)) * kSkidpadRadius;
    const Vec3 local = car_->transform().InverseTransformPoint(target);
    const float alpha = std::atan2(local.x, local.z);
    const float lookAhead = std::max(engine::math::Magnitude(Flat(local)), 1.f);
    const float wheelbase = Model().wheelbase;
    const float radial = engine::math::Magnitude(p) - kSkidpadRadius;  // > 0 outside the circle
    const float pursuit = std::atan(2 * wheelbase * std::sin(alpha) / lookAhead) * 180.f / engine::math::kPi;
    const float delta = pursuit - 0.5f * radial;
    car_->steerInput = engine::math::Clamp(delta / std::max(car_->steerAngle, 1.f), -1.f, 1.f);
  }
  // Holds `kmh` with the throttle (and the brake above it).
  void Cruise(float kmh) {
    const float error = kmh - Speed();
    car_->gasInput = engine::math::Clamp01(0.3f + 0.15f * error);
    car_->brakeInput = error < -3 ? 0.3f : 0.f;
  }
  // A start on the skidpad: at rest on the circle, heading along it (counter-clockwise seen
  // from above: left turns).
  Vec3 SkidpadStart() {
    const Vec3 centre{-kSkidpadRadius, 0, 0};
    Spawn({0, 0.1f, 0});
    return centre;
  }

  Dravik_CarControllerV3* car_ = nullptr;
  engine::Rigidbody* body_ = nullptr;
};

TEST_P(RoadFigures, AccelerateToTopSpeedLikeARoadCarOfTheirPower) {
  const cargen::CarModel& model = Model();
  Dravik_CarControllerV3* car = Spawn({0, 0.1f, -kRoadLength * 0.5f + 50});
  ASSERT_NE(car, nullptr);
  const float mass = body_->mass;
  const Vec3 from = car->transform().Position();
  car->gasInput = 1;
  float t = 0, to100 = -1, trap = -1, peakPower = 0, top = 0, reachedTopAt = 0;
  std::vector<float> speeds;
  while (t < 240 && car->transform().Position().z < kRoadLength * 0.5f - 100) {
    Step(1);
    t += kStep;
    const float v = Speed();
    speeds.push_back(v);
    if (to100 < 0 && v >= 100) to100 = t;
    if (trap < 0 && engine::math::Distance(from, car->transform().Position()) >= 400) trap = v;
    peakPower = std::max(peakPower, WheelPower());
    if (v > top + 0.05f) {
      top = v;
      reachedTopAt = t;
    }
    if (t - reachedTopAt > 20) break;  // levelled off
  }
  // Where it levelled off, and how long the last 5 % took.
  float at95 = 0;
  for (size_t i = 0; i < speeds.size(); ++i) {
    if (speeds[i] >= 0.95f * top) {
      at95 = static_cast<float>(i) * kStep;
      break;
    }
  }
  float largestDrop = 0, running = 0;
  for (size_t i = static_cast<size_t>(at95 / kStep); i < speeds.size(); ++i) {
    running = std::max(running, speeds[i]);
    largestDrop = std::max(largestDrop, running - speeds[i]);
  }
  std::cout << GetParam().what << ": 0-100 " << to100 << " s (road " << RoadZeroTo100(model.power, mass) << "), 400 m "
            << trap << " km/h (road " << RoadTrapSpeed(model.power, mass) << "), wheel power " << peakPower / 1000
            << " kW of " << model.power << ", top " << top << " km/h (cut " << car->maxspeed << "), last 5 % "
            << reachedTopAt - at95 << " s\n";
  const float road100 = RoadZeroTo100(model.power, mass);
  EXPECT_NEAR(to100, road100, 0.2f * road100);
  EXPECT_NEAR(trap, RoadTrapSpeed(model.power, mass), 0.2f * RoadTrapSpeed(model.power, mass));
  EXPECT_NEAR(peakPower / 1000, model.power, 0.15f * model.power);
  EXPECT_LT(top, car->maxspeed) << "levels off on the cut, not on drag";
  EXPECT_GE(reachedTopAt - at95, 5.f) << "the last 5 % of the top speed came too fast";
  EXPECT_LT(largestDrop, 0.5f) << "speed pulses at the top";
}

TEST_P(RoadFigures, StopFrom100NoShorterThanARoadCarAndLongerWithoutAntiLock) {
  float withAbs = 0;
  for (const bool abs : {true, false}) {
    SCOPED_TRACE(abs ? "ABS" : "no ABS");
    Dravik_CarControllerV3* car = Spawn({0, 0.1f, -kRoadLength * 0.5f + 50});
    ASSERT_NE(car, nullptr);
    car->ABS = abs;
    car->gasInput = 1;
    for (int i = 0; i < 3000 && Speed() < 105; ++i) Step(1);
    car->gasInput = 0;
    while (Speed() > 100) Step(1);
    const Vec3 from = car->transform().Position();
    car->brakeInput = 1;
    bool locked = false;
    for (int i = 0; i < 1000 && engine::math::Dot(body_->Velocity(), car->transform().Forward()) > 0.05f; ++i) {
      Step(1);
      for (engine::WheelCollider* w : Wheels()) locked |= Speed() > 20 && w->rpm() == 0;
    }
    const float distance = engine::math::Distance(from, car->transform().Position());
    std::cout << GetParam().what << (abs ? " with ABS " : " without ABS ") << distance << " m"
              << (locked ? ", locked\n" : "\n");
    if (abs) {
      withAbs = distance;
      EXPECT_GE(distance, 28.f);
      EXPECT_LT(distance, 45.f);
    } else {
      EXPECT_TRUE(locked || distance >= 1.1f * withAbs) << distance << " m against " << withAbs << " m";
    }
  }
}

TEST_P(RoadFigures, CornerOnTheSkidpadAndAnswerTheWheelLikeARoadCar) {
  // Skidpad: the speed creeps up until the car runs wide of the 40 m circle.
  const Vec3 centre = SkidpadStart();
  ASSERT_NE(car_, nullptr);
  float target = 40, best = 0, rollPerG = 0, rollAt07 = -1;
  std::vector<float> window;
  for (int i = 0; i < 90 * 50; ++i) {
    SteerOnCircle(centre);
    Cruise(target);
    Step(1);
    target += 0.6f * kStep;  // km/h per second
    const float radial = engine::math::Distance(Flat(car_->transform().Position()), Flat(centre)) - kSkidpadRadius;
    if (std::fabs(radial) > 2.f && target > 40) break;
    const float lateral = std::fabs(YawRate()) * engine::math::Magnitude(Flat(body_->Velocity())) / kG;
    window.push_back(lateral);
    if (window.size() > 100) window.erase(window.begin());
    float mean = 0;
    for (float a : window) mean += a;
    mean /= static_cast<float>(window.size());
    if (window.size() == 100 && mean > best) best = mean;
    if (window.size() == 100 && std::fabs(mean - 0.5f) < 0.02f) {
      const float roll = BodyRoll();
      rollPerG = std::fabs(roll) / mean;
    }
    if (window.size() == 100 && std::fabs(mean - 0.7f) < 0.02f) rollAt07 = std::fabs(BodyRoll());
  }
  // Step steer at 80 km/h: the yaw rate's rise to 90 % of where it settles.
  Spawn({0, 0.1f, -kRoadLength * 0.5f + 50});
  for (int i = 0; i < 3000 && std::fabs(Speed() - 80) > 0.5f; ++i) {
    Cruise(80);
    Step(1);
  }
  for (int i = 0; i < 100; ++i) {
    Cruise(80);
    Step(1);
  }
  const float gas = car_->gasInput;
  car_->steerInput = -0.06f;  // about 0.3 g
  std::vector<float> yaw;
  for (int i = 0; i < 150; ++i) {
    Step(1);
    yaw.push_back(std::fabs(YawRate()));
  }
  // Settled: over the second after it (later the speed the turn costs changes the yaw rate).
  float settled = 0;
  for (size_t i = 50; i < 100; ++i) settled += yaw[i] / 50.f;
  float rise = -1;
  for (size_t i = 0; i < yaw.size() && rise < 0; ++i) {
    if (yaw[i] >= 0.9f * settled) rise = static_cast<float>(i + 1) * kStep;
  }
  const float peak = *std::max_element(yaw.begin(), yaw.end());
  float wander = 0;
  for (size_t i = 50; i < 100; ++i) wander = std::max(wander, std::fabs(yaw[i] - settled));
  EXPECT_EQ(car_->gasInput, gas);
  std::cout << GetParam().what << ": skidpad " << best << " g, roll " << rollPerG << " deg/g, " << rollAt07
            << " deg at 0.7 g, yaw 90 % in " << rise << " s, overshoot " << peak / settled - 1 << ", wander "
            << wander / settled << "\n";
  // The step settles without ringing: little overshoot, then steady.
  EXPECT_LE(peak, 1.1f * settled);
  EXPECT_LE(wander, 0.05f * settled);
  EXPECT_GT(rollAt07, 0.f) << "never held 0.7 g";
  EXPECT_LE(rollAt07, 6.f);
  if (GetParam().road) {
    EXPECT_GE(rollAt07, 3.f) << "stiffer in roll than a road car";
  }
  if (GetParam().road) {
    EXPECT_GE(best, 0.8f);
    EXPECT_LE(best, 1.05f);
    EXPECT_GE(rollPerG, 3.f);
    EXPECT_LE(rollPerG, 7.f);
  } else {
    EXPECT_GE(best, 0.9f);
    EXPECT_LE(best, 1.15f);
    EXPECT_GE(rollPerG, 1.5f);
  }
  EXPECT_GT(rise, 0.f);
  EXPECT_LE(rise, 0.4f);
}

TEST_P(RoadFigures, BrakingInATurnStaysWithinTheTyresGrip) {
  // The tyres' own limit, braking straight with anti-lock: the deceleration less the
  // gearbox's body brake force and the air.
  Spawn({0, 0.1f, -kRoadLength * 0.5f + 50});
  const float mass = body_->mass;
  const float air = Model().dragArea * 0.5f * 1.225f;
  const auto tyreAcceleration = [&](const Vec3& before, const Vec3& after) {
    const Vec3 v = Flat(after);
    const Vec3 along = engine::math::Magnitude(v) > 0.5f ? engine::math::Normalized(v) : Vec3(0.f);
    const Vec3 body = -along * (kBodyBrakeForce / mass) - v * (air * engine::math::Magnitude(v) / mass);
    return engine::math::Magnitude((Flat(after) - Flat(before)) / (5 * kStep) - body);
  };
  car_->gasInput = 1;
  for (int i = 0; i < 3000 && Speed() < 90; ++i) Step(1);
  car_->gasInput = 0;
  car_->brakeInput = 1;
  float straight = 0;
  while (Speed() > 20) {
    const Vec3 before = body_->Velocity();
    Step(5);
    straight = std::max(straight, tyreAcceleration(before, body_->Velocity()));
  }
  // On the skidpad at 0.7 g, then full braking while steering round.
  const Vec3 centre = SkidpadStart();
  const float kmh = std::sqrt(0.7f * kG * kSkidpadRadius) * 3.6f;
  for (int i = 0; i < 30 * 50; ++i) {
    SteerOnCircle(centre);
    Cruise(std::min(kmh, 20.f + static_cast<float>(i) * 0.05f));
    Step(1);
  }
  car_->gasInput = 0;
  car_->brakeInput = 1;
  float turning = 0;
  while (Speed() > 20) {
    const Vec3 before = body_->Velocity();
    for (int k = 0; k < 5; ++k) {
      SteerOnCircle(centre);
      Step(1);
    }
    turning = std::max(turning, tyreAcceleration(before, body_->Velocity()));
  }
  std::cout << GetParam().what << ": tyres brake " << straight / kG << " g straight, " << turning / kG
            << " g braking in the turn\n";
  EXPECT_LE(turning, 1.1f * straight);
}

TEST_P(RoadFigures, RearDriveWithoutTractionControlOrStabilityAssistsOversteersOnFullThrottle) {
  if (Model().drive != cargen::Drive::RWD) GTEST_SKIP() << "not rear-driven";
  const Vec3 centre = SkidpadStart();
  ASSERT_NE(car_, nullptr);
  car_->TCS = false;
  car_->ESP = car_->steeringHelper = car_->applyCounterSteering = false;
  for (int i = 0; i < 20 * 50; ++i) {
    SteerOnCircle(centre);
    Cruise(std::min(45.f, 20.f + static_cast<float>(i) * 0.05f));
    Step(1);
  }
  // Steering held where it was, full throttle: the tail steps out.
  car_->gasInput = 1;
  float slip = 0;
  for (int i = 0; i < 100; ++i) {
    Step(1);
    const Vec3 forward = Flat(car_->transform().Forward());
    const Vec3 velocity = Flat(body_->Velocity());
    if (engine::math::Magnitude(velocity) < 1) continue;
    const float angle = std::atan2(engine::math::Cross(velocity, forward).y, engine::math::Dot(velocity, forward));
    slip = std::max(slip, std::fabs(angle) * 180.f / engine::math::kPi);
  }
  std::cout << GetParam().what << ": body slip on full throttle " << slip << " deg\n";
  EXPECT_GT(slip, 6.f) << "no power oversteer";
}

TEST_P(RoadFigures, ResetParkedCarFallsBackOntoItsWheels) {
  Dravik_CarControllerV3* car = Spawn({0, 0.1f, 0});
  ASSERT_NE(car, nullptr);
  Step(100);
  ASSERT_TRUE(body_->IsSleeping()) << "parked car did not fall asleep";
  const float parkedY = car->transform().Position().y;
  car->ResetCarFromButton();
  Step(100);
  EXPECT_NEAR(car->transform().Position().y, parkedY, 0.05f);
  EXPECT_GT(car->transform().Up().y, 0.99f);
  for (engine::WheelCollider* w : Wheels()) EXPECT_TRUE(w->isGrounded());
  EXPECT_LT(engine::math::Magnitude(body_->Velocity()), 0.1f);
}

TEST_P(RoadFigures, RestAsleepWithoutDriftAndSettleFromAMetreDrop) {
  // Put down just above the ground: asleep once the body has stayed below its sleeping
  // speed for the physics engine's 2 s, then no creep.
  Dravik_CarControllerV3* car = Spawn({0, 0.05f, 0}, 0);
  ASSERT_NE(car, nullptr);
  const float sleeping = std::sqrt(2 * body_->sleepThreshold);  // m/s, rad/s
  float t = 0, still = 0;
  while (t < 5 && !body_->IsSleeping()) {
    Step(1);
    t += kStep;
    if (engine::math::Magnitude(body_->Velocity()) > sleeping ||
        engine::math::Magnitude(body_->AngularVelocity()) > sleeping) {
      still = t;
    }
  }
  const float asleep = t;
  const Vec3 rest = car->transform().Position();
  Step(100);
  const float drift = engine::math::Distance(rest, car->transform().Position());
  // Dropped from a metre above where it rests: no sinking, settled within a second of landing.
  Spawn(rest + Vec3(0, 1, 0), 0);
  float landed = -1, settled = 0, lowest = rest.y + 1;
  t = 0;
  while (t < 4) {
    Step(1);
    t += kStep;
    const float y = car_->transform().Position().y;
    lowest = std::min(lowest, y);
    if (landed < 0 && std::ranges::any_of(Wheels(), [](auto* w) { return w->isGrounded(); })) landed = t;
    if (std::fabs(y - rest.y) > 0.02f || std::fabs(body_->Velocity().y) > 0.1f) settled = t;
  }
  std::cout << GetParam().what << ": asleep " << asleep << " s after spawn, " << asleep - still
            << " s after coming to rest, drift " << drift * 1000 << " mm; drop lands at " << landed << " s, settles "
            << settled - landed << " s later, dips " << (rest.y - lowest) * 100 << " cm below its rest\n";
  EXPECT_LE(asleep - still, 2.3f) << "slow to fall asleep";
  EXPECT_LT(drift, 0.002f);
  EXPECT_GT(landed, 0.f);
  EXPECT_LE(settled - landed, 1.f);
  EXPECT_NEAR(car_->transform().Position().y, rest.y, 0.01f) << "sank or stands high after the drop";
}

const CarCase kCarCases[] = {
    {0, "hatch", true},          {1, "sedan", true},          {5, "suv", true},
    {21, "pickup", true},        {24, "van", true},           {11, "sports", false},
    {19, "super", false},        {23, "electric", true},
};

INSTANTIATE_TEST_SUITE_P(Classes, RoadFigures, ::testing::ValuesIn(kCarCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
