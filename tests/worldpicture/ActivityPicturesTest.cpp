// The city's activities as the player sees them, through the real window: the fuel
// station's and the repair shop's panels, the drag race's count-down, the checkpoint gate
// with the arrow over the car, a parking level, and the city by day and by night with the
// car's head lights on: the lit windows, the street lamps, the sky and the trees in the
// wind. Needs a display (run under scripts/with-display.sh); skipped
// without one. RENDER_TEST_PICTURES=<folder> keeps the pictures there.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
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
  // A camera at `at` looking at `target`, drawn over every other.
  void View(const Vec3& at, const Vec3& target) {
    if (view_ == nullptr) {
      view_ = engine::GameObject::Create("PictureView")->AddComponent<engine::Camera>();
      view_->depth = 50;
    }
    view_->transform().SetPosition(at);
    view_->transform().LookAt(target);
    Run(kFrame);
  }
  void StopAt(const std::string& zonePath, float back) {
    const Vec3 zone = At(zonePath)->transform().Position();
    Place(*Car(), {zone.x, zone.y - 1, zone.z - back}, 0);
    Run(2);
  }

  engine::Camera* view_ = nullptr;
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
  Car()->OnOrOffHeadLight();
  Run(1);
  const auto night = Picture("city_night.png");
  ASSERT_TRUE(day && night);
  EXPECT_LT(Brightness(*night), Brightness(*day) * 0.6f);

  // The car's head lights on the street from in front and from the side, the sky over
  // the street, and the park's trees in the wind, seen by a camera drawn over the rig's.
  const engine::Transform& car = Car()->transform();
  const Vec3 p = car.Position(), f = car.Forward(), r = car.Right(), up(0, 1, 0);
  View(p + f * 10.f - r * 3.f + up * 1.6f, p + f * 3.f);
  Picture("night_headlights_front.png");
  View(p - r * 8.f + f * 3.f + up * 2.5f, p + f * 7.f);
  Picture("night_headlights_side.png");
  View(p + up * 2.f, p + f * 20.f + up * 12.f);
  Picture("night_sky.png");
  const Vec3 tree = At("World/Park/Tree_0")->transform().Position();
  View(tree + Vec3(-9, 5, -9), tree + Vec3(0, 4, 0));
  Picture("night_trees_a.png");
  Run(1.2f);
  Picture("night_trees_b.png");
}

}  // namespace
