// The aircraft and the parachute as the player sees them, through the real window: the
// aircraft lifting off the Airport's runway from its follow camera and from beside the
// runway, and the open canopy over the character falling into City_v2. Needs a display
// (run under scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder>
// keeps the pictures there.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/support/PictureTest.h"
#include "tests/vehicles/AircraftFixture.h"
#include "world/map/HintForVehicleLoaction.h"
#include "vehicles/parachute/ChatrehNejat.h"

namespace {

using engine::Vec3;

class FlightPicturesTest : public PictureTest<AircraftFixture> {
 protected:
  FlightPicturesTest() : PictureTest("flight", 1280, 720) {}

  // A camera at `at` looking at `target`, drawn over every other.
  void View(const Vec3& at, const Vec3& target) {
    auto* view = engine::GameObject::Create("PictureView")->AddComponent<engine::Camera>();
    view->depth = 50;
    view->transform().SetPosition(at);
    view->transform().LookAt(target);
  }
};

TEST_F(FlightPicturesTest, TheAircraftLiftingOffTheRunway) {
  if (!Opened()) return;
  ASSERT_TRUE(Board());
  pilot->Accselaration->SetValue(0.5f);
  ASSERT_TRUE(Fly(40, 0, [&] { return Height() > 1; }));
  ASSERT_TRUE(Fly(10, 8, [&] { return Height() > 6; }));
  Stick(0.4f, -0.3f);
  Run(0.3f);
  ASSERT_TRUE(Picture("aircraft_follow.png"));
  const Vec3 at = zone->transform().Position();
  View({at.x + 30, ground + 1.5f, at.z - 28}, at + zone->transform().Forward() * 4.f);
  ASSERT_TRUE(Picture("aircraft_side.png"));
}

TEST_F(FlightPicturesTest, TheOpenParachuteOverTheCity) {
  if (!Opened()) return;
  ASSERT_TRUE(Enter());
  if (auto* hint = engine::FindObjectOfType<game::HintForVehicleLoaction>()) hint->OkIAgree();
  auto* chute = player->GetComponent<game::ChatrehNejat>();
  ASSERT_NE(chute, nullptr);
  Teleport(Position() + Vec3(0, 150, 0));
  Run(1.5f);
  ASSERT_TRUE(Picture("parachute_button.png"));
  chute->Open_Cahatr();
  Run(3);
  ASSERT_TRUE(Picture("parachute_open.png"));
  View(Position() + Vec3(6, 1, 8), Position() + Vec3(0, 2, 0));
  ASSERT_TRUE(Picture("parachute_close.png"));
}

}  // namespace
