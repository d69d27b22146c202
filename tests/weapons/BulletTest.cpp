// Bullets from the real guns and templates: what they move and mark, whom they reach, and
// how far a rocket's blast hurts the player.
#include "character/combat/DamageReceiver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "tests/weapons/ArmedTest.h"

namespace {

// Something a bullet can reach: it counts what struck it.
class Recorder final : public engine::Component, public game::DamageReceiver {
  ENGINE_COMPONENT(Recorder)

 public:
  // When true, LeavesMarks answers false, so one class can play both a thing that shows bullet
  // holes and a person that does not.
  bool person = false;
  std::vector<game::DamageHit::Kind> hits;
  void ReceiveHit(const game::DamageHit& hit) override { hits.push_back(hit.kind); }
  bool LeavesMarks() const override { return !person; }
};

}  // namespace

class BulletTest : public ArmedTest {
 protected:
  // A static wall whose near face is at `face`, facing -forward of the camera.
  engine::GameObject* Wall(const engine::Vec3& face, const engine::Vec3& forward) {
    auto* wall = engine::GameObject::Create("Wall");
    // The box is 0.5 m deep about its centre, so moving the centre 0.25 m along `forward` puts the
    // near face exactly on `face`.
    wall->transform().SetPosition(face + forward * 0.25f);
    wall->transform().SetRotation(engine::math::LookRotation(forward));
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vec3(3, 3, 0.5f);
    return wall;
  }
  // A bullet from `templateName` at `from`, aimed at `to` on a surface facing `normal`.
  game::Bullet* Shoot(const std::string& templateName, const engine::Vec3& from, const engine::Vec3& to,
                      const engine::Vec3& normal) {
    engine::GameObject* prototype = engine::Templates::Load(templateName);
    engine::GameObject* copy =
        engine::Instantiate(*prototype, from, engine::math::LookRotation(to - from));
    auto* bullet = copy->GetComponent<game::Bullet>();
    // The point and normal are handed over directly, so no weapon, trigger or aiming ray takes
    // part in the shot.
    bullet->Aim(to, normal);
    return bullet;
  }
};

TEST_F(BulletTest, PistolShotShovesTheTargetBoxAndLeavesAHole) {
  ASSERT_TRUE(EnterArmed());
  Arm(kPistol);
  engine::GameObject* box = Spawn("Props/TargetBox", InView(6) - engine::Vec3(0, 0.35f, 0));
  ASSERT_NE(box, nullptr);
  box->GetComponent<engine::Rigidbody>()->useGravity = false;  // hanging in the line of fire
  runtime().RunFrames(2, kFrame);
  // Read after the two frames and just before the shot, so what is measured is the push of the
  // bullet and not the placing of the box.
  const engine::Vec3 before = box->transform().Position();
  Tap(engine::KeyCode::Mouse0);
  Run(0.5f);
  const engine::Vec3 moved = box->transform().Position() - before;
  // The dot product keeps only the movement along the view: a box that slid sideways or came
  // nearer would fail, one pushed more than 1 cm away passes.
  EXPECT_GT(engine::math::Dot(moved, camera->transform().Forward()), 0.01f) << "pushed away from the shooter";
  // The hole is looked up below the box, as its child, so it travels with the box that was shoved.
  EXPECT_NE(box->transform().Find("BulletHole(Clone)"), nullptr);
  EXPECT_EQ(Count<game::Bullet>("Bullet(Clone)"), 0);
  // With the 0.5 s above, 4.5 s have passed since the shot.
  Run(4);
  EXPECT_EQ(box->transform().Find("BulletHole(Clone)"), nullptr) << "holes fade after 4 s";
}

TEST_F(BulletTest, EveryReceiverIsCalledAndPeopleTakeNoMarks) {
  ASSERT_TRUE(EnterArmed());
  const engine::Vec3 forward = camera->transform().Forward();
  struct Case {
    bool person;
    int impacts, holes;
  };
  for (const Case c : {Case{false, 1, 1}, Case{true, 0, 0}}) {
    SCOPED_TRACE(c.person ? "person" : "thing");
    const engine::Vec3 face = InView(8);
    engine::GameObject* wall = Wall(face, forward);
    auto* first = wall->AddComponent<Recorder>();
    auto* second = wall->AddComponent<Recorder>();
    // Only the second receiver changes between the cases. The first one still allows marks, so the
    // person case shows that a single refusal is enough to keep impact and hole off the whole
    // object.
    second->person = c.person;
    Shoot("Weapons/Bullet", InView(3), face, -forward);
    // No frame has run since the bullet was created, so this counts only effects left from before
    // it.
    const int impacts = Count<engine::ParticleSystem>("BulletImpact(Clone)");
    Run(0.2f);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(second->hits.size(), 1u);
    EXPECT_EQ(Count<engine::ParticleSystem>("BulletImpact(Clone)") - impacts, c.impacts);
    // The wall is made without children, so its child count is the number of holes.
    EXPECT_EQ(wall->transform().ChildCount(), c.holes);
    engine::Destroy(wall);
    // An old impact ending during the next case's 0.2 s would lower the difference counted there,
    // so time passes between the cases.
    Run(2.5f);
  }
}

TEST_F(BulletTest, RocketHurtsThePlayerOnlyWithinFiveMetres) {
  ASSERT_TRUE(EnterArmed());
  const engine::Vec3 forward = player->transform().Forward();
  const engine::Vec3 chest = Position() + engine::Vec3(0, 1, 0);
  for (const auto& [distance, harm] : {std::pair{4.f, 50.f}, std::pair{6.f, 0.f}}) {
    SCOPED_TRACE(distance);
    // Filled up each round, or the 50 lost at 4 m would still be missing at 6 m.
    abilities->Health = 100;
    engine::GameObject* wall = Wall(chest + forward * distance, forward);
    // The rocket starts 1 m short of the wall, 3 m from the chest in the first round, and flies
    // away from the player, so the harm comes from the blast and not from a direct hit.
    Shoot("Weapons/RPGBullet", chest + forward * (distance - 1), chest + forward * distance, -forward);
    Run(0.3f);
    EXPECT_NEAR(abilities->Health, 100 - harm, 0.01f);
    // Left standing, the wall at 4 m would be between the player and the one at 6 m.
    engine::Destroy(wall);
    runtime().RunFrames(1, kFrame);
  }
}

TEST_F(BulletTest, AMissFliesOnUntilItsTimeIsUp) {
  ASSERT_TRUE(EnterArmed());
  Arm(kRifle);
  rig->rotxtarget = rig->MinRotation;  // at the sky
  Run(0.5f);
  Tap(engine::KeyCode::Mouse0);
  Run(5);
  std::vector<game::Bullet*> flying = engine::FindObjectsOfType<game::Bullet>();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_FALSE(flying.front()->HasTarget);
  // Over 1000 m in about 5 s means the bullet kept more than 200 m/s on average.
  EXPECT_GT(engine::math::Distance(flying.front()->transform().Position(), Position()), 1000);
  // Some 10.5 s after the shot in all: the bullet must outlive the first 5 s and be gone by now.
  Run(5.5f);
  EXPECT_TRUE(engine::FindObjectsOfType<game::Bullet>().empty());
}
