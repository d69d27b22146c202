// The orbit camera: its look limits and speeds, the smoothing of shakes and distance, and
// the pull-in that keeps it out of walls however it turns.
#include "engine/physics/Physics.h"
#include "tests/character/OnFootTest.h"

namespace {

using engine::Vec3;
namespace math = engine::math;

class CameraRigTest : public OnFootTest {
 protected:
  // The mouse moved by `pixels` in each of `frames` frames.
  void Mouse(engine::Vec2 pixels, int frames) {
    // One event per frame, so the rig sees a steady drag rather than a single jump of the whole
    // distance.
    for (int i = 0; i < frames; ++i) {
      input().Push(engine::InputEvent::MouseMove(engine::Vec2(640, 360), pixels));
      runtime().RunFrames(1, kFrame);
    }
  }
  Vec3 CameraAt() const { return rig->mCamera->transform().Position(); }
};

// Pitch runs against the mouse: a positive mouseY drives it to -80, a negative one to 80. The
// second drag starts at the first one's limit and so crosses the whole range.
TEST_F(CameraRigTest, PitchStaysWithinItsLimitsAndAimingLooksAtHalfSpeed) {
  ASSERT_TRUE(Enter());
  const struct {
    float mouseY;  // pixels per frame
    float limit;
  } drags[] = {{40, -80}, {-40, 80}};
  for (const auto& drag : drags) {
    Mouse({0, drag.mouseY}, 120);
    // The target is clamped exactly, while rotX follows it smoothly and only comes close.
    EXPECT_FLOAT_EQ(rig->rotxtarget, drag.limit);
    EXPECT_NEAR(rig->rotX, drag.limit, 0.5f);
  }
  const auto yawTurned = [&](bool aiming) {
    player->IsAiming = aiming;
    // One frame with the new aiming flag before the starting yaw is read.
    runtime().RunFrames(1, kFrame);
    const float before = rig->rotY;
    Mouse({10, 0}, 30);
    return rig->rotY - before;
  };
  const float normal = yawTurned(false);
  // Without a real turn here the half-speed comparison would hold trivially at zero.
  EXPECT_GT(normal, 30.f);
  EXPECT_NEAR(yawTurned(true), normal / 2, normal * 0.05f);
}

TEST_F(CameraRigTest, AShakeAtThePitchLimitIsTakenBackAndTheDistanceEasesToThree) {
  ASSERT_TRUE(Enter());
  EXPECT_NEAR(rig->CurrentDistance, rig->Distance, 0.01f) << "from 5 m toward 3 m at 5 per second";
  Mouse({0, -40}, 120);
  ASSERT_FLOAT_EQ(rig->rotxtarget, 80);
  // The shake moves rotX but not the clamped target: 4 units add 2 degrees to 80, past the limit,
  // and the rig then eases back to the target.
  rig->Shake(4);
  EXPECT_NEAR(rig->rotX, 82, 0.1f) << "half a degree per unit";
  runtime().RunFrames(30, kFrame);
  EXPECT_NEAR(rig->rotX, 80, 0.05f);
}

TEST_F(CameraRigTest, NeverEndsInsideAWallWhileTurningAroundInACorner) {
  ASSERT_TRUE(Enter());
  const Vec3 at = Position();
  // The walls are placed and turned by the player's own axes, so the corner fits whichever way the
  // character faces.
  const Vec3 back = -player->transform().Forward(), right = player->transform().Right();
  const auto wall = [&](Vec3 centre, Vec3 size) {
    auto* w = engine::GameObject::Create("Wall");
    w->SetLayer(9);
    w->transform().SetRotation(player->transform().Rotation());
    w->transform().SetPosition(centre);
    auto* box = w->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  };
  // Centred 1.2 m back and 0.4 m thick, so its near face is 1 m behind the character; the side
  // wall's is 0.8 m to the right.
  auto* behind = wall(at + back * 1.2f + Vec3(0, 2, 0), {8, 4, 0.4f});
  auto* side = wall(at + right * 1.0f + Vec3(0, 2, 0), {0.4f, 4, 8});
  runtime().RunFrames(10, kFrame);
  EXPECT_LT(math::Distance(CameraAt(), rig->transform().Position()), 1.3f) << "pulled in front of the wall behind";
  int inside = 0;
  for (int frame = 0; frame < 240; ++frame) {
    // Yaw keeps turning the same way while the pitch goes one way for 120 frames and back for the
    // next 120.
    Mouse({12, frame < 120 ? 3.f : -3.f}, 1);
    const Vec3 c = CameraAt();
    if (behind->Contains(c) || side->Contains(c)) ++inside;
    // The tiny sphere also finds colliders on layers 8 and 9 other than these two walls. One frame
    // may count twice, which does not matter as the total must be zero.
    if (!engine::Physics::OverlapSphere(c, 1e-4f, (1u << 8) | (1u << 9)).empty()) ++inside;
  }
  EXPECT_EQ(inside, 0);
}

}  // namespace
