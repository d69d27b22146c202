// The city's breakable props from their generated templates: what breaks them (a "Player"
// body faster than 5 m/s, a bullet, a shell's blast), what it leaves (the pieces falling
// apart, nothing standing in their way) and when it is all gone; and the loose street sign.
#include <algorithm>

#include "character/combat/DamageReceiver.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/ComponentTypes.h"
#include "tests/vehicle/VehicleTest.h"
#include "world/props/DestroyCityObjects.h"
#include "world/props/DestroyCitySigns.h"

namespace {

using engine::Vec3;

class BreakablePropsTest : public VehicleTest {
 protected:
  void SetUp() override {
    game::RegisterComponentTypes();
    // The templates name their meshes, materials and sounds.
    engine::RenderAssets::Register();
    engine::AudioAssets::Register();
    FlatMap();
  }

  // A missing template is recorded as a failure and returned as null, because a fatal assertion
  // cannot be used in a function that returns a value. Callers therefore assert on the result
  // before using it.
  static engine::GameObject* Place(const std::string& name, const Vec3& at) {
    engine::GameObject* prototype = engine::Templates::Load(name);
    EXPECT_NE(prototype, nullptr) << name;
    return prototype ? engine::Instantiate(*prototype, at, engine::Quat(1, 0, 0, 0)) : nullptr;
  }

  // A 300 kg crate sliding without friction or gravity at `speed` along +z, 1 m up.
  static engine::Rigidbody* Striker(const Vec3& from, float speed, const std::string& tag) {
    auto* crate = engine::GameObject::Create("Striker");
    crate->SetTag(tag);
    crate->transform().SetPosition(from);
    // With half a side of 0.4 m, a crate started at y 0.5 spans 0.1 to 0.9 m and clears the
    // ground. Without gravity it keeps that height on its way to the prop.
    crate->AddComponent<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->mass = 300;
    body->useGravity = false;
    body->SetVelocity({0, 0, speed});
    return body;
  }

  // Lists direct children only, active or not, so it also works before the prop breaks. The
  // pointers are valid only while the prop exists.
  static std::vector<engine::GameObject*> Pieces(engine::GameObject& prop) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : prop.transform().Children()) out.push_back(&child->gameObject());
    return out;
  }
};

