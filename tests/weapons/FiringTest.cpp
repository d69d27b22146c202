// Each fire mode through the fire button, the magazine and its reload, and ammunition
// boxes.
#include "character/weapons/AmmoBox.h"
#include "engine/physics/Rigidbody.h"
#include "tests/weapons/ArmedTest.h"

using engine::KeyCode;

TEST_F(ArmedTest, AutomaticFireHoldsTheFireRate) {
  ASSERT_TRUE(EnterArmed());
  Arm(kRifle);
  game::Weapon& rifle = W(kRifle);
  std::vector<double> shots;
  Fire(true);
  for (int frame = 0; frame < 60; ++frame) {
    // A shot is recognised by the magazine going down during a frame, and its time is the clock
    // after that frame.
    const int before = rifle.BulletsAmounts;
    runtime().RunFrames(1, kFrame);
    if (rifle.BulletsAmounts < before) shots.push_back(engine::Time::Now());
  }
  Fire(false);
  // Stops the test here if there are too few shots, since the loop over the gaps would pass
  // unnoticed with none or one.
  ASSERT_GE(shots.size(), 7u);
  EXPECT_LE(shots.size(), 11u);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], rifle.Fire_Rate - 1e-3);
  EXPECT_EQ(Count<engine::Rigidbody>("BulletCasing(Clone)"), static_cast<int>(shots.size())) << "a casing per shot";
}

TEST_F(ArmedTest, SemiAutomaticTapFiresAgainAfterATenthOfASecond) {
  ASSERT_TRUE(EnterArmed());
  Arm(kPistol);
  game::Weapon& pistol = W(kPistol);
  const int loaded = pistol.BulletsAmounts;
  Tap(KeyCode::Mouse0);
  EXPECT_EQ(pistol.BulletsAmounts, loaded - 1);
  Run(0.15f);  // past the tap's 0.12 s, short of the 0.25 s cooldown
  Tap(KeyCode::Mouse0);
  EXPECT_EQ(pistol.BulletsAmounts, loaded - 2);
  // Short of the 0.12 s this time, so the third press must leave the count where the second put
  // it.
  Run(0.03f);
  Tap(KeyCode::Mouse0);
  EXPECT_EQ(pistol.BulletsAmounts, loaded - 2) << "too soon after the last shot";
}

TEST_F(ArmedTest, BoltActionEjectsTheCaseOnlyWithThePull) {
  ASSERT_TRUE(EnterArmed());
  Arm(kSniper);
  game::Weapon& sniper = W(kSniper);
  const int loaded = sniper.BulletsAmounts;
  Tap(KeyCode::Mouse0);
  EXPECT_EQ(sniper.BulletsAmounts, loaded - 1);
  // The cartridge is already spent but its case is still in the gun; an automatic rifle would have
  // thrown it out with the shot.
  EXPECT_EQ(Count<engine::Rigidbody>("BulletCasing(Clone)"), 0);
  Run(0.7f);
  EXPECT_EQ(Count<engine::Rigidbody>("BulletCasing(Clone)"), 1) << "the bolt pulled back throws the case out";
}

TEST_F(ArmedTest, ShotgunFiresSixPelletsForOneCartridge) {
  ASSERT_TRUE(EnterArmed());
  Arm(kShotgun);
  game::Weapon& shotgun = W(kShotgun);
  const int loaded = shotgun.BulletsAmounts;
  // Held for a single frame, so one cartridge is fired, and the pellets are counted at once,
  // before they have time to hit something and vanish.
  Fire(true);
  runtime().RunFrames(1, kFrame);
  Fire(false);
  EXPECT_EQ(shotgun.BulletsAmounts, loaded - 1);
  EXPECT_EQ(Count<game::Bullet>("Bullet(Clone)"), 6);
  // Six pellets widen the spread by five losses each; one frame of recovery has begun.
  EXPECT_NEAR(shotgun.ShotErrorProbability, 30 * shotgun.LossOfAccuracyPerShot, 1.5f * shotgun.LossOfAccuracyPerShot);
}

