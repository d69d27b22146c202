// The city's activities as the player sees them, through the real window: the fuel
// station's and the repair shop's panels, the drag race's count-down, the checkpoint gate
// with the arrow over the car, a parking level, and the city by day and by night with the
// car's head lights on. Needs a display (run under scripts/with-display.sh); skipped
// without one. RENDER_TEST_PICTURES=<folder> keeps the pictures there.
#include <gtest/gtest.h>

#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/support/PictureTest.h"
#include "tests/world/CityRun.h"

namespace {

using engine::Vec3;

class ActivityPicturesTest : public PictureTest<CityRun> {
 protected:
  ActivityPicturesTest() : PictureTest("activities", 1280, 720) {}

  // Mean brightness of the upper two thirds of the picture: sky and buildings.
  static float Brightness(const engine::Texture& t) {
    float sum = 0;
    int count = 0;
    for (int y = t.Height() / 3; y < t.Height(); y += 4) {
      for (int x = 0; x < t.Width(); x += 4) {
        const engine::Color c = t.GetPixel(x, y);
        sum += (c.r + c.g + c.b) / 3;
        ++count;
      }
    }
    return sum / static_cast<float>(count);
  }
  void StopAt(const std::string& zonePath, float back) {
    const Vec3 zone = At(zonePath)->transform().Position();
    Place(*Car(), {zone.x, zone.y - 1, zone.z - back}, 0);
    Run(2);
  }
};

TEST_F(ActivityPicturesTest, ThePanelsOfTheCityServicesAndRaces) {
  ASSERT_TRUE(Enter());
  StopAt("Activities/FuelStation", 0);
  ASSERT_TRUE(Shown("ActivitiesUI/FuelPanel"));
  Picture("fuel_panel.png");
  Tap("ActivitiesUI/FuelPanel/BeforeTurnOffCar/TurnOffButton");
  Run(0.5f);
  Picture("fuel_pay.png");
  Tap("ActivitiesUI/FuelPanel/ClosePanel");

  StopAt("Activities/RepairShop", 0);
  ASSERT_TRUE(Shown("ActivitiesUI/FixButton"));
  Picture("repair_button.png");
  Tap("ActivitiesUI/FixButton");
  Picture("repair_panel.png");
  Tap("ActivitiesUI/FixCarPanel/OkFixButton");
  Picture("repair_loading.png");
  Run(4.5f);

  const Vec3 start = At("World/Sites/DragStrip/Start")->transform().Position();
  Place(*Car(), start + Vec3(-3, 0.4f, 0), 90);
  Run(2);
  Picture("drag_start.png");
  Tap("ActivitiesUI/DragButton");
  Run(0.5f);
  Picture("drag_countdown.png");

  const engine::Transform& gate = At("Activities/CheckpointRun/Gate_00")->transform();
  Place(*Car(), gate.Position() + Vec3(0, 0.5f, 0) - gate.Forward() * 25.f, gate.EulerAngles().y);
  Run(2);
  Picture("checkpoint_gate.png");
}

TEST_F(ActivityPicturesTest, AParkingLevel) {
  ASSERT_TRUE(Enter("Parking"));
  Picture("parking_help.png");
  Tap("ParkUI/HelpBox/OkButton");
  Tap("ParkUI/StartButton");
  Run(2);
  Picture("parking_level.png");
}

TEST_F(ActivityPicturesTest, TheCityByNightIsDarkerWithTheHeadLightsOn) {
  ASSERT_TRUE(Enter());
  const auto day = Picture("city_day.png");
  game::DATA::SetBool(game::SavedKeys::kIsNight, true);
  ASSERT_TRUE(Enter());
  Car()->lowBeamHeadLightsOn = true;
  Run(1);
  const auto night = Picture("city_night.png");
  ASSERT_TRUE(day && night);
  EXPECT_LT(Brightness(*night), Brightness(*day) * 0.6f);
}

}  // namespace
