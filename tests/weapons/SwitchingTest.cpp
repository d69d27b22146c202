// Which weapon ends up in hand after the switch keys, the mouse wheel and the weapon wheel,
// with some weapons still locked; the hands must settle before a shot.
#include "character/hud/WeaponWheel.h"
#include "tests/weapons/ArmedTest.h"

using engine::KeyCode;

namespace {

// Each character of `presses` is one step and `inHand` holds the index expected after it, so the
// two must be equally long.
struct SwitchCase {
  const char* name;
  std::vector<int> unlocked;
  // 'x' next, 'z' previous, '0'..'7' a weapon-wheel entry.
  std::string presses;
  std::vector<int> inHand;  // after each press; -1 = unarmed
};

}  // namespace

TEST_F(ArmedTest, SwitchingOrderSkipsLockedWeapons) {
  ASSERT_TRUE(EnterArmed());
  // A wheel entry is one above the weapon's index, and 0 unarms. In "1256" with weapons 1 and 4
  // unlocked, entry 1 means weapon 0, which is locked, so 1 is taken; 2 is weapon 1 itself; 5 is
  // weapon 4; 6 is weapon 5, with nothing unlocked after it, so the hands empty.
  const SwitchCase cases[] = {
      {"nothing unlocked stays unarmed", {}, "xz3", {-1, -1, -1}},
      {"forward walks the unlocked ones, then unarmed", {0, 2, 5}, "xxxx", {0, 2, 5, -1}},
      {"backward from unarmed stays unarmed", {0, 2}, "z", {-1}},
      {"backward steps over locked ones to unarmed", {0, 2, 5}, "xxxzzz", {0, 2, 5, 2, 0, -1}},
      {"a locked wheel entry takes the next unlocked", {1, 4}, "1256", {1, 1, 4, -1}},
      {"wheel 0 and entries past the list unarm", {0, 6}, "70", {6, -1}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one player. If weapon 0 stayed unlocked from an earlier row, entry 1 in
    // "1256" would give 0 instead of 1.
    player->SetNullWeapon();
    Unlock({});
    for (int id : c.unlocked) W(id).Unlocked = true;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      const char p = c.presses[i];
      if (p == 'x') Tap(KeyCode::X);
      else if (p == 'z') Tap(KeyCode::Z);
      else Wheel(p - '0');
      SCOPED_TRACE(i);
      const int expected = c.inHand[i];
      EXPECT_EQ(player->WeaponIndex, expected);
      EXPECT_EQ(player->IsArmed, expected >= 0);
      EXPECT_EQ(player->WeaponInUse.Get(), expected >= 0 ? &W(expected) : nullptr);
      // With -1 expected no id matches, so all seven weapon objects must be inactive.
      for (int id = 0; id < 7; ++id) EXPECT_EQ(W(id).gameObject().ActiveSelf(), id == expected) << "weapon " << id;
    }
  }
  // An entry past the end of the list leaves the hands empty and free to punch.
  Unlock({kPistol});
  player->ChangeWeaponFromWheel(12);
  runtime().RunFrames(1, kFrame);
  EXPECT_EQ(player->WeaponIndex, -1);
  EXPECT_FALSE(player->IsArmed);
}

TEST_F(ArmedTest, MouseWheelSwitchesBothWays) {
  ASSERT_TRUE(EnterArmed());
  Unlock({kPistol, kRifle});
  input().Push(engine::InputEvent::MouseWheel(engine::Vec2(0, 1)));
  runtime().RunFrames(2, kFrame);
  EXPECT_EQ(player->WeaponIndex, kPistol);
  input().Push(engine::InputEvent::MouseWheel(engine::Vec2(0, 1)));
  runtime().RunFrames(2, kFrame);
  EXPECT_EQ(player->WeaponIndex, kRifle);
  input().Push(engine::InputEvent::MouseWheel(engine::Vec2(0, -1)));
  runtime().RunFrames(2, kFrame);
  EXPECT_EQ(player->WeaponIndex, kPistol);
}

TEST_F(ArmedTest, NoShotUntilTheHandsAreOnTheGrips) {
  ASSERT_TRUE(EnterArmed());
  Unlock({kRifle});
  // The trigger is already held when the rifle comes out, so the first shot falls on the earliest
  // frame the controller allows.
  Fire(true);
  Tap(KeyCode::X);
  EXPECT_LT(player->HandIKWeight, game::ThirdPersonController::kFireIKWeight);
  int frames = 0;
  const int loaded = W(kRifle).BulletsAmounts;
  // The loaded count dropping marks the shot. The limit of 60 ends the loop if none comes, and the
  // upper bound below then fails.
  while (W(kRifle).BulletsAmounts == loaded && frames < 60) {
    runtime().RunFrames(1, kFrame);
    ++frames;
  }
  Fire(false);
  EXPECT_GT(frames, 3) << "fired while the hands were still moving";
  EXPECT_LT(frames, 20);
}

TEST_F(ArmedTest, WeaponWheelSlowsTimeUntilAChoice) {
  ASSERT_TRUE(EnterArmed());
  Unlock({kRifle});
  auto* wheel = engine::FindObjectOfType<game::WeaponWheel>();
  ASSERT_NE(wheel, nullptr);
  Key(KeyCode::T, true);
  runtime().RunFrames(1, kFrame);
  EXPECT_TRUE(wheel->IsOpen());
  EXPECT_NEAR(engine::Time::TimeScale(), 0.2f, 0.03f);
  EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.02f * engine::Time::TimeScale(), 0.002f);
  // T is still down, so it is the choice, not the release, that closes the wheel and puts both
  // time values back exactly.
  Tap(KeyCode::Alpha3);
  EXPECT_FALSE(wheel->IsOpen());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
  EXPECT_EQ(player->WeaponIndex, kRifle);
  Key(KeyCode::T, false);
  runtime().RunFrames(1, kFrame);
  EXPECT_EQ(player->WeaponIndex, kRifle) << "letting T go after a choice chooses nothing more";
}
