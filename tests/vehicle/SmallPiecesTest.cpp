// The showroom orbit camera, the blob shadow's heading and the HUD's short message, over
// simulated time.
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/camera/Dravik_CameraCarSelection.h"
#include "vehicle/camera/Dravik_ShadowRotConst.h"
#include "vehicle/hud/Dravik_InfoLabel.h"

namespace {

using game::Dravik_CameraCarSelection;

class SmallPiecesTest : public VehicleTest {};

TEST_F(SmallPiecesTest, ShowroomCameraSpinsStopsWhileDraggedAndSpinsAgainASecondLater) {
  engine::GameObject* car = engine::GameObject::Create("ShowCar");
  // Off the origin, so the distance check below fails for a camera that circles the world's centre
  // instead of the car.
  car->transform().SetPosition({3, 0, 4});
  auto* orbit = engine::GameObject::Create("ShowroomCamera")->AddComponent<Dravik_CameraCarSelection>();
  orbit->target = car;
  Frames(1);
  const float start = orbit->orbitX;
  Seconds(1);
  EXPECT_NEAR(orbit->orbitX - start, 125.f, 3.f);  // xSpeed × 0.5 degrees a second
  EXPECT_NEAR(engine::math::Distance(orbit->transform().Position(), car->transform().Position()), 10.f, 1e-3f);

  engine::PointerEventData drag;
  drag.delta = {0, -500};  // far down: the pitch stops at its upper limit
  orbit->OnDrag(drag);
  EXPECT_FALSE(orbit->autoSpin);
  EXPECT_FLOAT_EQ(orbit->orbitY, orbit->yMaxLimit);
  // The drag has no sideways part, so the heading must stay exactly here until the spin resumes.
  const float held = orbit->orbitX;
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(orbit->orbitX, held);
  // Now 1.2 s after the drag, past the one-second pause that 0.9 s had not yet used up.
  Seconds(0.3f);
  EXPECT_TRUE(orbit->autoSpin);
  EXPECT_GT(orbit->orbitX, held);
}

TEST_F(SmallPiecesTest, BlobShadowLiesFlatAndKeepsOnlyTheCarsHeading) {
  FlatMap();
  game::Dravik_CarControllerV3* tpl = CarTemplate();
  // The shadow is a child in the template, so the spawned car gets its own copy, which would tilt
  // with the body if nothing corrected it.
  runtime().TemplateStore().CreateObject("Shadow", &tpl->gameObject())->AddComponent<game::Dravik_ShadowRotConst>();
  auto* car = Spawn(*tpl, {0, 0.45f, 0}, engine::math::Euler({8, 35, -6}));
  Frames(1);
  const engine::Transform* shadow = car->transform().Find("Shadow");
  ASSERT_NE(shadow, nullptr);
  // The heading is read back from the car instead of assuming 35, since physics may have turned it
  // during the frame. Rotations are compared by angle because Euler angles are ambiguous at a
  // pitch of 90 degrees.
  const engine::Quat expected = engine::math::Euler({90, car->transform().EulerAngles().y, 0});
  EXPECT_LT(engine::math::Angle(shadow->Rotation(), expected), 0.01f);
}

TEST_F(SmallPiecesTest, InfoLabelShowsAMessageForOneSecond) {
  engine::GameObject* object = engine::GameObject::Create("Info");
  auto* text = object->AddComponent<engine::Text>();
  auto* label = object->AddComponent<game::Dravik_InfoLabel>();
  Frames(2);
  EXPECT_FALSE(text->Enabled());
  ASSERT_EQ(game::Dravik_InfoLabel::Instance(), label);
  label->ShowInfo("Saved");
  Seconds(0.9f);
  EXPECT_TRUE(text->Enabled());
  EXPECT_EQ(text->text(), "Saved");
  // 1.1 s in total, just past the message's second.
  Seconds(0.2f);
  EXPECT_FALSE(text->Enabled());
}

}  // namespace
