// The car controller reaches its car's look by message: the head-light switch shows both
// projectors with the reach it asks for, and the crash counter's bonnet smoke and fire
// come and go.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "tests/garage/LookRig.h"
#include "tests/vehicle/VehicleTest.h"

namespace {

using game::Customizeation_V3;

class LookMessagesTest : public VehicleTest {
 protected:
  Customizeation_V3* Car() {
    // The template is built in the runtime's template store and stays there. The tests get the
    // instantiated copy, after one frame has run on it.
    Customizeation_V3* look = garage_test::MakeLookTemplate(runtime().TemplateStore(), "Car0");
    auto* copy = engine::Instantiate(*look, {0, 0.45f, 0}, engine::Quat(1, 0, 0, 0));
    Frames(1);
    return copy;
  }
};

TEST_F(LookMessagesTest, TheHeadLightSwitchShowsBothProjectorsWithTheirReach) {
  Customizeation_V3* look = Car();
  auto* car = look->GetComponent<game::Dravik_CarControllerV3>();
  ASSERT_NE(car, nullptr);
  // The call takes no argument and flips the state, so the same call further down must switch the
  // lights off again.
  car->OnOrOffHeadLight();
  EXPECT_TRUE(look->isHeadLightOn);
  for (const auto* projector : {&look->HeadLight1, &look->HeadLight2}) {
    EXPECT_TRUE((*projector)->gameObject().ActiveSelf());
    EXPECT_EQ((*projector)->farClipPlane, 20.f);
    EXPECT_EQ((*projector)->aspectRatio, 2.f);
  }
  car->OnOrOffHeadLight();
  EXPECT_FALSE(look->isHeadLightOn);
  EXPECT_FALSE(look->HeadLight1->gameObject().ActiveSelf());
  EXPECT_FALSE(look->HeadLight2->gameObject().ActiveSelf());
}

TEST_F(LookMessagesTest, BonnetSmokeAndFireFollowTheirMessages) {
  Customizeation_V3* look = Car();
  for (const char* message : {"OnOrOffKapotSmoke", "OnOrOffKapotFire"}) {
    SCOPED_TRACE(message);
    // The name is wrapped in a std::string because comparing two char pointers would compare
    // addresses, not text.
    engine::GameObject* part = std::string(message) == "OnOrOffKapotSmoke" ? look->KapotSmoke.Get() : look->KapotFire.Get();
    ASSERT_NE(part, nullptr);
    // Unlike the light switch, this message carries the wanted state. Sending true and then false
    // proves that the part follows the argument, as a handler that ignored it would fail one of
    // the two checks.
    look->gameObject().SendMessage(message, true);
    EXPECT_TRUE(part->ActiveSelf());
    look->gameObject().SendMessage(message, false);
    EXPECT_FALSE(part->ActiveSelf());
  }
}

}  // namespace
