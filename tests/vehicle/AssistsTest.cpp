// The handling assists on the test car, thrown into a slide: the traction helper takes
// side grip only from front tyres steered against the slide, the stability check reads
// the slide, and counter-steer turns the wheels into it.
#include <cmath>

#include "tests/vehicle/VehicleTest.h"

namespace {

class AssistsTest : public VehicleTest {
 protected:
  // A car moving at 15 m/s with its tail swinging out to the left: the body travels to the
  // right of where it points and yaws to the right.
  game::Dravik_CarControllerV3* Sliding(float steer) {
    FlatMap();
    game::Dravik_CarControllerV3* car = Spawn(*CarTemplate());
    car->externalController = true;
    runtime().RunFrames(25, 0.02f);
    car->steerInput = steer;
    car->Rigid()->SetVelocity({4, 0, 15});
    car->Rigid()->SetAngularVelocity({0, 2, 0});
    // The tyres feel the slide in the physics step, the rear is skidding by the next and
    // counter-steer acts on the one after.
    runtime().RunFrames(3, 0.02f);
    return car;
  }
};

TEST_F(AssistsTest, TractionHelperEasesOnlyTheFrontTyresSteeredAgainstTheSlide) {
  for (const float steer : {-1.f, 1.f}) {
    SCOPED_TRACE(steer);
    game::Dravik_CarControllerV3* car = Sliding(steer);
    ASSERT_NE(car->driftAngle, 0.f);
    for (const auto* front : {&car->FrontLeftWheelCollider, &car->FrontRightWheelCollider}) {
      const float angle = (*front)->wheelCollider()->steerAngle;
      const bool against = car->driftAngle * angle < 0;
      if (against) {
        EXPECT_NEAR((*front)->tractionFactor, 1.f - car->tractionHelperStrength * std::fabs(car->yawRate), 1e-4f);
      } else {
        EXPECT_FLOAT_EQ((*front)->tractionFactor, 1.f);
      }
    }
    for (const auto* rear : {&car->RearLeftWheelCollider, &car->RearRightWheelCollider}) {
      EXPECT_FLOAT_EQ((*rear)->tractionFactor, 1.f);
    }
    runtime().Destroy(&car->gameObject());
    runtime().Destroy(engine::GameObject::Find("Ground"));
    runtime().RunFrames(1, 0.02f);
  }
}

TEST_F(AssistsTest, ASlidingTailIsCaughtByCounterSteerAndFlaggedByTheStabilityCheck) {
  game::Dravik_CarControllerV3* car = Sliding(0);
  EXPECT_TRUE(car->overSteering);
  EXPECT_TRUE(car->ESPAct);
  // Steering straight ahead, yet the front wheels point into the slide (to the right).
  EXPECT_GT(car->SteerInputWithCounterSteer(), 0.f);
  EXPECT_GT(car->FrontLeftWheelCollider->wheelCollider()->steerAngle, 0.f);
  car->applyCounterSteering = false;
  EXPECT_EQ(car->SteerInputWithCounterSteer(), 0.f);
}

}  // namespace
