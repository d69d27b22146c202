// The player camera rig from its template following the test car in its modes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collision.h"
#include "tests/drive/DriveTest.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "vehicle/camera/Dravik_CameraConfig.h"
#include "vehicle/camera/Dravik_CinematicCamera.h"
#include "vehicle/camera/Dravik_FixedCamera.h"
#include "vehicle/camera/Dravik_HoodCamera.h"
#include "vehicle/camera/Dravik_WheelCamera.h"

namespace {

using engine::Vec3;
using game::Dravik_Camera;
using game::Dravik_CarControllerV3;
using Mode = Dravik_Camera::CameraMode;
namespace math = engine::math;

// Puts a player car and the camera rig on a flat map and measures the rig relative to the car. rig
// and car are null until Follow has run, so Follow must come before Behind, Height or Cycle; a
// test that builds its own car sets both fields itself.
class CameraTest : public DriveTest {
 protected:
  CameraTest() {
    // Nothing but the test writes the car's inputs.
    settings().controllerType = game::Dravik_Settings::ControllerType::Custom;
    FlatMap(4000);
  }

  // A player car facing +z, with hood and wheel mounts unless told otherwise, and the rig.
  Dravik_Camera* Follow(bool mounts = true) {
    Dravik_CarControllerV3* carTemplate = CarTemplate();
    // The mounts are attached to the template before the car is spawned from it, which is how the
    // spawned car comes to have them.
    if (mounts) {
      engine::Scene& store = runtime().TemplateStore();
      engine::GameObject* hood = store.CreateObject("Hood", &carTemplate->gameObject());
      hood->transform().SetLocalPosition({0, 1.1f, 0.6f});
      hood->AddComponent<game::Dravik_HoodCamera>();
      engine::GameObject* wheel = store.CreateObject("WheelCam", &carTemplate->gameObject());
      wheel->transform().SetLocalPosition({1.1f, 0.4f, 0.9f});
      wheel->AddComponent<game::Dravik_WheelCamera>();
    }
    // The rig is made before the car and is never handed it here, so it has to pick up its target
    // from the spawn.
    rig = Rig();
    car = game::Dravik::SpawnDravik(*carTemplate, {0, 0.45f, -1500}, {1, 0, 0, 0}, true, true, true);
    // This time counts for the tests too: the auto-change test adds these 1.5 s to its own
    // waiting.
    Seconds(1.5f);
    return rig;
  }
  // Horizontal distance from the car to the rig, and whether the rig is behind the car.
  float Behind() const {
    const Vec3 offset = rig->transform().Position() - car->transform().Position();
    // The offset is projected on the car's forward axis and negated: 6 m behind gives 6, and 6 m
    // in front gives -6. A sideways offset does not show in it.
    return -math::Dot(offset, car->transform().Forward());
  }
  float Height() const { return rig->transform().Position().y - car->transform().Position().y; }
  std::vector<Mode> Cycle(int steps) {
    std::vector<Mode> modes;
    for (int i = 0; i < steps; ++i) {
      rig->ChangeCamera();
      // The mode is read after a frame has run, so the list holds what the rig is left with, not
      // just what ChangeCamera picked.
      Frames(1);
      modes.push_back(rig->cameraMode);
    }
    return modes;
  }

