// The motorbike pulled away from rest on full throttle, by the keys: the rear tyre grips
// instead of spinning, the automatic gearbox shifts up only once the rolling wheel has
// brought the engine to its shift-up revs in each gear, and the dial shows the gear.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "tests/vehicles/BikeFixture.h"

namespace {

using engine::KeyCode;

class BikeLaunchTest : public BikeFixture {
 protected:
  // The bike's speed (its own units) at which a rear wheel rolling without slip turns the
  // engine at `rpm` in `gear`.
  float RollingSpeed(int gear, float rpm) const {
    const float wheelRpm = rpm / motorbike->bikeSetting.gears[gear];
    return wheelRpm * 2 * engine::math::kPi / 60 * motorbike->RearCollider()->radius * game::BikeControl::kSpeedFactor;
  }
};

TEST_F(BikeLaunchTest, FullThrottleFromRestGripsShiftsAtTheShiftUpRevsAndTheDialShowsTheGear) {
  ASSERT_TRUE(Build());
  GetOn(*motorbike);
  ASSERT_TRUE(Riding(*motorbike));
  ASSERT_LT(motorbike->speed, 1);
  engine::Transform* dial = motorbike->transform().Find("BikeHud/Dial/Gear");
  engine::Text* shown = dial ? dial->gameObject().GetComponent<engine::Text>() : nullptr;
  ASSERT_NE(shown, nullptr);
  // What the dial draws: the gear's text, laid out in its box (a line too tall is dropped).
  const auto reads = [&] { return shown->Layout().lineCount == 1 ? shown->text() : std::string(); };
  EXPECT_EQ(reads(), "N") << "at a stop";
  struct Shift {
    int from;
    float speed;
  };
  std::vector<Shift> shifts;
  float worstSlip = 0;  // m/s the tyre's surface outran the road
  int gear = motorbike->currentGear;
  Key(KeyCode::W, true);
  const bool fourth = RunUntil(40, [&] {
    const float road = motorbike->speed / game::BikeControl::kSpeedFactor;
    const float surface = motorbike->RearCollider()->rpm() * 2 * engine::math::kPi / 60 * motorbike->RearCollider()->radius;
    worstSlip = std::max(worstSlip, surface - road * 1.1f);
    if (motorbike->currentGear > gear && gear >= 1) shifts.push_back({gear, motorbike->speed});
    gear = motorbike->currentGear;
    return gear >= 4;
  });
  Key(KeyCode::W, false);
  ASSERT_TRUE(fourth) << "up to fourth gear within 40 s; in gear " << gear << " at " << motorbike->speed;
  Run(kFrame);
  EXPECT_EQ(reads(), "4");
  EXPECT_LT(worstSlip, 0.5f) << "the rear wheel turns with the road, not far ahead of it";
  ASSERT_EQ(shifts.size(), 3u);
  const float up = motorbike->bikeSetting.shiftUpRPM;
  for (const Shift& s : shifts) {
    SCOPED_TRACE(testing::Message() << "shift out of gear " << s.from);
    EXPECT_GT(s.speed, RollingSpeed(s.from, up) * 0.95f) << "not before the rolling wheel reaches the shift-up revs";
    EXPECT_LT(s.speed, RollingSpeed(s.from, up) * 1.15f) << "soon after";
  }
}

}  // namespace
