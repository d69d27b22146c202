/*
 * Drives the garage camera through its requests and checks where it ends up, what the player may
 * turn there and which panels show. A request to CameraSwitch changes the state at once and starts
 * a glide, and the orbit or seat component is enabled only when that glide arrives. These
 * components share one camera object and move the same transform, so tests run frames until
 * Moving() is false before they read the final pose or use the orbit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/camera/InteriorCameraRotate.h"
#include "garage/camera/RotateAroundCar.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

namespace m = engine::math;

// One garage camera with its three components and four poses, and the panels it switches.
class GarageCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    runtime().Scenes().NewScene("Garage");
    garagePose = Pose("GaragePos", {4, 1.7f, -6}, {8, -30, 0});
    // Looking at the car, where the orbit takes over.
    aroundPose = Pose("AroundPos", {0, 1.5f, -5}, {16.699f, 0, 0});
    seatPose = Pose("Seat", {0.3f, 1.1f, 0.2f}, {0, 20, 0});
    playerPose = Pose("PlayerPos", {-3, 1.6f, -2}, {0, 40, 0});
    engine::GameObject* cam = engine::GameObject::Create("GarageCamera");
    // The camera starts exactly on the garage pose, with the same position and angles.
    cam->transform().SetPositionAndRotation({4, 1.7f, -6}, m::Euler(8, -30, 0));
    camera = cam->AddComponent<engine::Camera>();
    // Differs from 60 so that a glide which widens the view can be told from one that leaves it
    // alone.
    camera->fieldOfView = 40;
    orbit = cam->AddComponent<RotateAroundCar>();
    orbit->ThisCam = camera;
    orbit->target = engine::GameObject::Create("Car");
    seat = cam->AddComponent<InteriorCameraRotate>();
    cams = cam->AddComponent<CameraSwitch>();
    cams->ThisCam = camera;
    cams->GarageCameraPos = garagePose;
    cams->RotateAroundPos = aroundPose;
    cams->InteriorPos = seatPose;
    cams->PlayerCustomPos = playerPose;
    // All four are hidden while gliding to the orbit view. The last one returns on arrival when
    // customising, so the list needs an index 3.
    for (const char* name : {"Ignored0", "Ignored1", "Ignored2", "Ignored3"})
      cams->IgorneAroundCar.emplace_back(engine::GameObject::Create(name));
    backButton = engine::GameObject::Create("BackToGaragePos");
    customization = engine::GameObject::Create("CustomizationPanel");
    cams->BackToGaragePosButton = backButton;
    cams->CustomizationPanel = customization;
    // Gives the new components their first frames before a test sends a request.
    runtime().RunFrames(2);
  }

  static engine::GameObject* Pose(const std::string& name, engine::Vec3 at, engine::Vec3 euler) {
    engine::GameObject* pose = engine::GameObject::Create(name);
    pose->transform().SetPositionAndRotation(at, m::Euler(euler));
    return pose;
  }
  // Frames until the glide ends (at most `seconds`).
  bool RunUntilStill(float seconds = 5) {
    // The limit turns a glide that never ends into a false result instead of an endless loop: 5
    // seconds are at most 300 frames. A camera already at rest runs none.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && cams->Moving(); ++frame) runtime().RunFrames(1);
    return !cams->Moving();
  }
  float DistanceTo(const engine::GameObject* pose) const {
    return m::Distance(cams->transform().Position(), pose->transform().Position());
  }

 public:
  // Public because the case table forms pointers such as &GarageCameraTest::aroundPose. Each
  // TEST_F body belongs to a derived class, and C++ does not let it form such a pointer to a
  // protected member through the base class name.
  engine::GameObject *garagePose = nullptr, *aroundPose = nullptr, *seatPose = nullptr, *playerPose = nullptr;
  engine::GameObject *backButton = nullptr, *customization = nullptr;
  engine::Camera* camera = nullptr;
  CameraSwitch* cams = nullptr;
  RotateAroundCar* orbit = nullptr;
  InteriorCameraRotate* seat = nullptr;
};

TEST_F(GarageCameraTest, EachGlideEndsAtItsPoseAndOnlyThenLetsThePlayerTurn) {
  struct Case {
    const char* what;
    std::function<void(CameraSwitch&)> request;
    CameraState state;
    engine::GameObject* GarageCameraTest::*pose;
    bool orbitAtEnd, seatAtEnd, fovTo60;
  };
  // The order of the rows matters, as each glide starts from the state the previous one left. The
  // third row needs the camera in the seat, and the fourth makes the same request from the orbit
  // view and so reaches the garage.
  const Case cases[] = {
      {"orbit", [](CameraSwitch& c) { c.GoToAroundCarPos(); }, CameraState::AroundCar, &GarageCameraTest::aroundPose,
       true, false, false},
      {"seat", [](CameraSwitch& c) { c.GoToInteriorCarPos(); }, CameraState::Interior, &GarageCameraTest::seatPose,
       false, true, true},
      // Out of the seat, "back to the garage" first backs out to the orbit view.
      {"back from the seat", [](CameraSwitch& c) { c.GoToGaragePos(); }, CameraState::AroundCar,
       &GarageCameraTest::aroundPose, true, false, false},
      {"garage", [](CameraSwitch& c) { c.GoToGaragePos(); }, CameraState::Garage, &GarageCameraTest::garagePose,
       false, false, true},
      {"character", [](CameraSwitch& c) { c.GoToPlayerCustomPos(); }, CameraState::PlayerCustom,
       &GarageCameraTest::playerPose, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows without fovTo60 must keep whatever view the previous row left: 40 for the first orbit,
    // about 60 after the seat.
    const float fovBefore = camera->fieldOfView;
    c.request(*cams);
    EXPECT_EQ(cams->State(), c.state);
    // Ten frames are enough to be under way but not to arrive, so the checks below look at the
    // middle of the glide.
    runtime().RunFrames(10);
    ASSERT_TRUE(cams->Moving());
    EXPECT_FALSE(orbit->Enabled()) << "no turning while the camera moves";
    EXPECT_FALSE(seat->Enabled());
    ASSERT_TRUE(RunUntilStill());
    // The orbit, enabled on arrival, may already have nudged the camera by a few millimetres.
    EXPECT_LT(DistanceTo(this->*c.pose), 0.02f);
    EXPECT_EQ(orbit->Enabled(), c.orbitAtEnd);
    EXPECT_EQ(seat->Enabled(), c.seatAtEnd);
    if (c.fovTo60) {
      EXPECT_NEAR(camera->fieldOfView, 60, 0.5f);
    } else {
      EXPECT_FLOAT_EQ(camera->fieldOfView, fovBefore);
    }
    // The orbit is what moves the camera now; put it back on its pose for the next glide.
    orbit->SetEnabled(false);
    cams->transform().SetPosition((this->*c.pose)->transform().Position());
  }
}

// Customise and then back within a second: the second request wins, its glide ends and
// the garage's UI comes back, instead of the camera hanging between the two poses.
TEST_F(GarageCameraTest, ASecondRequestMidGlideStillEnds) {
  cams->isCustomizeation = true;
  cams->GoToAroundCarPos();
  // Stops part of the way to the orbit pose, with the ignored objects already hidden.
  runtime().RunSeconds(0.4f);
  for (const auto& ignored : cams->IgorneAroundCar) EXPECT_FALSE(ignored->ActiveSelf());
  // The flag is changed before the request, as the game state it describes has to match the new
  // destination.
  cams->isCustomizeation = false;
  cams->GoToGaragePos();
  ASSERT_TRUE(RunUntilStill(4)) << "the camera never arrived";
  EXPECT_EQ(cams->State(), CameraState::Garage);
  EXPECT_LT(DistanceTo(garagePose), CameraSwitch::kArrivalDistance);
  for (const auto& ignored : cams->IgorneAroundCar) EXPECT_TRUE(ignored->ActiveSelf());
  // The first glide never arrived, so the customisation panel it would have opened must not be
  // showing.
  EXPECT_FALSE(customization->ActiveSelf());
}

TEST_F(GarageCameraTest, OrbitViewShowsItsPanelInCustomisationAndTheBackButtonOutside) {
  for (const bool customizing : {true, false}) {
    SCOPED_TRACE(customizing ? "customising" : "looking");
    // Switched off by hand so that the state seen after the glide comes from this pass.
    customization->SetActive(false);
    cams->isCustomizeation = customizing;
    cams->GoToAroundCarPos();
    // The button stays hidden from the request until the camera arrives, and then shows only
    // outside customisation.
    EXPECT_FALSE(backButton->ActiveSelf());
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(customization->ActiveSelf(), customizing);
    EXPECT_EQ(cams->IgorneAroundCar[3]->ActiveSelf(), customizing);
    EXPECT_EQ(backButton->ActiveSelf(), !customizing);
    // Returning to the garage lets the second pass start from the same place as the first.
    cams->GoToGaragePos();
    ASSERT_TRUE(RunUntilStill());
  }
}

TEST_F(GarageCameraTest, OrbitPresetsTurnTheCameraRoundTheCarAndADragKeepsThePitchInItsLimits) {
  cams->GoToAroundCarPos();
  // The presets act through the orbit component, which is enabled only after the glide has
  // arrived.
  ASSERT_TRUE(RunUntilStill());
  ASSERT_TRUE(orbit->Enabled());
  const engine::Vec3 car = orbit->target->transform().Position();
  struct Preset {
    const char* what;
    std::function<void(RotateAroundCar&)> go;
    float x, y;
  };
  // In each row x is the turn around the car and y the pitch, both in degrees.
  const Preset presets[] = {{"side", [](RotateAroundCar& o) { o.GoToSideCar(); }, 90, 3},
                            {"front", [](RotateAroundCar& o) { o.GoToFrontCar(); }, 180, 3},
                            {"behind", [](RotateAroundCar& o) { o.GoToBehindCar(); }, 0, 8},
                            {"side-front", [](RotateAroundCar& o) { o.GoToSideFrontCar(); }, 140, 20}};
  for (const Preset& p : presets) {
    SCOPED_TRACE(p.what);
    p.go(*orbit);
    // The camera needs time to swing round to the preset before its direction is measured.
    runtime().RunSeconds(2);
    const engine::Vec3 look = m::Normalized(car - cams->transform().Position());
    // Euler takes the pitch first, so y comes before x. For the side preset this is the forward
    // direction turned by 90 degrees and pitched by 3.
    const engine::Vec3 expected = m::Euler(p.y, p.x, 0) * m::Forward();
    // Compares directions only, not the distance to the car. A dot product of 0.999 allows an
    // error of about 2.6 degrees.
    EXPECT_GT(m::Dot(look, expected), 0.999f);
  }
  engine::UiTestDriver ui(runtime());
  ui.Down(0, {640, 100});
  // Thirty moves of 400 pixels take the pointer from y 100 to -11900, far more than the pitch
  // range needs, so the pitch must stop at its upper limit of 80.
  for (int step = 0; step < 30; ++step) ui.Move(0, {640, 100.f - 400.f * static_cast<float>(step + 1)});
  ui.Up(0, {640, -12000});
  EXPECT_FLOAT_EQ(orbit->yDeg(), 80.f);
}

}  // namespace
}  // namespace game
