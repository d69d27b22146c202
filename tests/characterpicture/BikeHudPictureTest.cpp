// The motorbike's screen through the real window while riding: played by touch it carries
// the held steer, throttle, brake, boost and hand-brake buttons, played by the keyboard it
// has none. Needs a display (run under scripts/with-display.sh); skipped without one.
// RENDER_TEST_PICTURES=<folder> keeps the pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/support/PictureTest.h"
#include "tests/vehicles/BikeFixture.h"
#include "vehicle/settings/Dravik_Settings.h"

using namespace engine;

namespace {

// Rides the same motorbike twice, first with the keyboard setting and then with the touch setting,
// and takes a picture of each ride. The keyboard picture is the baseline: the throttle button
// counts as drawn if its rectangle differs in brightness between the two. Holding that button with
// a simulated finger must also move the bike.
class BikeHudPictureTest : public PictureTest<BikeFixture> {
 protected:
  BikeHudPictureTest() : PictureTest("bike screen", 1280, 720) {}
  // The ground drawn in grey, and a sun.
  static void Scenery() {
    auto* look = GameObject::Create("GroundLook");
    // The box is 1 high, so its centre at -0.5 puts the drawn surface at height 0.
    look->transform().SetPosition({0, -0.5f, 0});
    look->transform().SetLocalScale({400, 1, 400});
    look->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(PrimitiveType::Box));
    auto material = std::make_shared<Material>("Standard");
    material->SetColor(Color(0.42f, 0.44f, 0.4f));
    look->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(math::Euler(45, 30, 0));
    sun->AddComponent<Light>()->type = LightType::Directional;
  }
  // The mean brightness of `object`'s rectangle in `picture`.
  static float Brightness(const Texture& picture, const GameObject& object) {
    const auto corners = RectTransform::Of(object)->WorldCorners();
    float sum = 0;
    int n = 0;
    // Skips a 4 pixel border so that edges do not count: a side from 100 to 160 is sampled from
    // 104 to 155. A rectangle 8 pixels wide or less gives no samples, and the result is then 0.
    for (int y = static_cast<int>(corners[0].y) + 4; y < static_cast<int>(corners[2].y) - 4; ++y)
      for (int x = static_cast<int>(corners[0].x) + 4; x < static_cast<int>(corners[2].x) - 4; ++x) {
        const Color p = picture.GetPixel(x, y);
        sum += (p.r + p.g + p.b) / 3;
        ++n;
      }
    return n > 0 ? sum / static_cast<float>(n) : 0;
  }
};

TEST_F(BikeHudPictureTest, PlayedByTouchTheRidingScreenCarriesItsDrivingButtons) {
  ASSERT_TRUE(Build());
  Scenery();
  game::Dravik_Settings* settings = game::Dravik_Settings::Instance();
  ASSERT_NE(settings, nullptr);
  GetOn(*motorbike);
  Run(0.5f);
  const auto keys = Picture("bike_keys.png", kFrame);
  GetOff(*motorbike);

  // Changed between the rides, so the bike is boarded with the new setting already in place.
  settings->controllerType = game::Dravik_Settings::ControllerType::Mobile;
  GetOn(*motorbike);
  const GameObject& throttle = motorbike->transform().Find("BikeHud/TouchButtons/Throttle")->gameObject();
  const GameObject& right = motorbike->transform().Find("BikeHud/TouchButtons/SteerRight")->gameObject();
  UiTestDriver driver(runtime(), kFrame);
  driver.Down(0, UiTestDriver::ScreenCentre(throttle));
  Run(4);
  // A second pointer, because pointer 0 is still holding the throttle; both are down when the
  // picture is taken.
  driver.Down(1, UiTestDriver::ScreenCentre(right));
  Run(0.8f);
  const auto touch = Picture("bike_touch.png", kFrame);
  driver.Up(1, UiTestDriver::ScreenCentre(right));
  driver.Up(0, UiTestDriver::ScreenCentre(throttle));
  // The settings object is shared, so it is put back before the assertion below, which would leave
  // the test early if a picture were missing.
  settings->controllerType = game::Dravik_Settings::ControllerType::Keyboard;
  ASSERT_TRUE(keys && touch);
  EXPECT_GT(motorbike->speed, 5) << "ridden by the held throttle";
  EXPECT_GT(std::abs(Brightness(*touch, throttle) - Brightness(*keys, throttle)), 0.03f) << "the throttle is drawn";
}

}  // namespace