  Dravik_Camera* rig = nullptr;
  Dravik_CarControllerV3* car = nullptr;
};

TEST_F(CameraTest, RegistryGivesTheRigItsTargetAndTheChaseViewSitsBehindTheCar) {
  Follow();
  auto* registry = game::Dravik_SceneManager::Instance();
  EXPECT_EQ(registry->activePlayerCamera.Get(), rig);
  EXPECT_EQ(rig->playerCar(), car);
  EXPECT_EQ(rig->cameraMode, Mode::TPS);
  EXPECT_NEAR(Behind(), 6.f, 0.05f);
  EXPECT_NEAR(Height(), 2.f, 0.05f);
  EXPECT_NEAR(rig->wantedFOV, 55.f, 0.01f);  // the rest end of the band, 5 above its minimum
  EXPECT_NEAR(rig->thisCam()->fieldOfView, 55.f, 0.5f);
  // The car's own pitch plus 7 degrees, whatever the look-at gave.
  EXPECT_NEAR(rig->transform().EulerAngles().x, 7.f, 0.05f);
}

TEST_F(CameraTest, ChaseViewFollowsADrivenCarWithinItsDistanceBand) {
  Follow();
  float nearest = 1e9f, farthest = 0, heading = 0;
  car->gasInput = 1;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    car->gasInput = 1;
    // Frames 480 to 659 steer and the last 60 run straight, so the final distance and height are
    // taken after the bend.
    car->steerInput = frame >= 60 * 8 && frame < 60 * 11 ? 0.1f : 0.f;  // a long bend at speed
    Frames(1);
    nearest = std::min(nearest, Behind());
    farthest = std::max(farthest, Behind());
    heading = car->transform().EulerAngles().y;
  }
  EXPECT_GT(car->speed, 100.f);
  // 6 m at rest, shrinking to 4.5 m at 100 km/h and beyond.
  EXPECT_GT(nearest, 4.3f);
  // The two limits are the band of 4.5 to 6 m, widened by 0.2 m below and 0.3 m above.
  EXPECT_LT(farthest, 6.3f);
  EXPECT_NEAR(Behind(), 4.5f, 0.8f);
  // The height shrinks in step with the distance: 2 m * 4.5 / 6 = 1.5 m.
  EXPECT_NEAR(Height(), 1.5f, 0.2f);
  EXPECT_GT(math::DeltaAngle(0.f, heading), 10.f);  // it turned, and the view came round with it
  EXPECT_GT(rig->wantedFOV, 65.f);
}

