// The parachute in City_v2: a fall from 150 m offers the open button, the open canopy slows
// the fall to where lift and drag hold the weight, and the landing closes it with no harm.
#include <cmath>

#include <glm/geometric.hpp>

#include "character/camera/CamPivotController.h"
#include "engine/anim/Animator.h"
#include "tests/character/OnFootTest.h"
#include "vehicles/parachute/ChatrehNejat.h"

namespace {

using engine::Vec3;

class ParachuteTest : public OnFootTest {};

TEST_F(ParachuteTest, OpensInAFallFromOneHundredFiftyMetresDescendsSteadilyAndLandsUnhurt) {
  ASSERT_TRUE(Enter());
  auto* chute = player->GetComponent<game::ChatrehNejat>();
  ASSERT_NE(chute, nullptr);
  ASSERT_TRUE(chute->OpenChatrBtn && chute->ChatrOBJ && chute->Chatr_UI);
  // The resting height and camera distance are taken before the fall, as the landing is checked
  // against both.
  const float ground = Position().y;
  const float cameraDistance = rig->Distance;
  abilities->Health = 100;
  EXPECT_FALSE(chute->OpenChatrBtn->ActiveSelf()) << "standing, no parachute to open";

  Teleport(Position() + Vec3(0, 150, 0));
  ASSERT_TRUE(RunUntil(3, [&] { return chute->OpenChatrBtn->ActiveSelf(); })) << "falling fast offers it";
  // Downward speed is negative, so a smaller value is a faster fall.
  EXPECT_LT(player->Body->Velocity().y, game::ThirdPersonController::kParachuteSpeed + 0.5f);
  // It must be above 0 here, or the check for 0 after opening would prove nothing.
  EXPECT_GT(player->DecarseHelthWithFalling, 0) << "the fall is already costing health";
  chute->Open_Cahatr();
  runtime().RunFrames(1, kFrame);
  EXPECT_TRUE(chute->IsOpen());
  EXPECT_TRUE(player->OpenChatr);
  EXPECT_EQ(player->DecarseHelthWithFalling, 0);
  EXPECT_FALSE(player->Enabled());
  EXPECT_FALSE(chute->OpenChatrBtn->ActiveSelf());
  EXPECT_TRUE(chute->Chatr_UI->ActiveSelf());
  EXPECT_TRUE(chute->ChatrOBJ->ActiveSelf());
  EXPECT_EQ(rig->Distance, game::ChatrehNejat::kOpenCameraDistance);
  EXPECT_EQ(player->Body->drag, 1);
  EXPECT_EQ(player->Body->constraints & engine::FreezeRotation, 0) << "free to turn";

  // Lift (135 N per m/s) and drag 1 against 100 kg: the fall settles at g / (1.35 + 1).
  Run(6);
  // With those figures it is 9.81 / 2.35, about 4.2 m/s. Lift, mass and drag are read from the
  // objects, so the expected speed follows when they are tuned.
  const float settled = 9.81f / (chute->lift / player->Body->mass + player->Body->drag);
  EXPECT_NEAR(-player->Body->Velocity().y, settled, 0.4f);
  EXPECT_NEAR(chute->ChatrOBJ->transform().LocalScale().x, game::ChatrehNejat::kOpenScale, 0.01f) << "fully open";
  const Vec3 v = player->Body->Velocity();
  EXPECT_LT(std::hypot(v.x, v.z), 0.5f) << "no throttle, no forward glide";
  // Six seconds of free fall from rest would cover about 177 m, more than the whole drop.
  EXPECT_GT(Position().y, ground + 80) << "the canopy held the fall";

  // 150 m at about 4.2 m/s takes some 36 seconds, so 60 leaves room to spare.
  ASSERT_TRUE(RunUntil(60, [&] { return !chute->IsOpen(); })) << "the landing closes it";
  EXPECT_LT(Position().y, ground + 1);
  Run(1.5f);
  EXPECT_TRUE(player->Enabled());
  EXPECT_FALSE(player->OpenChatr);
  EXPECT_EQ(abilities->Health, 100) << "no fall damage";
  EXPECT_TRUE(player->IsGrounded);
  EXPECT_GT(player->transform().Up().y, 0.999f) << "upright";
  // Compared with the whole mask, so a rotation freeze only partly restored fails.
  EXPECT_EQ(player->Body->constraints & engine::FreezeRotation, engine::FreezeRotation);
  EXPECT_EQ(player->Body->drag, 0);
  EXPECT_EQ(rig->Distance, cameraDistance);
  EXPECT_FALSE(chute->ChatrOBJ->ActiveSelf());
  EXPECT_FLOAT_EQ(chute->ChatrOBJ->transform().LocalScale().x, game::ChatrehNejat::kClosedScale);
  EXPECT_FALSE(chute->Chatr_UI->ActiveSelf());
}

// Each case holds one key for half a second and reads the spin it leaves, by its sign along the
// character's own axes.
TEST_F(ParachuteTest, TheStickRollsAndPitchesTheOpenCanopy) {
  ASSERT_TRUE(Enter());
  auto* chute = player->GetComponent<game::ChatrehNejat>();
  ASSERT_NE(chute, nullptr);
  Teleport(Position() + Vec3(0, 150, 0));
  Run(1.5f);
  chute->Open_Cahatr();
  Run(2);
  const struct {
    engine::KeyCode key;
    bool roll;  // else pitch
  } cases[] = {{engine::KeyCode::D, true}, {engine::KeyCode::W, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll ? "roll" : "pitch");
    // Clears the spin left by the case before, so that the roll does not count towards the pitch.
    player->Body->SetAngularVelocity(Vec3(0.f));
    // The axes are taken before the key goes down, since the body turns while it is held and its
    // axes turn with it.
    const Vec3 forward = player->transform().Forward(), right = player->transform().Right();
    Key(c.key, true);
    Run(0.5f);
    Key(c.key, false);
    const Vec3 w = player->Body->AngularVelocity();
    if (c.roll) {
      EXPECT_LT(glm::dot(w, forward), -0.05f) << "turns about -forward, the right side down";
    } else {
      EXPECT_GT(glm::dot(w, right), 0.05f) << "turns about right, the nose down";
    }
    Run(0.5f);
  }
  // A landing would have closed the canopy, so this shows that both turns were measured in the
  // air.
  EXPECT_TRUE(chute->IsOpen());
}

}  // namespace
