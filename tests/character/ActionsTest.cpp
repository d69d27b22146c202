// What the character does on the keys besides walking: jumping onto a kerb and a box,
// rolling, crouching and punching with the three punch events at their times.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "tests/character/OnFootTest.h"

namespace {

using engine::KeyCode;
using engine::Vec3;
namespace math = engine::math;

TEST_F(OnFootTest, StepsOntoAKerbAndJumpsOntoAHalfMetreBox) {
  ASSERT_TRUE(Enter());
  const float ground = Position().y;
  BlockAhead(1.5f, {3, 0.15f, 3});
  Key(KeyCode::W, true);
  Run(2);
  EXPECT_NEAR(Position().y, ground + 0.15f, 0.03f) << "a kerb is walked up";

  const float kerb = Position().y;
  BlockAhead(0.6f, {3, 0.5f, 3});
  Tap(KeyCode::Space);
  EXPECT_TRUE(player->IsJumping);
  EXPECT_FALSE(player->IsGrounded);
  float highest = kerb;
  for (int frame = 0; frame < 90; ++frame) {
    runtime().RunFrames(1, kFrame);
    highest = std::max(highest, Position().y);
  }
  Key(KeyCode::W, false);
  Run(1);
  // 500 N s gives the 100 kg body 5 m/s, less the 1 m/s it sinks each second in the air.
  EXPECT_GT(highest, kerb + 0.7f);
  EXPECT_NEAR(Position().y, kerb + 0.5f, 0.03f) << "and it lands on the box";
  EXPECT_TRUE(player->IsGrounded);
  EXPECT_FALSE(player->IsJumping);
}

TEST_F(OnFootTest, RollsForwardForASecond) {
  ASSERT_TRUE(Enter());
  const Vec3 start = Position();
  Tap(KeyCode::Q);
  Run(0.3f);
  EXPECT_TRUE(player->IsRolling) << "the roll clip's event";
  EXPECT_FALSE(player->InverseKinematics);
  Run(1);
  EXPECT_FALSE(player->IsRolling);
  EXPECT_TRUE(player->CanMove);
  const float travelled = math::Dot(Position() - start, player->transform().Forward());
  EXPECT_GT(travelled, 2.5f) << "4 m/s while the roll lasts";
  EXPECT_LT(travelled, 4.5f);
}

TEST_F(OnFootTest, CrouchTogglesOnTheKeyAndRunningStandsUp) {
  ASSERT_TRUE(Enter());
  auto* animator = player->GetComponent<engine::Animator>();
  Tap(KeyCode::C);
  Run(0.5f);
  EXPECT_TRUE(player->IsCrouched);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Crouch"));
  Tap(KeyCode::C);
  Run(0.5f);
  EXPECT_FALSE(player->IsCrouched);
  Tap(KeyCode::C);
  Key(KeyCode::LeftShift, true);
  Run(0.5f);
  EXPECT_FALSE(player->IsCrouched) << "running stands the character up";
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Move"));
}

// Records when the animation events reach the character.
class EventLog final : public engine::Component {
  ENGINE_COMPONENT(EventLog)

 public:
  std::vector<std::pair<std::string, double>> events;

 protected:
  void Awake() override {
    for (const char* name : {"Lpunch", "Rpunch", "uppunch"})
      OnMessage(name, [this, name] { events.emplace_back(name, engine::Time::Now()); });
  }
};

TEST_F(OnFootTest, ThreeClicksThrowJabCrossAndUppercutAtTheirTimes) {
  ASSERT_TRUE(Enter());
  auto* log = player->gameObject().AddComponent<EventLog>();
  BlockAhead(0.5f, {2, 2, 0.5f}, 9);
  const double start = engine::Time::Now();
  for (int click = 0; click < 3; ++click) {
    Tap(KeyCode::Mouse0);
    Run(0.33f);
    EXPECT_TRUE(player->IsAttacking);
  }
  Run(1);
  EXPECT_FALSE(player->IsAttacking) << "0.7 s after the last hit";
  ASSERT_EQ(log->events.size(), 3u);
  // Each hit lands at its clip's event time after the clip begins; the combo moves to the
  // next clip once the one before has played 45 % of its length.
  const struct {
    const char* name;
    double earliest, latest;  // s after the first click
  } expected[] = {{"Lpunch", 0.14, 0.3}, {"Rpunch", 0.25 + 0.16, 0.8}, {"uppunch", 0.25 + 0.27 + 0.28, 1.3}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(log->events[i].first, expected[i].name);
    EXPECT_GE(log->events[i].second - start, expected[i].earliest) << expected[i].name;
    EXPECT_LE(log->events[i].second - start, expected[i].latest) << expected[i].name;
  }
  EXPECT_GT(rig->rotX, rig->rotxtarget) << "the hits on the wall kick the camera up";
}

}  // namespace
