// Crates, barrels and panes breaking under bullets and impacts.
#include "character/props/DestructibleObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/weapons/ArmedTest.h"

TEST_F(ArmedTest, CrateBreaksOnABullet) {
  ASSERT_TRUE(EnterArmed());
  Arm(kRifle);
  // Hanging in the line of fire, in front of the character.
  engine::Ref<engine::GameObject> crate = Spawn("Props/Crate", InView(5) - engine::Vec3(0, 0.4f, 0));
  // A kinematic body neither falls nor gives way to a push, so the crate stays in the line of fire
  // until it breaks.
  crate->GetComponent<engine::Rigidbody>()->isKinematic = true;
  runtime().RunFrames(2, kFrame);
  Tap(engine::KeyCode::Mouse0);
  Run(0.3f);
  // The Ref turns false once its object is destroyed, which a raw pointer would not show.
  EXPECT_FALSE(crate) << "the whole crate is gone";
  EXPECT_EQ(Count<engine::Rigidbody>("Board0"), 1) << "its broken copy stands in its place";
}

TEST_F(ArmedTest, CrateBreaksOnlyUnderAHardImpact) {
  ASSERT_TRUE(EnterArmed());
  const engine::Vec3 side = player->transform().Right();
  struct Case {
    float speed;
    bool breaks;
  };
  float lane = 6;
  for (const Case c : {Case{3, false}, Case{9, true}}) {
    SCOPED_TRACE(c.speed);
    const engine::Vec3 spot = Position() + side * lane;
    // The second crate stands at 11 m to the side, clear of whatever the first round leaves at 6
    // m.
    lane += 5;
    engine::Ref<engine::GameObject> crate = Spawn("Props/Crate", spot);
    runtime().RunFrames(10, kFrame);
    // A car-sized block sliding into it.
    auto* ram = engine::GameObject::Create("Ram");
    // The block is 1.4 m high, so a centre 0.8 m up keeps its underside 0.1 m above the spot's
    // height. Its front starts 2.25 m short of the crate's centre, and even 3 m/s covers 4.5 m in
    // the 1.5 s below, so both rounds make contact and differ only in speed.
    ram->transform().SetPosition(spot - player->transform().Forward() * 3.f + engine::Vec3(0, 0.8f, 0));
    ram->transform().SetRotation(player->transform().Rotation());
    ram->AddComponent<engine::BoxCollider>()->size = engine::Vec3(1.8f, 1.4f, 1.5f);
    auto* body = ram->AddComponent<engine::Rigidbody>();
    body->mass = 1200;
    body->useGravity = false;
    runtime().RunFrames(1, kFrame);
    body->SetVelocity(player->transform().Forward() * c.speed);
    Run(1.5f);
    EXPECT_EQ(!crate, c.breaks);
    engine::Destroy(ram);
  }
}

TEST_F(ArmedTest, TwoHitsInOneStepBreakOnce) {
  ASSERT_TRUE(EnterArmed());
  engine::GameObject* crate = Spawn("Props/Crate", Position() + player->transform().Forward() * 4.f);
  auto* destructible = crate->GetComponent<game::DestructibleObject>();
  // No frame runs between the two calls, so the second one meets a crate that has already broken
  // in this same frame.
  destructible->Break();
  destructible->Break();
  runtime().RunFrames(2, kFrame);
  EXPECT_EQ(Count<engine::Rigidbody>("Board0"), 1);
}
