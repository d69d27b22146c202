// A police chase as the player sees it through the real window: the wanted stars lit at
// the top of the screen and police coming for the car, a wounded policeman under his
// health bar, a police car with its lamps on at night. Needs a display (run under
// scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder> keeps the
// pictures there.
#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Texture.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/support/PictureTest.h"
#include "tests/world/CityRun.h"
#include "world/police/Npc_PoliceMan.h"
#include "world/police/PoliceCarAIV3.h"
#include "world/police/PoliceChaseV3.h"

namespace {

class PoliceChasePictureTest : public PictureTest<CityRun> {
 protected:
  PoliceChasePictureTest() : PictureTest("police", 1280, 720) {}

  // A copy of `name` `ahead` m in front of the player's car and `aside` m to its right,
  // turned to face it.
  engine::GameObject* InFront(const char* name, float ahead, float aside) {
    engine::GameObject* prototype = engine::Templates::Load(name);
    if (prototype == nullptr) return nullptr;
    const engine::Transform& car = Car()->transform();
    const engine::Vec3 forward = engine::math::Normalized(engine::Vec3(car.Forward().x, 0, car.Forward().z));
    const engine::Vec3 right(forward.z, 0, -forward.x);
    engine::GameObject* copy = engine::Instantiate(*prototype, car.Position() + forward * ahead + right * aside,
                                                   engine::math::LookRotation(-forward));
    copy->SetActive(true);
    return copy;
  }
};

TEST_F(PoliceChasePictureTest, StarsLightOverTheHudWhileThePoliceCome) {
  ASSERT_TRUE(Enter());
  game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  for (int i = 0; i < 11; ++i) chase->KillPeopoleCalled();
  Run(2);
  const auto picture = Picture("police_chase.png");
  ASSERT_NE(picture, nullptr);
  // Two of the five stars at the top centre are lit yellow.
  int yellow = 0;
  for (int y = picture->Height() - 160; y < picture->Height(); ++y) {
    for (int x = picture->Width() / 2 - 140; x < picture->Width() / 2 + 140; ++x) {
      const engine::Color c = picture->GetPixel(x, y);
      yellow += c.r > 0.8f && c.g > 0.7f && c.b < 0.3f ? 1 : 0;
    }
  }
  EXPECT_GT(yellow, 400);
}

TEST_F(PoliceChasePictureTest, AWoundedPolicemanUnderHisHealthBar) {
  ASSERT_TRUE(Enter());
  engine::GameObject* man = InFront("Characters/Policeman", 11, 3);
  ASSERT_NE(man, nullptr);
  auto* cop = man->GetComponent<game::Npc_PoliceMan>();
  for (int i = 0; i < 3; ++i) cop->RecivePlayerBullets();
  Run(0.5f);
  ASSERT_NE(Picture("policeman_health.png"), nullptr);
}

TEST_F(PoliceChasePictureTest, APoliceCarAtNightWithItsLampsOn) {
  game::DATA::SetBool(game::SavedKeys::kIsNight, true);
  ASSERT_TRUE(Enter());
  engine::GameObject* car = InFront("Cars/Police", 16, 1.5f);
  ASSERT_NE(car, nullptr);
  Run(0.5f);
  const engine::GameObject* lamps = car->GetComponent<game::PoliceCarAIV3>()->NightLights.Get();
  ASSERT_NE(lamps, nullptr);
  EXPECT_TRUE(lamps->ActiveInHierarchy());
  ASSERT_NE(Picture("police_car_night.png"), nullptr);
}

}  // namespace
