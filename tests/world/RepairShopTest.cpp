// The city's repair shop: a car driven in gets the repair button; the repair takes control
// for four seconds behind a loading panel and leaves the body as it was built.
#include <gtest/gtest.h>

#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/world/CityRun.h"

namespace {

using engine::Vec3;

// Each test enters the city, puts the car at a spot measured from the repair shop's zone, and then
// works the shop as a player would, by tapping its buttons. What is on screen, the car's
// canControl and the state of its meshes show how far the repair has come.
class RepairShopTest : public CityRun {
 protected:
  static bool Dented(const game::Dravik_CarControllerV3& car) {
    for (const auto& mesh : car.DeformableMeshes()) {
      // Being marked as dented is not enough: the vertices must also differ from the undeformed
      // ones, so a mesh put back in shape counts as whole whatever its mark says.
      if (mesh.Dented() && mesh.Filter()->sharedMesh->Vertices() != mesh.Undeformed()) return true;
    }
    return false;
  }
};

TEST_F(RepairShopTest, ACarDentedOnTheBackWallIsRepairedInFourSeconds) {
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  const Vec3 zone = At("Activities/RepairShop")->transform().Position();
  EXPECT_FALSE(Shown("ActivitiesUI/FixButton"));
  // Into the shop's back wall at 40 km/h.
  Place(car, {zone.x, zone.y - 1, zone.z - 2}, 0, {0, 0, 11});
  // Waits for the first crash, at most 120 frames. The 11 given above is in metres a second, 39.6
  // km/h. If the wall is never hit, the check for dents below fails.
  for (int i = 0; i < 120 && car.crashCount == 0; ++i) Run(kFrame);
  Run(2);
  ASSERT_TRUE(Dented(car));
  ASSERT_TRUE(Shown("ActivitiesUI/FixButton")) << "the car stands in the shop";
  const int bank = game::DATA::GetInt(game::SavedKeys::kBank);

  Tap("ActivitiesUI/FixButton");
  EXPECT_TRUE(Shown("ActivitiesUI/FixCarPanel"));
  EXPECT_FALSE(car.canControl);
  Tap("ActivitiesUI/FixCarPanel/OkFixButton");
  EXPECT_TRUE(Shown("ActivitiesUI/LoadingPanel"));
  // 3.5 s and then 0.6 s more fall on either side of the four seconds. The dents are already gone
  // at the first check, while control comes back only by the second.
  Run(3.5f);
  EXPECT_FALSE(car.canControl) << "still repairing";
  EXPECT_FALSE(Dented(car));
  Run(0.6f);
  EXPECT_TRUE(car.canControl);
  EXPECT_FALSE(Shown("ActivitiesUI/FixCarPanel"));
  EXPECT_FALSE(Shown("ActivitiesUI/LoadingPanel"));
  EXPECT_EQ(game::DATA::GetInt(game::SavedKeys::kBank), bank) << "the repair is free";

  // Driving out hides the button.
  Place(car, {zone.x, zone.y - 1, zone.z - 30}, 180);
  Run(0.3f);
  EXPECT_FALSE(Shown("ActivitiesUI/FixButton"));
}

TEST_F(RepairShopTest, ANegativeBalanceRefusesTheRepairAndClosingGivesControlBack) {
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  const Vec3 zone = At("Activities/RepairShop")->transform().Position();
  // This car has hit nothing, so the button depends on standing in the shop and not on damage.
  Place(car, {zone.x, zone.y - 1, zone.z}, 0);
  Run(0.5f);
  // One below zero is enough to be refused, even though the repair itself takes nothing from the
  // balance.
  game::DATA::SetInt(game::SavedKeys::kBank, -1);
  Tap("ActivitiesUI/FixButton");
  Tap("ActivitiesUI/FixCarPanel/OkFixButton");
  EXPECT_TRUE(Shown("ActivitiesUI/MoneyNotice/NotEnoughMoney"));
  EXPECT_FALSE(car.repairNow) << "nothing is repaired that was not paid for";
  EXPECT_FALSE(Shown("ActivitiesUI/LoadingPanel"));
  Tap("ActivitiesUI/FixCarPanel/CloseButton");
  EXPECT_TRUE(car.canControl);
  EXPECT_FALSE(Shown("ActivitiesUI/FixCarPanel"));
}

}  // namespace
