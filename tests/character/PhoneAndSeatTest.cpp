// The phone in hand and the seat IK on the generated humanoid.
#include <gtest/gtest.h>

#include "character/ik/PlayerInDriveIK.h"
#include "character/ik/PlayerPhoneIK.h"
#include "character/phone/MobileScreen.h"
#include "game/GameSetup.h"
#include "tests/character/CharacterRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace character_test;
using game::MobileScreen;

namespace {

// Checks the phone's clock text as a plain function, then poses a spawned character and measures
// how far its bones end up from their targets. The fixture starts with the phone and its IK
// switched off. EqueMobile toggles both, while enabling the seat IK must switch them off and take
// over the hips, hands and feet. Frames run between a switch and a bone measurement so the pose
// can catch up.
TEST(MobileClock, TwoDigitsEach) {
  const std::pair<std::pair<int, int>, const char*> times[] = {{{7, 3}, "07:03"}, {{9, 5}, "09:05"}, {{0, 0}, "00:00"},
                                                               {{23, 59}, "23:59"}, {{12, 30}, "12:30"}};
  for (const auto& [t, text] : times) EXPECT_EQ(MobileScreen::ClockText(t.first, t.second), text);
}

class PhoneAndSeatTest : public EngineTest {
 protected:
  PhoneAndSeatTest() {
    game::GameSetup::Install(runtime());
    Floor({0, 0, 0}, {20, 1, 20});
    c_ = SpawnCharacter({0, 0, 0});
    phone_ = GameObject::Create("Mobile");
    // The phone hangs from the character's root, not from the hand, so a small distance between
    // them later proves that the arm reached for it.
    phone_->transform().SetParent(&c_.root->transform(), false);
    phone_->transform().SetLocalPosition({0.1f, 1.35f, 0.3f});
    phone_->SetActive(false);
    screen_ = c_.root->AddComponent<MobileScreen>();
    screen_->Mobile = phone_;
    phoneIK_ = c_.root->AddComponent<game::PlayerPhoneIK>();
    phoneIK_->IKPoints.rightHand = phone_;
    // Starts disabled so that the tests can see the phone coming out enable it.
    phoneIK_->SetEnabled(false);
  }
  Character c_;
  GameObject* phone_ = nullptr;
  MobileScreen* screen_ = nullptr;
  game::PlayerPhoneIK* phoneIK_ = nullptr;
};

TEST_F(PhoneAndSeatTest, ThePhoneComesOutIntoTheRightHandAndGoesBack) {
  runtime().RunFrames(2);
  screen_->EqueMobile();
  runtime().RunFrames(2);
  EXPECT_TRUE(screen_->IsMobile);
  EXPECT_TRUE(phone_->ActiveSelf());
  EXPECT_TRUE(phoneIK_->Enabled());
  EXPECT_LT(math::Distance(c_.Bone(HumanBodyBones::RightHand).Position(), phone_->transform().Position()), 0.02f)
      << "the hand holds the phone";
  screen_->EqueMobile();
  runtime().RunFrames(2);
  EXPECT_FALSE(screen_->IsMobile);
  EXPECT_FALSE(phone_->ActiveSelf());
  EXPECT_FALSE(phoneIK_->Enabled());
  // An inactive phone keeps its place on the root, so it still serves as a mark: the hand must
  // have let go and moved over 20 cm away.
  EXPECT_GT(math::Distance(c_.Bone(HumanBodyBones::RightHand).Position(), phone_->transform().Position()), 0.2f);
}

TEST_F(PhoneAndSeatTest, SittingDownPutsThePhoneAwayAndPinsTheLimbsToTheSeat) {
  runtime().RunFrames(2);
  screen_->EqueMobile();
  auto* seat = c_.root->AddComponent<game::PlayerInDriveIK>();
  // Kept off until the five points below are filled in, so that enabling it is the moment of
  // boarding and it never runs with missing targets.
  seat->SetEnabled(false);
  const auto point = [&](const char* name, const Vec3& local) {
    GameObject* p = GameObject::Create(name);
    // Offsets are given in the character's space but the points get world positions and no parent,
    // so they would not follow the character if it moved.
    p->transform().SetPosition(c_.root->transform().TransformPoint(local));
    return p;
  };
  seat->IKPoints._Spine = point("Spine", {0, 0.7f, 0});
  seat->IKPoints.leftHand = point("LeftGrip", {-0.2f, 1.0f, 0.4f});
  seat->IKPoints.rightHand = point("RightGrip", {0.2f, 1.0f, 0.4f});
  seat->IKPoints.leftFoot = point("LeftPedal", {-0.15f, 0.25f, 0.55f});
  seat->IKPoints.rightFoot = point("RightPedal", {0.15f, 0.25f, 0.55f});
  seat->SetEnabled(true);
  runtime().RunFrames(2);
  EXPECT_FALSE(screen_->IsMobile) << "boarding hides the phone";
  EXPECT_FALSE(phone_->ActiveSelf());
  EXPECT_FALSE(phoneIK_->Enabled());
  EXPECT_LT(math::Distance(c_.Bone(HumanBodyBones::Hips).Position(), seat->IKPoints._Spine->transform().Position()), 0.01f);
  const std::pair<HumanBodyBones, GameObject*> limbs[] = {{HumanBodyBones::LeftHand, seat->IKPoints.leftHand.Get()},
                                                          {HumanBodyBones::RightHand, seat->IKPoints.rightHand.Get()},
                                                          {HumanBodyBones::LeftFoot, seat->IKPoints.leftFoot.Get()},
                                                          {HumanBodyBones::RightFoot, seat->IKPoints.rightFoot.Get()}};
  for (const auto& [bone, target] : limbs)
    EXPECT_LT(math::Distance(c_.Bone(bone).Position(), target->transform().Position()), 0.02f) << HumanBoneName(bone);
  // Boarding with the phone already away leaves it away.
  seat->SetEnabled(false);
  // Off and on again with the phone away: if boarding merely toggled the phone, it would come out
  // here.
  seat->SetEnabled(true);
  EXPECT_FALSE(screen_->IsMobile);
}

}  // namespace