TEST_F(CameraTest, ModeCycleSkipsWhatIsOffOrMissing) {
  struct Row {
    const char* what;
    bool mounts, fixed, cinematic, top;
    std::vector<Mode> modes;
  };
  // The full ring is TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP and back to TPS. Each row starts in
  // TPS and lists what remains when the others drop out, so without mounts or flags each step ends
  // in TPS again.
  const std::vector<Row> rows = {
      {"defaults", true, false, false, false, {Mode::FPS, Mode::WHEEL, Mode::TPS, Mode::FPS}},
      {"no mounts", false, false, false, false, {Mode::TPS, Mode::TPS, Mode::TPS}},
      {"every mode", true, true, true, true, {Mode::FPS, Mode::WHEEL, Mode::FIXED, Mode::CINEMATIC, Mode::TOP, Mode::TPS}},
      {"top only", false, false, false, true, {Mode::TOP, Mode::TPS, Mode::TOP}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The roadside and cinematic mounts are objects of the scene, unlike the hood and wheel
    // mounts, which belong to the car and come from Follow.
    if (row.fixed) engine::GameObject::Create("Roadside")->AddComponent<game::Dravik_FixedCamera>();
    if (row.cinematic) engine::GameObject::Create("Cinematic")->AddComponent<game::Dravik_CinematicCamera>();
    Follow(row.mounts);
    // The flags are written after Follow to override the template's values; the "defaults" row,
    // for one, turns off the top view that the template offers.
    rig->useFixedCameraMode = row.fixed;
    rig->useCinematicCameraMode = row.cinematic;
    rig->useTopCameraMode = row.top;
    EXPECT_EQ(Cycle(static_cast<int>(row.modes.size())), row.modes);
    // The next row makes a new rig and car in the same runtime, so the old ones and the scene's
    // mounts must be gone first, or they would mix with that row's result.
    for (auto* o : {&rig->gameObject(), &car->gameObject()}) engine::Destroy(o);
    for (const char* name : {"Roadside", "Cinematic"}) {
      if (auto* o = engine::GameObject::Find(name)) engine::Destroy(o);
    }
    Frames(1);
  }
}

TEST_F(CameraTest, AutoChangeAndTheCameraKeyCycleTheModes) {
  Follow();
  rig->useAutoChangeCamera = true;  // the clock has run since the car arrived, 1.5 s ago
  // 1.5 + 7.5 = 9 s pass without a change and 10.5 s bring one, so the interval lies between the
  // two. The 10 s after that bring exactly one more.
  Seconds(7.5f);
  EXPECT_EQ(rig->cameraMode, Mode::TPS);
  Seconds(1.5f);
  EXPECT_EQ(rig->cameraMode, Mode::FPS);
  Seconds(10);
  EXPECT_EQ(rig->cameraMode, Mode::WHEEL);
  // With the automatic change off, the next step is due to the key alone. From WHEEL it passes
  // over FIXED and CINEMATIC, which have no mounts here, and reaches TOP.
  rig->useAutoChangeCamera = false;
  Key(engine::KeyCode::C, true);
  Frames(1);
  Key(engine::KeyCode::C, false);
  Frames(1);
  EXPECT_EQ(rig->cameraMode, Mode::TOP);  // the rig's template offers the top view
}

TEST_F(CameraTest, EachModeSeatsTheRigAndEasesTheFieldOfView) {
  Follow();
  rig->ChangeCamera();  // FPS
  Seconds(1);
  ASSERT_EQ(rig->cameraMode, Mode::FPS);
  EXPECT_NE(rig->transform().Parent(), nullptr);
  // The point repeats the hood mount's local position from Follow, as the WHEEL check below
  // repeats the wheel mount's; a change to one must be made in both places.
  EXPECT_NEAR(math::Distance(rig->transform().Position(), car->transform().TransformPoint({0, 1.1f, 0.6f})), 0.f, 0.01f);
  EXPECT_NEAR(rig->thisCam()->fieldOfView, 60.f, 0.1f);

  rig->ChangeCamera();  // WHEEL
  Frames(2);
  EXPECT_NEAR(math::Distance(rig->transform().Position(), car->transform().TransformPoint({1.1f, 0.4f, 0.9f})), 0.f, 0.01f);

  rig->ResetCamToTps();
  Seconds(1);
  // The hood and wheel views hang the rig on a parent. The chase view must let go of it, or the
  // rig would go on riding rigidly with its mount.
  EXPECT_EQ(rig->transform().Parent(), nullptr);
  EXPECT_NEAR(Behind(), 6.f, 0.1f);
}

TEST_F(CameraTest, RoadsideAndCinematicMountsWatchTheCar) {
  auto* roadside = engine::GameObject::Create("Roadside")->AddComponent<game::Dravik_FixedCamera>();
  auto* cinematic = engine::GameObject::Create("Cinematic")->AddComponent<game::Dravik_CinematicCamera>();
  Follow();
  rig->useFixedCameraMode = true;
  rig->useCinematicCameraMode = true;
  rig->ChangeCamera(Mode::FIXED);
  Frames(2);
  // The flag follows the mode: set while FIXED is shown, and cleared again once CINEMATIC takes
  // over.
  EXPECT_TRUE(roadside->canTrackNow);
  // Far from the car it moves 45 m ahead, within 15 degrees of the heading and 5 m up.
  const Vec3 offset = roadside->transform().Position() - car->transform().Position();
  // The offset is flattened onto the ground plane first, so 45 m is the horizontal distance and
  // the height gets its own check below.
  EXPECT_NEAR(math::Magnitude(math::ProjectOnPlane(offset, math::Up())), 45.f, 0.5f);
  EXPECT_LE(math::Angle(math::ProjectOnPlane(offset, math::Up()), car->transform().Forward()), 15.5f);
  EXPECT_GE(offset.y, 0.f);
  EXPECT_LE(offset.y, 5.f);
  EXPECT_EQ(rig->transform().Parent(), &roadside->transform());

  rig->ChangeCamera(Mode::CINEMATIC);
  Seconds(3);
  EXPECT_FALSE(roadside->canTrackNow);
  EXPECT_EQ(rig->transform().Parent(), &cinematic->pivot->transform());
  const Vec3 ahead = cinematic->transform().Position() - car->transform().Position();
  EXPECT_NEAR(math::Magnitude(ahead), 10.f, 0.05f);
  // With a length of 10, more than 9.5 along the forward axis leaves the mount at most about 18
  // degrees off the car's heading.
  EXPECT_GT(math::Dot(ahead, car->transform().Forward()), 9.5f);  // in front, looking back
  EXPECT_NEAR(rig->wantedFOV, cinematic->targetFOV, 1e-4f);
}

TEST_F(CameraTest, TopViewAtRestAndAhead) {
  Follow();
  rig->useTopCameraMode = true;
  rig->useOrthoForTopCamera = true;
  rig->ChangeCamera(Mode::TOP);
  Seconds(1);
  EXPECT_TRUE(rig->thisCam()->orthographic);
  // At rest the view has its small size of 10 and aims at the car itself. Beyond 100 km/h, as
  // checked further down, the size is 20 and the aim point lies 10 m ahead.
  EXPECT_NEAR(rig->thisCam()->orthographicSize, 10.f, 0.01f);
  EXPECT_NEAR(math::Distance(rig->targetPosition(), car->transform().Position()), 0.f, 0.05f);
  EXPECT_NEAR(math::Distance(rig->pivot->transform().LocalPosition(), Vec3(0, 0, -100)), 0.f, 1e-4f);
  rig->topCameraAngle = {45, 45, 0};
  Frames(1);
  const Vec3 angles = rig->transform().EulerAngles();
  EXPECT_NEAR(angles.x, 45.f, 0.01f);
  EXPECT_NEAR(angles.y, 45.f, 0.01f);
  for (int frame = 0; frame < 60 * 15; ++frame) {
    car->gasInput = 1;
    Frames(1);
  }
  ASSERT_GT(car->speed, 100.f);
  EXPECT_NEAR(rig->thisCam()->orthographicSize, 20.f, 0.01f);
  // At 100 km/h and 60 frames a second the car covers 27.8 / 60 = 0.46 m in a frame, which the
  // tolerance has to take in.
  EXPECT_NEAR(math::Distance(rig->targetPosition(), car->transform().Position() + car->transform().Forward() * 10.f), 0.f,
              0.6f);  // the aim point is a frame old
  // The rig follows within reach of the aim point.
  EXPECT_LT(math::Distance(rig->transform().Position(), rig->targetPosition()), 5.f);
  rig->ResetCamToTps();
  Frames(2);
  EXPECT_FALSE(rig->thisCam()->orthographic);
}

TEST_F(CameraTest, LookingBackAndTouchOrbit) {
  Follow();
  rig->useOrbitInTPSCameraMode = true;
  Hud();
  Frames(1);
  const engine::Vec2 start(900, 700);
  Down(0, start);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    // Each position is measured from the start, so the finger ends 200 to the right. At 7.5 * 0.02
    // = 0.15 degrees per unit that makes 30 degrees.
    Move(0, start + engine::Vec2(20.f * i, 0));
    Frames(1);
  }
  EXPECT_NEAR(rig->orbitX(), 200 * 7.5f * 0.02f, 0.5f);  // 30 degrees
  Up(0, start + engine::Vec2(200, 0));
  // Lifting the finger does not drop the orbit: two seconds later the rig still stands at that
  // angle.
  Seconds(2);
  const Vec3 offset = rig->transform().Position() - car->transform().Position();
  // The angle is taken from the car's rear, so 0 would be straight behind it.
  EXPECT_NEAR(math::SignedAngle(-car->transform().Forward(), math::ProjectOnPlane(offset, math::Up()), math::Up()), 30.f,
              1.5f);

  rig->IsRearCar = true;  // the look-back button
  Seconds(2);
  // Looking back clears the 30 degrees left by the drag, so the later views are straight in front
  // and straight behind.
  EXPECT_FLOAT_EQ(rig->orbitX(), 0.f);
  EXPECT_NEAR(Behind(), -6.f, 0.1f);  // in front of the car, looking back at it
  rig->IsRearCar = false;
  // The button is let go and the key pressed with no frame between, so from here the key alone has
  // to hold the view.
  Key(engine::KeyCode::B, true);
  Seconds(2);
  EXPECT_NEAR(Behind(), -6.f, 0.1f);
  Key(engine::KeyCode::B, false);
  Seconds(2);
  EXPECT_NEAR(Behind(), 6.f, 0.1f);
}

