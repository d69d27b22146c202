// The small map pieces on hand-made objects: the money reward, the spinner, the sliding
// door, projector culling, the driving behaviour per map and the wind in the materials.
#include <gtest/gtest.h>

#include <limits>

#include "character/controller/ThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/support/EngineTest.h"
#include "world/props/FixRotate.h"
#include "world/props/PDD.h"
#include "world/props/ProjectorsCulling.h"
#include "world/props/SciFiDoor.h"
#include "world/time/Wind.h"

namespace {

using engine::Vec3;
// The fixed step handed to every RunFrames and RunSeconds call below. Some expected values are
// worked out from it, such as the door's first 8/60 of its way and the spinner's tolerance, so
// changing the step means reworking them.
constexpr float kFrame = 1.f / 60.f;

TEST_F(EngineTest, TheRewardAddsItsAmountAndRefusesTextThatIsNone) {
  auto* pdd = engine::GameObject::Create("Reward")->AddComponent<game::PDD>();
  // Commas are dropped wherever they stand, so "1,2,3" pays 123. Words, a negative amount and
  // empty text pay nothing and leave the 7 in the bank. In the last case the sum would be
  // 4,000,000,000, more than an int holds, and the bank stops at the largest int instead of
  // wrapping round to a debt.
  const struct {
    const char* text;
    int bank, expected;
  } cases[] = {{"10,000", 500, 10500}, {"1,2,3", 0, 123}, {"ten", 7, 7}, {"-5", 7, 7}, {"", 7, 7},
               {"2,000,000,000", 2000000000, std::numeric_limits<int>::max()}};
  // One component serves all the cases, so the bank is set afresh each time and no case builds on
  // the sum before it.
  for (const auto& c : cases) {
    game::DATA::SetInt(game::SavedKeys::kBank, c.bank);
    pdd->LevelNameParser = c.text;
    pdd->AddReward();
    EXPECT_EQ(game::DATA::GetInt(game::SavedKeys::kBank), c.expected) << '"' << c.text << '"';
  }
}

TEST_F(EngineTest, TheSpinnerTurnsOncePerSecondAboutZ) {
  auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<game::FixRotate>();
  // A quarter of a second at 360 degrees per second is 90 degrees. A single frame turns 6 degrees,
  // so the tolerance of 7 allows for one frame more or less.
  runtime().RunSeconds(0.25f, kFrame);
  EXPECT_NEAR(spinner->transform().EulerAngles().z, 90, 7);
  // The time adds up to 0.75 s, hence 270 degrees. The test ends before the full turn, where the
  // angle would wrap to 0.
  runtime().RunSeconds(0.5f, kFrame);
  EXPECT_NEAR(spinner->transform().EulerAngles().z, 270, 7);
}

TEST_F(EngineTest, TheDoorOpensForTheNearPlayerAndShutsBehindThem) {
  auto* doorway = engine::GameObject::Create("Door");
  auto* left = engine::GameObject::Create("Left");
  auto* right = engine::GameObject::Create("Right");
  left->transform().SetPosition({-0.5f, 0, 0});
  right->transform().SetPosition({0.5f, 0, 0});
  // The door is given its two leaves but no player, so it has to find the player by itself.
  auto* door = doorway->AddComponent<game::SciFiDoor>();
  door->LeftDoor = left;
  door->RightDoor = right;
  auto* player = engine::GameObject::Create("Player");
  player->AddComponent<game::ThirdPersonController>();
  player->transform().SetPosition({0, 0, 20});
  runtime().RunFrames(2, kFrame);
  EXPECT_FLOAT_EQ(right->transform().Position().x, 0.5f);
  player->transform().SetPosition({0, 0, 4});
  runtime().RunFrames(1, kFrame);
  // The right leaf has 2 m to go, from 0.5 to 2.5, and the first frame covers 2 * 8/60 = 0.267 m
  // of it. The left leaf mirrors it towards -2.5.
  EXPECT_NEAR(right->transform().Position().x, 0.5f + 2 * 8.f / 60.f, 1e-3f) << "8/60 of the way in a frame";
  runtime().RunSeconds(2, kFrame);
  EXPECT_NEAR(right->transform().Position().x, 2.5f, 1e-3f);
  EXPECT_NEAR(left->transform().Position().x, -2.5f, 1e-3f);
  // The door opened at 4 m and 5 m already counts as away, so its reach ends somewhere between the
  // two.
  player->transform().SetPosition({0, 0, 5});
  runtime().RunSeconds(2, kFrame);
  EXPECT_NEAR(right->transform().Position().x, 0.5f, 1e-3f) << "shut again at 5 m";
}

TEST_F(EngineTest, ProjectorsAreDrawnWithinTheirDistanceOfThePlayerOnly) {
  auto* player = engine::GameObject::Create("Player");
  auto* culling = engine::GameObject::Create("Culling")->AddComponent<game::ProjectorsCulling>();
  culling->playerTransform = player;
  // The player stays at the origin, so x is the distance. 10 and 10.01 sit on either side of the
  // limit and show that exactly 10 m is still drawn. The checks below use this order as the index.
  for (float x : {10.f, 10.01f, 3.f}) {
    auto* p = engine::GameObject::Create("Projector");
    p->transform().SetPosition({x, 0, 0});
    culling->projectors.emplace_back(p->AddComponent<engine::Projector>());
  }
  runtime().RunFrames(1, kFrame);
  EXPECT_TRUE(culling->projectors[0]->Enabled());
  EXPECT_FALSE(culling->projectors[1]->Enabled());
  EXPECT_TRUE(culling->projectors[2]->Enabled());
}

TEST_F(EngineTest, TheWindWritesItsHeadingOnlyWhenItTurns) {
  auto* object = engine::GameObject::Create("Wind");
  auto* wind = object->AddComponent<game::Wind>();
  auto leaves = std::make_shared<engine::Material>("Standard");
  wind->animatedMaterials.emplace_back(leaves);
  // The factor scales the heading that is written: a yaw of 90 faces +X and gives x = 2, and a yaw
  // of 180 faces -Z and gives z = -2.
  wind->Factor = 2;
  object->transform().SetEulerAngles({0, 90, 0});
  runtime().RunFrames(1, kFrame);
  const engine::Vec4 first = leaves->GetVector(game::Wind::kProperty);
  EXPECT_NEAR(first.x, 2, 1e-4f);
  EXPECT_NEAR(first.z, 0, 1e-4f);
  // Zero serves as a marker: if the component wrote again after the 0.01 degree turn, the zeros
  // would be gone.
  leaves->SetVector(game::Wind::kProperty, engine::Vec4(0.f));
  object->transform().SetEulerAngles({0, 90.01f, 0});
  runtime().RunFrames(1, kFrame);
  EXPECT_EQ(leaves->GetVector(game::Wind::kProperty), engine::Vec4(0.f)) << "too small a turn";
  object->transform().SetEulerAngles({0, 180, 0});
  runtime().RunFrames(1, kFrame);
  EXPECT_NEAR(leaves->GetVector(game::Wind::kProperty).z, -2, 1e-4f);
}

}  // namespace