TEST_F(ArmedTest, EmptyMagazineReloadsOnTheAnimationsEvent) {
  ASSERT_TRUE(EnterArmed());
  Arm(kRifle);
  game::Weapon& rifle = W(kRifle);
  rifle.BulletsAmounts = 0;
  rifle.TotalBullets = 50;
  // Pulling the trigger on an empty magazine is what starts this reload; no reload key is pressed.
  HoldFire(0.1f);
  EXPECT_TRUE(player->IsReloading);
  Run(0.5f);
  EXPECT_EQ(rifle.BulletsAmounts, 0) << "the magazine goes in with the animation, not before";
  Run(1.5f);
  EXPECT_FALSE(player->IsReloading);
  // Thirty of the 50 in reserve go into the empty magazine, which leaves 20.
  EXPECT_EQ(rifle.BulletsAmounts, 30);
  EXPECT_EQ(rifle.TotalBullets, 20);
  // The reload key tops up a part-used magazine without losing its cartridges.
  rifle.BulletsAmounts = 12;
  Tap(KeyCode::R);
  Run(2);
  // From 12 the magazine needs only 18, so the reserve goes from 20 to 2. Throwing the part-used
  // magazine away would have cost 20 and left it short.
  EXPECT_EQ(rifle.BulletsAmounts, 30);
  EXPECT_EQ(rifle.TotalBullets, 2);
}

TEST_F(ArmedTest, MagazineArithmetic) {
  ASSERT_TRUE(EnterArmed());
  Arm(kPistol);
  game::Weapon& pistol = W(kPistol);
  // A reload moves the smaller of the free room and the reserve: 7 of 10 with 4 spare takes 3 and
  // leaves 1, while with 2 spare it takes both and ends at 9.
  struct Case {
    int magazine, size, reserve;
    int magazineAfter, reserveAfter;
    bool cartridgeShown;
  };
  const Case cases[] = {
      {0, 10, 4, 4, 0, false},   {0, 10, 25, 10, 15, true}, {0, 10, 10, 10, 0, true},
      {7, 10, 4, 10, 1, true},   {7, 10, 2, 9, 0, false},   {10, 10, 5, 10, 5, true},
      {0, 10, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.magazine << "/" << c.size << " + " << c.reserve);
    pistol.BulletsPerMagazine = c.size;
    pistol.BulletsAmounts = c.magazine;
    pistol.TotalBullets = c.reserve;
    engine::GameObject* marker = engine::GameObject::Create("Cartridge");
    // Shown beforehand only for a full magazine. The other rows start hidden, so Reload itself has
    // to show the cartridge when it fills the magazine and leave it hidden when it falls short.
    marker->SetActive(c.magazine == c.size);
    pistol.BulletGoneWhenReload = marker;
    // Called directly, without the animation, so the numbers can be checked at once.
    pistol.Reload();
    EXPECT_EQ(pistol.BulletsAmounts, c.magazineAfter);
    EXPECT_EQ(pistol.TotalBullets, c.reserveAfter);
    EXPECT_EQ(marker->ActiveSelf(), c.cartridgeShown);
    engine::Destroy(marker);
  }
}

TEST_F(ArmedTest, AmmunitionRunsOutAndComesFromBoxes) {
  ASSERT_TRUE(EnterArmed());
  Arm(kRifle);
  game::Weapon& rifle = W(kRifle);
  rifle.BulletsAmounts = 3;
  rifle.TotalBullets = 0;
  HoldFire(1);
  EXPECT_EQ(rifle.BulletsAmounts, 0);
  EXPECT_FALSE(player->IsReloading) << "nothing to reload with";
  const int shots = Count<game::Bullet>("Bullet(Clone)");
  HoldFire(0.5f);
  // At most, not equal: bullets from the first burst may reach the end of their flight in the
  // meantime.
  EXPECT_LE(Count<game::Bullet>("Bullet(Clone)"), shots) << "an empty gun fires nothing";

  // A box for any weapon fills the one in hand and stays for the next visit.
  const engine::Vec3 home = Position();
  engine::Ref<engine::GameObject> box = Spawn("Weapons/AmmoBox", home + player->transform().Forward() * 3.f);
  ASSERT_TRUE(box);
  const int count = box->GetComponent<game::AmmoBox>()->AmmoCount;
  for (int visit = 1; visit <= 2; ++visit) {
    Teleport(box->transform().Position());
    Run(0.3f);
    // The reserve began at 0 and neither trigger nor reload key is touched here, so nothing is
    // drawn from it and each visit adds exactly one box's count.
    EXPECT_EQ(rifle.TotalBullets, visit * count);
    // The character has to leave before the second visit can count as a new arrival.
    Teleport(home);
    Run(0.3f);
  }
  EXPECT_TRUE(box);
  // A box for this weapon alone is used up.
  engine::Ref<engine::GameObject> own = Spawn("Weapons/AmmoBox", home + player->transform().Forward() * 3.f);
  own->GetComponent<game::AmmoBox>()->WeaponSwitchID = kRifle;
  // Both boxes stand on the same spot, so the first is switched off or it would add its count as
  // well.
  box->SetActive(false);
  Teleport(own->transform().Position());
  Run(0.3f);
  // Two visits to the shared box and one to this box make three counts.
  EXPECT_EQ(rifle.TotalBullets, 3 * count);
  EXPECT_FALSE(own);
}
