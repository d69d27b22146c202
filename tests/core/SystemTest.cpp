// Systems join the frame in their order; one made during a phase waits for the next.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "tests/support/EngineTest.h"

namespace {

class LateSystem final : public engine::System {
 public:
  int Order() const override { return -1; }
  void FrameStart() override { ++frameStarts; }
  void Events() override { ++events; }
  int frameStarts = 0;
  int events = 0;
};

// Makes the late system while the frame-start phase runs, as the physics world is made
// at the first body.
class MakerSystem final : public engine::System {
 public:
  void FrameStart() override { engine::Runtime::Current().GetSystem<LateSystem>(); }
};

TEST_F(EngineTest, ASystemMadeDuringAPhaseJoinsFromTheNextPhase) {
  runtime().GetSystem<MakerSystem>();
  runtime().Tick(1.f / 60.f);
  const LateSystem* late = runtime().FindSystem<LateSystem>();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->frameStarts, 0);
  EXPECT_EQ(late->events, 1);
  runtime().Tick(1.f / 60.f);
  EXPECT_EQ(late->frameStarts, 1);
  EXPECT_EQ(late->events, 2);
}

}  // namespace
