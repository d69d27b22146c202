/*
 * Checks the engine's math helpers, rotations, animation curves and random ranges, mostly at their
 * edges: wrapped angles, zero or opposite vectors, times outside a curve's keys and the ends of a
 * range. Results that pass through rounding are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace math = engine::math;
using engine::Vec3;

namespace {

TEST(MathTest, ScalarHelpers) {
  struct Case {
    const char* what;
    float got, want;
  };
  float velocity = 0;
  // Worked values: Repeat(-1, 360) is -1 + 360 = 359; PingPong(3, 2) climbs to 2 and comes back by
  // 1, giving 1; DeltaAngle(350, 10) is -340 + 360 = 20. Halves round to the even neighbour, so
  // 2.5 gives 2 and 3.5 gives 4.
  const Case cases[] = {
      {"move towards clamps", math::MoveTowards(0, 10, 3), 3},
      {"move towards reaches", math::MoveTowards(9, 10, 3), 10},
      {"repeat negative", math::Repeat(-1, 360), 359},
      {"ping pong", math::PingPong(3, 2), 1},
      {"delta angle wraps", math::DeltaAngle(350, 10), 20},
      {"delta angle negative", math::DeltaAngle(10, 350), -20},
      {"inverse lerp clamps", math::InverseLerp(10, 20, 25), 1},
      {"inverse lerp equal ends", math::InverseLerp(5, 5, 7), 0},
      {"lerp clamps", math::Lerp(0, 10, 2), 10},
      {"round half to even up", static_cast<float>(math::RoundToInt(2.5f)), 2},
      {"round half to even odd", static_cast<float>(math::RoundToInt(3.5f)), 4},
      {"round negative half", static_cast<float>(math::RoundToInt(-0.5f)), 0},
      {"smooth damp moves towards", math::SmoothDamp(0, 10, velocity, 0.3f, 0.02f) > 0 ? 1.f : 0.f, 1},
      {"signed angle", math::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90},
      {"signed angle negative", math::SignedAngle({0, 0, 1}, {-1, 0, 0}, {0, 1, 0}), -90},
      {"angle", math::Angle(Vec3(1, 0, 0), Vec3(0, 1, 0)), 90},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-3f) << c.what;
}

TEST(MathTest, SmoothDampNeverOvershoots) {
  // v carries the speed from one call to the next, so it must live outside the loop and start at
  // zero.
  float v = 0, x = 0;
  for (int i = 0; i < 500; ++i) {
    x = math::SmoothDamp(x, 1, v, 0.1f, 0.02f);
    ASSERT_LE(x, 1.f);
  }
  EXPECT_NEAR(x, 1.f, 1e-3f);
}

TEST(MathTest, LookRotationOfZeroIsIdentityAndFacesForward) {
  const engine::Quat q = math::LookRotation(Vec3(0));
  EXPECT_FLOAT_EQ(q.w, 1);
  const Vec3 dir = math::Normalized(Vec3(1, 2, 3));
  const Vec3 f = math::LookRotation(dir) * math::Forward();
  EXPECT_NEAR(math::Distance(f, dir), 0, 1e-5f);
  // Looking straight up is the awkward case, because the direction is then parallel to the usual
  // up vector and their cross product vanishes.
  const Vec3 up = math::LookRotation(Vec3(0, 1, 0)) * math::Forward();
  EXPECT_NEAR(up.y, 1, 1e-5f);
}

TEST(MathTest, FromToRotationTurnsOneVectorOntoTheOther) {
  // The pairs are a quarter turn, two opposite vectors, whose cross product gives no axis, and two
  // equal vectors that are not of unit length.
  for (const auto& [from, to] : {std::pair{Vec3(1, 0, 0), Vec3(0, 0, 1)}, std::pair{Vec3(0, 1, 0), Vec3(0, -1, 0)},
                                 std::pair{Vec3(1, 1, 0), Vec3(1, 1, 0)}}) {
    const Vec3 rotated = math::FromToRotation(from, to) * math::Normalized(from);
    EXPECT_NEAR(math::Distance(rotated, math::Normalized(to)), 0, 1e-4f);
  }
}

TEST(MathTest, CurveInterpolatesAndClampsOutsideItsKeys) {
  const auto line = engine::AnimationCurve::Linear(0, 0, 10, 100);
  EXPECT_NEAR(line.Evaluate(5), 50, 1e-3f);
  EXPECT_EQ(line.Evaluate(-5), 0);
  EXPECT_EQ(line.Evaluate(50), 100);
  engine::AnimationCurve torque;
  torque.AddKey(0, 100);
  torque.AddKey(3000, 300);
  torque.AddKey(7000, 150);
  EXPECT_NEAR(torque.Evaluate(3000), 300, 1e-3f);
  EXPECT_GT(torque.Evaluate(2000), 100);
  EXPECT_EQ(torque.Evaluate(9000), 150);
  // A curve without keys gives 0.
  EXPECT_EQ(engine::AnimationCurve().Evaluate(1), 0);
}

TEST(MathTest, RandomRangesRespectTheirEnds) {
  engine::Runtime runtime;
  engine::Random::InitState(7);
  bool sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    const int w = engine::Random::RangeInclusive(0, 3);
    // Range stops short of its upper end for integers, while RangeInclusive must reach it at least
    // once in 2000 draws.
    sawMax = sawMax || w == 3;
    const float f = engine::Random::Range(0.25f, 1.f);
    ASSERT_GE(f, 0.25f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_TRUE(sawMax);
  // An empty range returns its lower end, although the upper end is otherwise excluded.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

}  // namespace
