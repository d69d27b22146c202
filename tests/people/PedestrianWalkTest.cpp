// A generated pedestrian on its own legs: what the sidewalk walker asks for becomes the
// animator's speed and turn, and the walk's root motion carries the person forward upright.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/traffic/PedestrianWalker.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"
#include "world/people/PedestrianController.h"

namespace {

class PedestrianWalkTest : public EngineTest {
 protected:
  PedestrianWalkTest() { game::GameSetup::Install(runtime()); }
  // A person whose walker is off, so the test gives the orders.
  game::PedestrianController* Person() {
    engine::GameObject* prototype = engine::Templates::Load("People/Pedestrian2");
    if (prototype == nullptr) return nullptr;
    engine::GameObject* person = engine::Instantiate(*prototype, engine::Vec3(0.f), engine::Quat(1, 0, 0, 0));
    person->GetComponent<engine::PedestrianWalker>()->SetEnabled(false);
    runtime().RunFrames(1);
    return person->GetComponent<game::PedestrianController>();
  }
};

TEST_F(PedestrianWalkTest, OrdersBecomeSpeedAndTurn) {
  struct Case {
    float throttle, brake, steering, multiplier;
    float speed, direction, angularSpeed;
  };
  const Case cases[] = {{0.8f, 0.3f, 0, 1.5f, 0.75f, 0, 0},
                        {0.8f, 0.3f, 0, 5, 2.5f, 0, 0},
                        {0.3f, 0.8f, 0, 1.5f, 0, 0, 0},
                        {1, 0, 0.5f, 1.5f, 1.5f, 22.5f, 112.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << " brake " << c.brake << " steering " << c.steering);
    game::PedestrianController* person = Person();
    ASSERT_NE(person, nullptr);
    person->speedMultiplier = c.multiplier;
    person->OnAIUpdate(c.steering, c.brake, c.throttle, false);
    EXPECT_FLOAT_EQ(person->Speed(), c.speed);
    EXPECT_FLOAT_EQ(person->Direction() * 45, c.direction);
    runtime().RunSeconds(0.02f);
    auto* animator = person->GetComponent<engine::Animator>();
    // "Direction" and "AngularSpeed" are set undamped from the idle it starts in.
    EXPECT_NEAR(animator->GetFloat("Direction"), c.direction, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("AngularSpeed"), c.angularSpeed, 1e-3f);
    engine::Destroy(&person->gameObject());
  }
}

TEST_F(PedestrianWalkTest, RootMotionCarriesThePersonForwardUpright) {
  game::PedestrianController* person = Person();
  ASSERT_NE(person, nullptr);
  for (int i = 0; i < 180; ++i) {
    person->OnAIUpdate(0, 0, 1, false);
    runtime().RunFrames(1);
  }
  const engine::Vec3 p = person->transform().Position();
  // 1.5 m/s of walk blend for most of three seconds, after the start from standing.
  EXPECT_GT(p.z, 2.5f);
  EXPECT_LT(std::fabs(p.x), 0.5f);
  EXPECT_NEAR(person->transform().Up().y, 1.f, 1e-3f);
  EXPECT_GT(person->GetLocalVelocity().z, 1.f);
}

}  // namespace