TEST_F(BreakablePropsTest, OnlyAPlayerBodyFasterThanFiveMetresASecondBreaksAProp) {
  // 4.9 and 5.2 sit on either side of the 5 m/s limit, and the last row shows that speed without
  // the tag is not enough.
  struct Case {
    float speed;
    const char* tag;
    bool breaks;
  } cases[] = {{4.9f, "Player", false}, {5.2f, "Player", true}, {12, "Player", true}, {12, "Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " m/s, " << c.tag);
    engine::GameObject* hydrant = Place("Props/City/Hydrant", {0, 0, 3});
    ASSERT_NE(hydrant, nullptr);
    auto* prop = hydrant->GetComponent<game::DestroyCityObjects>();
    engine::Rigidbody* striker = Striker({0, 0.5f, 0}, c.speed, c.tag);
    // The crate's front starts 2.6 m short of the hydrant's centre, so even at 4.9 m/s it arrives
    // in about 0.53 s. One second is also less than a broken prop's three, so `prop` can still be
    // read.
    Seconds(1);
    EXPECT_EQ(prop->Broken(), c.breaks);
    EXPECT_EQ(hydrant->GetComponent<engine::MeshRenderer>()->Enabled(), !c.breaks);
    engine::Destroy(hydrant);
    engine::Destroy(&striker->gameObject());
    Frames(1);
  }
}

TEST_F(BreakablePropsTest, ABrokenLampPostFallsApartAndIsGoneThreeSecondsLater) {
  engine::GameObject* lamp = Place("Props/City/LampPost", {0, 0, 4});
  ASSERT_NE(lamp, nullptr);
  // Collected while the post is whole; the same objects are then followed from inactive to
  // falling. Requiring at least three keeps the loops below from passing on an empty list.
  const std::vector<engine::GameObject*> pieces = Pieces(*lamp);
  ASSERT_GE(pieces.size(), 3u);
  for (const engine::GameObject* piece : pieces) EXPECT_FALSE(piece->ActiveSelf());
  Striker({0, 1, 0}, 15, "Player");
  Frames(30);
  ASSERT_TRUE(lamp->GetComponent<game::DestroyCityObjects>()->Broken());
  EXPECT_FALSE(lamp->GetComponent<engine::MeshRenderer>()->Enabled());
  // The whole model's collider goes with it: the striker carries on through the pieces.
  for (const engine::Collider* collider : lamp->GetComponents<engine::Collider>()) EXPECT_FALSE(collider->Enabled());
  for (const engine::GameObject* piece : pieces) EXPECT_TRUE(piece->ActiveInHierarchy());
  Seconds(2.4f);
  // Pieces of a 5 m post, all down on the ground.
  for (const engine::GameObject* piece : pieces)
    EXPECT_LT(piece->GetComponent<engine::Rigidbody>()->WorldCenterOfMass().y, 0.6f);
  // The reference turns false once the object is destroyed, which a raw pointer could not show.
  // The post was already broken before the two waits of 2.4 and 0.7 s, together 3.1 s, so its
  // three seconds are over by the check.
  const engine::Ref<engine::GameObject> handle(lamp);
  Seconds(0.7f);
  EXPECT_FALSE(handle);
}

// The pieces' colliders hold all that is drawn: broken pieces come to rest with nothing drawn
// sunk into the ground, and held off it by no more than the physics margin round a hull.
TEST_F(BreakablePropsTest, BrokenPiecesComeToRestWithNothingDrawnSunkIntoTheGround) {
  for (const char* name : {"Props/City/LampPost", "Props/City/Bench", "Props/City/Hydrant", "Props/City/Bin",
                           "Props/City/Fence"}) {
    SCOPED_TRACE(name);
    engine::GameObject* prop = Place(name, {0, 0, 0});
    ASSERT_NE(prop, nullptr);
    Frames(1);
    // Breaking it by a direct call leaves no striker to push the pieces about. The 2.5 s that
    // follow give them time to settle but end before the prop is removed.
    prop->GetComponent<game::DestroyCityObjects>()->DestroyWithBulletTank();
    Seconds(2.5f);
    // Starts above any real vertex and drops to the lowest one of all pieces, in world space so
    // that each piece's resting pose counts. One sunk vertex fails the first bound, and a prop
    // without pieces would keep 1e9 and fail the second.
    float lowest = 1e9f;
    for (const engine::GameObject* piece : Pieces(*prop)) {
      const engine::Mesh* mesh = piece->GetComponent<engine::MeshFilter>()->sharedMesh.Get();
      ASSERT_NE(mesh, nullptr);
      for (const Vec3& v : mesh->Vertices()) lowest = std::min(lowest, piece->transform().TransformPoint(v).y);
    }
    EXPECT_GT(lowest, -0.01f) << "m above the ground";
    EXPECT_LT(lowest, 0.05f) << "m above the ground";
    engine::Destroy(prop);
    Frames(1);
  }
}

TEST_F(BreakablePropsTest, BulletsAndShellsBreakAPropButFistsDoNot) {
  struct Case {
    game::DamageHit::Kind kind;
    bool breaks;
  } cases[] = {{game::DamageHit::Kind::Fist, false},
               {game::DamageHit::Kind::Bullet, true},
               {game::DamageHit::Kind::Rocket, true},
               {game::DamageHit::Kind::Shell, true}};
  for (const Case& c : cases) {
    engine::GameObject* bin = Place("Props/City/Bin", {0, 0, 0});
    ASSERT_NE(bin, nullptr);
    Frames(1);
    game::DamageHit hit;
    hit.kind = c.kind;
    // No frame runs between the hit and the check, so the prop has to break within this call; a
    // break put off to a later update would fail here.
    game::DeliverHit(*bin, hit);
    EXPECT_EQ(bin->GetComponent<game::DestroyCityObjects>()->Broken(), c.breaks) << static_cast<int>(c.kind);
    engine::Destroy(bin);
    Frames(1);
  }
}

TEST_F(BreakablePropsTest, AStreetSignStruckHardIsRemovedEightSecondsLater) {
  engine::GameObject* slow = Place("Props/City/StreetSign", {-5, 0, 3});
  engine::GameObject* fast = Place("Props/City/StreetSign", {5, 0, 3});
  ASSERT_NE(slow, nullptr);
  ASSERT_NE(fast, nullptr);
  Striker({-5, 1, 0}, 3, "Player");
  Striker({5, 1, 0}, 8, "Player");
  const engine::Ref<engine::GameObject> slowSign(slow), fastSign(fast);
  // The fast crate covers its 2.6 m in about 0.33 s, so removal is due near 8.3 s. The checks at
  // 7.5 s and 8.5 s fall on either side of it.
  Seconds(7.5f);
  EXPECT_TRUE(fastSign);
  EXPECT_TRUE(fast->GetComponent<game::DestroyCitySigns>()->Struck());
  Seconds(1);
  EXPECT_FALSE(fastSign);
  EXPECT_TRUE(slowSign);
}

TEST_F(BreakablePropsTest, ACarDrivenIntoABenchBreaksIt) {
  game::Dravik_CarControllerV3* car =
      game::Dravik::SpawnDravik(*CarTemplate("Player"), {0, 0.45f, 0}, engine::Quat(1, 0, 0, 0), true, true, true);
  engine::GameObject* bench = Place("Props/City/Bench", {0, 0, 40});
  ASSERT_NE(bench, nullptr);
  auto* prop = bench->GetComponent<game::DestroyCityObjects>();
  Frames(5);
  Key(engine::KeyCode::W, true);
  float t = 0;
  // Stops on the first frame that finds the bench broken, so the speed read next is close to that
  // of the impact. The 10 s limit ends the run if the car misses.
  for (; t < 10 && !prop->Broken(); t += kFrame) Frames(1);
  ASSERT_TRUE(prop->Broken());
  const float speed = car->speed;
  // 18 km/h is the same 5 m/s limit that the crates are tested against: 5 * 3.6 = 18.
  EXPECT_GT(speed, 18) << "km/h";
  // W is still held, and two seconds is less than the pieces' lifetime, so the car has to get past
  // z 42 while they still lie around the bench's place at z 40.
  Seconds(2);
  EXPECT_GT(car->transform().Position().z, 42) << "the car drives on through the pieces";
}

}  // namespace
