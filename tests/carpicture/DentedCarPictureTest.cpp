// A garage car knocked into a wall, drawn through the real window from in
// front: the dents show in the picture (the renderer takes the moved vertices),
// and after a repair the car looks as it did before the crashes; after thirty
// hard crashes smoke rises from the bonnet and after forty it burns. Needs a
// display (run under scripts/with-display.sh); skipped without one.
// RENDER_TEST_PICTURES=<folder> keeps the pictures there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"
#include "tests/support/PictureTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik.h"

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr float kStep = 0.02f;
constexpr float kWallZ = 60.f;

class DentedCarPictureTest : public PictureTest<> {
protected:
  DentedCarPictureTest() : PictureTest("dents", kWidth, kHeight) {}
  void SetUp() override {
    PictureTest::SetUp();
    if (!Opened())
      return;
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
  }
  void Step(int n) { runtime().RunFrames(n, kStep); }
  // Stopped at the same place each time, for pictures that can be compared.
  void Park() {
    car->transform().SetPositionAndRotation({0, 0.6f, kWallZ - 10},
                                            Quat(1, 0, 0, 0));
    car->Rigid()->SetVelocity({0, 0, 0});
    car->Rigid()->SetAngularVelocity({0, 0, 0});
    Step(100);
  }
  void Knock() {
    const int before = car->crashCount;
    car->transform().SetPositionAndRotation({0, 0.6f, kWallZ - 3.4f},
                                            Quat(1, 0, 0, 0));
    car->Rigid()->SetVelocity({0, 0, 14});
    car->Rigid()->SetAngularVelocity({0, 0, 0});
    for (int i = 0; i < 50 && car->crashCount == before; ++i)
      Step(1);
  }
  // Mean colour difference of two pictures over the middle of the frame, where
  // the car is.
  static float Difference(const Texture &a, const Texture &b) {
    float sum = 0;
    int count = 0;
    for (int y = kHeight / 4; y < kHeight * 3 / 4; y += 2) {
      for (int x = kWidth / 4; x < kWidth * 3 / 4; x += 2) {
        const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        sum +=
            std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
        ++count;
      }
    }
    return sum / static_cast<float>(count);
  }

  game::Dravik_CarControllerV3 *car = nullptr;

  // Flat ground, a wall ahead, the sun, a view of the car's front and the car
  // parked before it.
  void BuildScene() {
    auto *ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    auto *wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1.5f, kWallZ + 1});
    wall->AddComponent<BoxCollider>()->size = {30, 3, 2};
    auto *sun = GameObject::Create("Sun");
    sun->transform().SetRotation(math::Euler(50, -30, 0));
    sun->AddComponent<Light>()->type = LightType::Directional;
    auto *view = GameObject::Create("View");
    view->transform().SetPosition({2.6f, 1.6f, kWallZ - 4.5f});
    view->transform().SetRotation(math::LookRotation(
        Vec3(0, 0.7f, kWallZ - 8.4f) - view->transform().Position()));
    view->AddComponent<Camera>()->fieldOfView = 50;

    GameObject *prototype = Templates::Load("Cars/Car0");
    if (prototype == nullptr)
      return;
    car = game::Dravik::SpawnDravik(
        *prototype->GetComponent<game::Dravik_CarControllerV3>(),
        {0, 0.6f, kWallZ - 10}, Quat(1, 0, 0, 0), false, true, true);
    car->externalController = true;
    Park();
  }
  // Mean brightness over the band above the bonnet, where its smoke and flames
  // rise.
  static float AboveTheBonnet(const Texture &t) {
    float sum = 0;
    int count = 0;
    for (int y = kHeight * 5 / 8; y < kHeight * 7 / 8; y += 2) {
      for (int x = kWidth / 4; x < kWidth * 3 / 4; x += 2) {
        const Color p = t.GetPixel(x, y);
        sum += p.r + p.g + p.b;
        ++count;
      }
    }
    return sum / static_cast<float>(count);
  }
};

TEST_F(DentedCarPictureTest, DentsShowAndARepairedCarLooksAsBuilt) {
  BuildScene();
  ASSERT_NE(car, nullptr);
  auto intact = Picture("car_intact.png", kStep);
  for (int i = 0; i < 6; ++i)
    Knock();
  Park();
  auto dented = Picture("car_dented.png", kStep);
  car->repairNow = true;
  Step(300);
  ASSERT_TRUE(car->repaired);
  Park();
  auto repaired = Picture("car_repaired.png", kStep);
  ASSERT_TRUE(intact && dented && repaired);
  const float dents = Difference(*intact, *dented),
              left = Difference(*intact, *repaired);
  EXPECT_GT(dents, 4 * left + 0.005f) << "the dents show";
  EXPECT_LT(left, 0.01f) << "the repaired car looks as built";
}

TEST_F(DentedCarPictureTest, ThirtyCrashesSmokeAndFortyBurn) {
  BuildScene();
  ASSERT_NE(car, nullptr);
  const float clear = AboveTheBonnet(*Picture("car_clear.png", kStep));
  while (car->crashCount < 30)
    Knock();
  Park();
  Step(100);
  const float smoke = AboveTheBonnet(*Picture("car_smoking.png", kStep));
  while (car->crashCount < 40)
    Knock();
  Park();
  Step(100);
  auto fire = Picture("car_burning.png", kStep);
  ASSERT_TRUE(fire);
  EXPECT_GT(std::fabs(smoke - clear), 0.02f) << "smoke over the bonnet";
  EXPECT_GT(std::fabs(AboveTheBonnet(*fire) - clear), 0.02f)
      << "flames over the bonnet";
}

} // namespace