TEST_F(CameraTest, ObstacleBehindTheCarPullsTheChaseViewIn) {
  Follow();
  auto* wall = engine::GameObject::Create("Wall");
  // The car faces +z, so -4 puts the wall behind it. With a depth of 0.4 its near face is 4 - 0.2
  // = 3.8 m back, between the car and the rig's usual 6 m.
  wall->transform().SetPosition(car->transform().Position() + Vec3(0, 1, -4));
  wall->AddComponent<engine::BoxCollider>()->size = {10, 4, 0.4f};
  Frames(2);
  // In front of the wall's near face (3.8 m back), kept off it by more than the near plane.
  EXPECT_LT(Behind(), 3.8f - rig->thisCam()->nearClipPlane);
  EXPECT_GT(Behind(), 3.f);
  // By similar triangles a rig pulled in to 3.6 m would stand 2 * 3.6 / 6 = 1.2 m high.
  EXPECT_NEAR(Height(), 2.f * Behind() / 6.f, 0.3f) << "on the line from the car to where it was";

  // WHEEL falls back to the chase view when the wall is in its way.
  wall->transform().SetPosition(car->transform().TransformPoint({1.f, 0.4f, 0.9f}));
  // The quarter turn points the wall's thin side across the car. It then fills 0.95 to 1.05 on the
  // car's X axis, just inside the wheel mount at 1.1.
  wall->transform().SetRotation(car->transform().Rotation() * math::Euler(0, 90, 0));
  wall->GetComponent<engine::BoxCollider>()->size = {2, 2, 0.1f};
  rig->ChangeCamera(Mode::WHEEL);
  Frames(3);
  EXPECT_EQ(rig->cameraMode, Mode::TPS);
}

