// Draws City_v2 through the real window while the character drives the package's car: the
// orbit camera stands behind the car and the rider sits in it. Needs a display (run under
// scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder> keeps it.
#include <gtest/gtest.h>

#include <cmath>

#include "character/vehicle/Vehicle.h"
#include "tests/character/OnFootTest.h"
#include "tests/support/PictureTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

class RidingPictureTest : public PictureTest<OnFootTest> {
 protected:
  RidingPictureTest() : PictureTest("riding", kWidth, kHeight) {}
};

TEST_F(RidingPictureTest, TheCameraFollowsBehindTheRiddenCar) {
  if (!Opened()) return;
  ASSERT_TRUE(Enter());
  game::Vehicle* car = nullptr;
  for (game::Vehicle* v : FindObjectsOfType<game::Vehicle>())
    if (v->TypeOfVehicle == game::Vehicle::Car) car = v;
  ASSERT_NE(car, nullptr);
  Teleport(car->transform().Position() - car->transform().Right() * 1.5f);
  Run(0.5f);
  ASSERT_TRUE(player->ToEnterVehicle);
  Tap(KeyCode::E);
  Key(KeyCode::W, true);
  Run(1.5f);
  Key(KeyCode::W, false);
  Run(3.5f);  // the view swings round behind the car once the mouse rests
  ASSERT_TRUE(player->IsDriving);

  auto picture = Picture("riding.png");
  ASSERT_NE(picture, nullptr);
  // The car's blue paint in the lower middle of the picture (rows count from the bottom).
  int blue = 0;
  for (int y = kHeight / 10; y < kHeight / 4; y += 4)
    for (int x = kWidth / 3; x < 2 * kWidth / 3; x += 4) {
      const Color c = picture->GetPixel(x, y);
      blue += c.b > c.r + 0.15f && c.b > c.g + 0.05f ? 1 : 0;
    }
  EXPECT_GT(blue, 100) << "the car fills the middle of the view";
}

}  // namespace
