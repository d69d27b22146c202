// Pictures of the car extras through the real window: a car's backfire lighting the night
// behind it, the driving HUD's gauges and bought gadgets over a moving car, and the
// articulated truck with its trailer in a turn. Needs a display (run under
// scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder> keeps them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/carpicture/CarPictureTest.h"
#include "tools/cargen/TruckTrailer.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_TruckTrailer.h"
#include "vehicle/registry/Dravik_SceneManager.h"

using namespace engine;

namespace {

// Adds a visible road, night lighting and a colour measure to the car stage. The tests compare
// pictures taken from one unmoved view, so that a difference comes from the car's lights or
// flames.
class CarExtrasPictureTest : public CarPictureTest {
 protected:
  CarExtrasPictureTest() : CarPictureTest("car extras", 1000) {}
  void SetUp() override {
    CarPictureTest::SetUp();
    // The return in the base SetUp leaves only that function, so this one must check again:
    // without a window, ground is still null.
    if (!Opened()) return;
    // Seen as a grey road surface, 1000 m square.
    ground->transform().SetLocalScale({1000, 1, 1000});
    // The base class made the collider 1000 m wide. The scale now supplies that width, so the size
    // goes back to 1; keeping both would multiply them to 1,000,000 m. The top stays at height 0,
    // as the thickness is still 1.
    ground->GetComponent<BoxCollider>()->size = {1, 1, 1};
    ground->AddComponent<MeshFilter>()->SetMesh(Assets::Load<Mesh>("Cube"));
    auto paint = std::make_shared<Material>("Standard");
    paint->SetColor("_Color", {0.35f, 0.35f, 0.36f, 1});
    ground->AddComponent<MeshRenderer>()->materials = {paint};
  }
  // A dark sky and a dim ambient light.
  static void Night() {
    // The night tests add no sun, so beyond this faint ambient light and sky the brightness comes
    // from the car.
    RenderSettings& night = RenderSettings::Current();
    night.ambientLight = {0.03f, 0.03f, 0.05f, 1};
    night.skyTopColor = {0.01f, 0.01f, 0.03f, 1};
    night.skyHorizonColor = {0.03f, 0.03f, 0.06f, 1};
  }
  // Mean red and overall brightness of a box of the picture (fractions of its size).
  static Color Mean(const Texture& t, float x0, float y0, float x1, float y1) {
    // Each channel is averaged by itself, so callers can pick the one that marks the lamp they
    // look for.
    Color sum{0, 0, 0, 0};
    int n = 0;
    // The upper edges are left out: 0.3 to 0.8 across and 0.2 to 0.7 down covers columns 288 to
    // 767 and rows 108 to 377.
    for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
      for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) {
        const Color p = t.GetPixel(x, y);
        sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, 1};
        ++n;
      }
    // The box must cover at least one pixel, since n is the divisor.
    return {sum.r / n, sum.g / n, sum.b / n, 1};
  }
};

TEST_F(CarExtrasPictureTest, BackfireLightsTheNightBehindTheCar) {
  Night();
  game::Dravik_CarControllerV3* car = Spawn("Cars/Car0", {0, 0.6f, 0});
  ASSERT_NE(car, nullptr);
  // Two seconds at 0.02 s a step for the car to drop from its spawn height and come to rest before
  // the reference picture.
  Step(100);
  // Low behind the car, a little to the side of its pipe.
  View({1.6f, 0.7f, -6.5f}, {0.4f, 0.4f, -2.2f});
  Step(2);
  auto dark = Picture("flames_off.png", kStep);
  car->PreviewFlameOnGarage(true);
  Step(10);
  auto lit = Picture("flames_night.png", kStep);
  // Both pictures are checked before they are dereferenced below.
  ASSERT_TRUE(dark && lit);
  const Color off = Mean(*dark, 0.3f, 0.2f, 0.8f, 0.7f), on = Mean(*lit, 0.3f, 0.2f, 0.8f, 0.7f);
  EXPECT_GT(on.r, off.r + 0.01f) << "the flame and its light show red behind the car";
}

TEST_F(CarExtrasPictureTest, DrivingHudShowsItsGaugesAndTheBoughtGadgets) {
  Sun({50, -30, 0});
  // The saved choices are written first, so they are in place by the time the car and the HUD are
  // made.
  game::DATA::SetInt(game::SavedKeys::kCarSelected, 0);
  game::DATA::SetInt("CAR_0_PolicyLightBar", 1);
  game::DATA::SetBool("CAR_0_InstallDoodzaParticle0", true);
  game::Dravik_CarControllerV3* car = Spawn("Cars/Car0", {0, 0.6f, -300});
  ASSERT_NE(car, nullptr);
  GameObject* hud = Templates::Load("Dravik/DravikCanvas");
  ASSERT_NE(hud, nullptr);
  // Registered before the HUD is instantiated, so the HUD finds a player car from its start.
  game::Dravik_SceneManager::Instance()->RegisterPlayer(car);
  Instantiate(*hud);
  car->gasInput = 1;
  // Five seconds of full throttle. Starting at z = -300 on ground that reaches to 500 leaves 800 m
  // to drive.
  Step(250);
  // The view stands at fixed points and does not follow the car, so it is placed only after the
  // drive, from where the car is now.
  Camera* view = View(car->transform().Position() + Vec3(2, 2.2f, -7), car->transform().Position() + Vec3(0, 0.8f, 0));
  view->depth = 5;
  Step(2);
  auto picture = Picture("hud_gauges_gadgets.png", kStep);
  ASSERT_TRUE(picture);
  // The gauges themselves are left to the eye; this only makes sure they had a real speed to show.
  EXPECT_GT(car->speed, 40.f);
}