TEST_F(CameraTest, ToggleMessagesAndTheModeButtonWithoutATarget) {
  Follow();
  rig->gameObject().SendMessage("ToggleCamera", false);
  Frames(1);
  EXPECT_FALSE(rig->thisCam()->gameObject().ActiveSelf());
  // The car drives off for 60 frames while the camera is off, so an exactly equal position
  // afterwards shows that the rig did not follow at all.
  const Vec3 frozen = rig->transform().Position();
  for (int frame = 0; frame < 60; ++frame) {
    car->gasInput = 1;
    Frames(1);
  }
  EXPECT_EQ(rig->transform().Position(), frozen);
  rig->gameObject().SendMessage("ToggleCamera", true);
  Frames(2);
  EXPECT_TRUE(rig->thisCam()->gameObject().ActiveSelf());
  EXPECT_NE(rig->transform().Position(), frozen);

  game::Dravik::DeRegisterPlayerVehicle();
  EXPECT_EQ(rig->playerCar(), nullptr);
  auto* hud = Hud();
  Frames(1);
  // Without a target the button must leave the rig in TPS; once SetTarget has given the car back,
  // the same button moves it on to FPS.
  hud->ChangeCamera();  // the HUD's camera button
  Frames(2);
  EXPECT_EQ(rig->cameraMode, Mode::TPS);

  rig->gameObject().SendMessage("SetTarget", &car->gameObject());
  EXPECT_EQ(rig->playerCar(), car);
  hud->ChangeCamera();
  Frames(1);
  EXPECT_EQ(rig->cameraMode, Mode::FPS);
}

