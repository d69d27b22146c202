// Walking up to the weapons lying by the pavement and taking them with F.
#include <cmath>

#include "tests/weapons/ArmedTest.h"

using engine::KeyCode;

class PickupTest : public ArmedTest {
 protected:
  // The weapon lying in the map for switch id `id`.
  engine::GameObject* Lying(int id) {
    for (game::Weapon* w : engine::FindObjectsOfType<game::Weapon>(true))
      if (w->gameObject().Layer() == 14 && w->WeaponSwitchID == id) return &w->gameObject();
    return nullptr;
  }
  // Stands the character just short of `target` and turns the camera onto it, as a player
  // puts the screen's centre on what to take.
  void StepUpTo(const engine::GameObject& target) {
    const engine::Vec3 at = target.transform().Position();
    engine::Vec3 toward = at - Position();
    toward.y = 0;
    toward = engine::math::Normalized(toward);
    Teleport(engine::Vec3(at.x, Position().y, at.z) - toward * 0.6f);
    for (int pass = 0; pass < 4; ++pass) {
      const engine::Vec3 look = engine::math::Normalized(at - camera->transform().Position());
      rig->rotY = engine::math::ToEuler(engine::math::LookRotation(engine::Vec3(look.x, 0, look.z))).y;
      rig->rotxtarget = std::asin(-look.y) * 57.2958f;
      Run(0.4f);
    }
  }
};

TEST_F(PickupTest, TakesAPistolAndARifleAndSwitchesBetweenThem) {
  ASSERT_TRUE(EnterArmed());
  for (int id : {kPistol, kRifle}) {
    SCOPED_TRACE(id);
    engine::Ref<engine::GameObject> lying = Lying(id);
    ASSERT_TRUE(lying);
    const int brings = lying->GetComponent<game::Weapon>()->BulletsAmounts;
    const int reserve = W(id).TotalBullets;
    EXPECT_FALSE(W(id).Unlocked);
    StepUpTo(*lying);
    EXPECT_TRUE(player->ToPickupWeapon) << "the camera's ray rests on it";
    Tap(KeyCode::F);
    EXPECT_TRUE(W(id).Unlocked);
    EXPECT_EQ(W(id).TotalBullets, reserve + brings);
    runtime().RunFrames(1, kFrame);
    EXPECT_FALSE(lying) << "taken from the ground";
  }
  Tap(KeyCode::X);
  EXPECT_EQ(player->WeaponInUse.Get(), &W(kPistol));
  Tap(KeyCode::X);
  EXPECT_EQ(player->WeaponInUse.Get(), &W(kRifle)) << "the revolver between them is still locked";
  Tap(KeyCode::Z);
  EXPECT_EQ(player->WeaponInUse.Get(), &W(kPistol));
}

TEST_F(PickupTest, FNeedsAWeaponInView) {
  ASSERT_TRUE(EnterArmed());
  Run(0.5f);
  ASSERT_FALSE(player->ToPickupWeapon);
  Tap(KeyCode::F);
  for (game::Weapon* w : AllWeapons()) EXPECT_FALSE(w->Unlocked);
}