TEST_F(CarExtrasPictureTest, TruckAndTrailerInATurn) {
  Sun({50, -30, 0});
  game::Dravik_CarControllerV3* truck = Spawn(cargen::kTruckTemplate, {0, 0.3f, -300});
  ASSERT_NE(truck, nullptr);
  Step(100);
  for (int i = 0; i < 400; ++i) {
    // The throttle goes on below a speed of 30 and off above it, which holds the truck near that
    // speed through the turn.
    truck->gasInput = truck->speed < 30 ? 0.6f : 0.f;
    // Straight for the first 201 steps, about 4 s, then a steady turn for the remaining 199.
    truck->steerInput = i > 200 ? 0.35f : 0.f;
    Step(1);
  }
  const Vec3 at = truck->transform().Position();
  View(at + Vec3(14, 12, 14), at + Vec3(0, 1, -3));
  Step(2);
  auto picture = Picture("truck_trailer_turn.png", kStep);
  ASSERT_TRUE(picture);
  const auto* trailer = truck->GetComponentInChildren<game::Dravik_TruckTrailer>();
  ASSERT_NE(trailer, nullptr);
  // An upward y above 0.99 means a tilt of less than about 8 degrees, so the trailer has not
  // tipped over in the turn.
  EXPECT_GT(trailer->transform().Up().y, 0.99f);
}

}  // namespace

TEST_F(CarExtrasPictureTest, AtNightTheHeadLightsLightTheRoadAheadAndTheRearLampsShow) {
  Night();
  game::Dravik_CarControllerV3* car = Spawn("Cars/Car0", {0, 0.6f, 0});
  ASSERT_NE(car, nullptr);
  Step(100);
  // The z of the car's transform once it has settled, not of its front end; the side and front
  // views are placed from it.
  const float nose = car->transform().Position().z;
  Camera* side = View({-9, 3, nose + 2}, {0, 0, nose + 5});
  // Mean brightness of the 7 x 7 pixels round a point on the road at x = 0. The point is projected
  // through the side camera, so this works only on pictures taken from that view.
  const auto road = [&](const Texture& t, float z) {
    const Vec3 s = side->WorldToScreenPoint({0, 0, z});
    float sum = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const Color c = t.GetPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
        sum += (c.r + c.g + c.b) / 3;
      }
    return sum / 49;
  };
  Step(2);
  const auto off = Picture("headlights_off_side.png", kStep);
  car->OnOrOffHeadLight();
  Step(30);
  const auto low = Picture("headlights_low_side.png", kStep);
  ASSERT_TRUE(off && low);
  // The side camera looks straight at this point, so it lies in the middle of the picture.
  EXPECT_GT(road(*low, nose + 5), road(*off, nose + 5) + 0.1f) << "a pool of light on the road ahead";
  EXPECT_LT(road(*low, nose - 5), road(*off, nose - 5) + 0.03f) << "and none behind";
  car->highBeamHeadLightsOn = true;
  Step(30);
  Picture("headlights_high_side.png", kStep);

  // View makes a new camera each time and leaves the earlier ones on, so the old one is switched
  // off by hand before the next picture.
  side->gameObject().SetActive(false);
  Camera* front = View({-5, 2.5f, nose + 10}, {0, 0.3f, nose + 3});
  Step(2);
  Picture("headlights_front.png", kStep);
  car->highBeamHeadLightsOn = false;
  // The second call undoes the one before the low beam picture, so the rear reference picture is
  // taken with the head lights off.
  car->OnOrOffHeadLight();

  front->gameObject().SetActive(false);
  View({2.5f, 1.6f, -8}, {0, 0.7f, -2});
  Step(30);
  // The reference for all three rear lamp checks below, so the view must not move until the last
  // of them is taken.
  const auto dark = Picture("rear_off.png", kStep);
  car->brakeInput = 1;
  Step(10);
  const auto braking = Picture("rear_brake.png", kStep);
  car->brakeInput = 0;
  car->GearShiftDown();
  // Waits for the gearbox to reach reverse, but for 100 steps (2 s) at most, so a car that never
  // gets there fails the blue check instead of hanging the test.
  for (int i = 0; i < 100 && car->direction != -1; ++i) Step(1);
  Step(10);
  const auto reverse = Picture("rear_reverse.png", kStep);
  car->GearShiftUp();
  car->indicatorsOn = game::Dravik_CarControllerV3::IndicatorsOn::All;
  // Catches the blink in a chosen phase. The window is 0.2 wide against steps of 0.02, so stepping
  // frame by frame does not jump over it.
  for (int i = 0; i < 100 && !(car->indicatorTimer > 0.2f && car->indicatorTimer < 0.4f); ++i) Step(1);
  const auto blinking = Picture("rear_indicators.png", kStep);
  ASSERT_TRUE(dark && braking && reverse && blinking);
  // The lamps fill little of this 576 x 324 pixel box, which is why the margins below are so
  // small.
  const Color none = Mean(*dark, 0.2f, 0.2f, 0.8f, 0.8f);
  EXPECT_GT(Mean(*braking, 0.2f, 0.2f, 0.8f, 0.8f).r, none.r + 0.005f) << "brake lights";
  // Blue tells white light from red or amber, which hold little of it; in the same way green below
  // tells amber from red.
  EXPECT_GT(Mean(*reverse, 0.2f, 0.2f, 0.8f, 0.8f).b, none.b + 0.005f) << "white reverse lights";
  EXPECT_GT(Mean(*blinking, 0.2f, 0.2f, 0.8f, 0.8f).g, none.g + 0.003f) << "amber indicators";
}