TEST_F(CameraTest, AHardImpactLeavesTheChaseViewAsItWas) {
  Follow();
  Frames(1);
  const float fov = rig->wantedFOV;
  // The hit is built by hand and sent through the static event, with no physics contact behind it.
  // A velocity of 20 against the car's forward axis and a normal facing back along it describe a
  // head-on impact.
  engine::Collision hit;
  hit.relativeVelocity = car->transform().Forward() * -20.f;
  engine::ContactPoint contact;
  contact.normal = -car->transform().Forward();
  hit.contacts.push_back(contact);
  Dravik_CarControllerV3::OnDravikPlayerCollision.Invoke(car, hit);
  // Read before a frame has run, so this covers the event handler itself; the checks after the
  // next frame cover the rig's update.
  EXPECT_FLOAT_EQ(rig->wantedFOV, fov);
  Frames(1);
  EXPECT_LT(math::Magnitude(rig->pivot->transform().LocalPosition()), 1e-4f);
  EXPECT_NEAR(rig->wantedFOV, fov, 0.5f);
}

TEST_F(CameraTest, CarsCameraConfigSetsTheChaseDistanceFromItsSize) {
  Dravik_CarControllerV3* carTemplate = CarTemplate();
  engine::GameObject* body = runtime().TemplateStore().CreateObject("Body", &carTemplate->gameObject());
  body->transform().SetLocalScale({1.8f, 1.2f, 4.f});  // a unit box: half-extents 0.9, 0.6 and 2
  body->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh::Get(engine::PrimitiveType::Box);
  body->AddComponent<engine::MeshRenderer>();
  carTemplate->gameObject().AddComponent<game::Dravik_CameraConfig>();
  rig = Rig();
  // The yaw of 90 degrees lays the car's length along world X, so a size taken from the wrong axes
  // would show in the distance.
  car = game::Dravik::SpawnDravik(*carTemplate, {0, 0.45f, -1500}, math::Euler(0, 90, 0), true, true, true);
  Seconds(1.5f);
  // The config's values replace the distance of 6 and height of 2 that the rig keeps for a car
  // without this component.
  EXPECT_NEAR(rig->TPSDistance, 5.5f, 1e-4f);
  EXPECT_NEAR(rig->TPSHeight, 1.2f, 1e-4f);
  EXPECT_NEAR(Behind(), 5.5f, 0.05f);
}

TEST_F(CameraTest, SavedFarClipAndTheNitroBand) {
  // The value is saved before Follow makes the rig. The next test saves nothing, and its rig keeps
  // the template's 500.
  game::DATA::SetFloat(game::SavedKeys::kCameraFar, 250.f);
  Follow();
  EXPECT_FLOAT_EQ(rig->thisCam()->farClipPlane, 250.f);
  rig->TPSMinimumFOV = 70;  // what nitro sets
  rig->TPSMaximumFOV = 90;
  Frames(2);
  // The resting angle stays 5 above the minimum of whatever band is set, here 70 + 5.
  EXPECT_NEAR(rig->wantedFOV, 75.f, 0.01f);
}

TEST_F(CameraTest, MissingFarClipKeepsTheTemplatesOwn) {
  Follow();
  EXPECT_FLOAT_EQ(rig->thisCam()->farClipPlane, 500.f);
}

TEST_F(CameraTest, SmoothApproachRefusesWhatItCannotCompute) {
  Follow();
  const Vec3 here = rig->transform().Position();
  const Vec3 a(1, 2, 3), b(4, 5, 6), c(7, 8, 9);
  // A refused call returns the rig's present position. Here that happens for a zero first vector,
  // for a last argument of zero, infinity or NaN, and while time stands still.
  EXPECT_EQ(rig->SmoothApproach(Vec3(0.f), b, c, 5), here);
  EXPECT_EQ(rig->SmoothApproach(a, b, c, 0), here);
  EXPECT_EQ(rig->SmoothApproach(a, b, c, INFINITY), here);
  EXPECT_EQ(rig->SmoothApproach(a, b, c, NAN), here);
  engine::Time::SetTimeScale(0);
  EXPECT_EQ(rig->SmoothApproach(a, b, c, 5), here);
  // Time runs again and a frame passes before the same arguments are tried once more, which shows
  // that the stopped clock was what refused them.
  engine::Time::SetTimeScale(1);
  Frames(1);
  EXPECT_NE(rig->SmoothApproach(a, b, c, 5), here);
}

}  // namespace
