// The tank's shell from its generated template, flying in a scene: it explodes on contact
// or after 5 s, and its blast wrecks a parked traffic car, breaks a lamp post into its
// pieces and knocks a fragment wall apart, reaching only bodies within 5 m.
#include "character/combat/DamageReceiver.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficFactory.h"
#include "engine/render/RenderAssets.h"
#include "game/ComponentTypes.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicles/tankgun/Tormund_Fragments.h"
#include "vehicles/tankgun/Tormund_Projectile.h"
#include "world/people/Npc_Car_Function.h"
#include "world/props/DestroyCityObjects.h"

namespace {

using engine::Vec3;

// Counts the hits it takes.
class Recorder final : public engine::Component, public game::DamageReceiver {
  ENGINE_COMPONENT(Recorder)

 public:
  std::vector<game::DamageHit::Kind> hits;
  void ReceiveHit(const game::DamageHit& hit) override { hits.push_back(hit.kind); }
};

// Sets the shell off twice in one frame, as two contacts in one physics step would.
class TwiceInOneFrame final : public engine::Component {
  ENGINE_COMPONENT(TwiceInOneFrame)

 public:
  engine::Ref<game::Tormund_Projectile> shell;

 protected:
  void Update() override {
    if (game::Tormund_Projectile* s = shell.Get()) {
      s->Explode();
      s->Explode();
    }
    shell = nullptr;
  }
};

class TankShellTest : public VehicleTest {
 protected:
  void SetUp() override {
    game::RegisterComponentTypes();
    // The templates name their meshes, materials and sounds.
    engine::RenderAssets::Register();
    engine::AudioAssets::Register();
    FlatMap();
  }

  static engine::GameObject* Place(const std::string& name, const Vec3& at) {
    engine::GameObject* prototype = engine::Templates::Load(name);
    EXPECT_NE(prototype, nullptr) << name;
    return prototype ? engine::Instantiate(*prototype, at, engine::Quat(1, 0, 0, 0)) : nullptr;
  }

  // A shell fired from `from` towards `to` at `speed`.
  static game::Tormund_Projectile* Fire(const Vec3& from, const Vec3& to, float speed) {
    engine::GameObject* shell = Place("Tank/Shell", from);
    if (shell == nullptr) return nullptr;
    shell->transform().SetRotation(engine::math::LookRotation(to - from));
    auto* body = shell->GetComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->AddForce(engine::math::Normalized(to - from) * speed, engine::ForceMode::VelocityChange);
    return shell->GetComponent<game::Tormund_Projectile>();
  }

  static int Blasts() {
    int n = 0;
    for (engine::Scene* scene : engine::Runtime::Current().LiveScenes())
      for (const auto& o : scene->Objects()) n += !o->IsDestroyed() && o->Name() == "ShellExplosion(Clone)" ? 1 : 0;
    return n;
  }
};

TEST_F(TankShellTest, AShellWrecksAParkedTrafficCarThroughItsReceiver) {
  // Dressed as the traffic dresses it: its body and collider on the object with the receiver.
  engine::GameObject* look = Place("Traffic/Car0", {0, 0, 30});
  ASSERT_NE(look, nullptr);
  engine::GameObject* car = engine::TrafficFactory::CreateCar({0, 0, 30}, engine::Quat(1, 0, 0, 0), *look);
  Seconds(0.5f);
  auto* wreck = car->GetComponent<game::Npc_Car_Function>();
  ASSERT_NE(wreck, nullptr);
  Fire({0, 1, 0}, {0, 1, 30}, 250);
  Seconds(0.5f);
  EXPECT_TRUE(wreck->IsDestroyed());
  EXPECT_EQ(Blasts(), 1);
}

TEST_F(TankShellTest, AShellBreaksALampPostIntoItsPieces) {
  engine::GameObject* lamp = Place("Props/City/LampPost", {0, 0, 25});
  ASSERT_NE(lamp, nullptr);
  Frames(2);
  Fire({0, 1.5f, 0}, {0, 1.5f, 25}, 250);
  Seconds(0.3f);
  EXPECT_TRUE(lamp->GetComponent<game::DestroyCityObjects>()->Broken());
  int active = 0;
  for (engine::Transform* piece : lamp->transform().Children()) active += piece->gameObject().ActiveInHierarchy() ? 1 : 0;
  EXPECT_EQ(active, static_cast<int>(lamp->transform().Children().size()));
  EXPECT_GE(active, 3);
}

TEST_F(TankShellTest, AShellAtAWallExplodesAndKnocksItsFragmentsLoose) {
  engine::GameObject* wall = Place("Tank/FragmentWall", {0, 0, 20});
  ASSERT_NE(wall, nullptr);
  Frames(2);
  std::vector<engine::Rigidbody*> bricks;
  for (auto* fragment : wall->GetComponentsInChildren<game::Tormund_Fragments>()) {
    bricks.push_back(fragment->GetComponent<engine::Rigidbody>());
    EXPECT_TRUE(bricks.back()->isKinematic);
  }
  ASSERT_FALSE(bricks.empty());
  std::vector<Vec3> before;
  for (const engine::Rigidbody* b : bricks) before.push_back(b->Position());
  Fire({0, 1, 0}, {0, 1, 20}, 250);
  Seconds(0.2f);
  EXPECT_EQ(Blasts(), 1);
  Seconds(1.5f);
  int loose = 0, moved = 0;
  for (size_t i = 0; i < bricks.size(); ++i) {
    loose += bricks[i]->isKinematic ? 0 : 1;
    moved += engine::math::Distance(bricks[i]->Position(), before[i]) > 0.3f ? 1 : 0;
  }
  EXPECT_EQ(loose, static_cast<int>(bricks.size())) << "every brick is within the blast";
  EXPECT_GT(moved, static_cast<int>(bricks.size()) / 2);
}

TEST_F(TankShellTest, ACrateBehindAWallKnocksBricksLooseOnlyWhileTheWallIsAwake) {
  // The bricks look back along −z, where the crate stands in the way of the lower middle ones.
  const auto loose = [](engine::GameObject& wall) {
    int n = 0;
    for (auto* fragment : wall.GetComponentsInChildren<game::Tormund_Fragments>()) n += fragment->released ? 1 : 0;
    return n;
  };
  const auto crate = [](const Vec3& at) {
    auto* object = engine::GameObject::Create("Crate");
    object->transform().SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    object->AddComponent<engine::Rigidbody>()->mass = 50;
  };
  engine::GameObject* fresh = Place("Tank/FragmentWall", {-10, 0, 20});
  engine::GameObject* settled = Place("Tank/FragmentWall", {10, 0, 20});
  ASSERT_TRUE(fresh && settled);
  crate({-10, 0.55f, 18});
  Seconds(0.5f);
  EXPECT_GT(loose(*fresh), 0) << "a wall just placed is awake";
  Seconds(2.5f);
  crate({10, 0.55f, 18});
  Seconds(0.5f);
  EXPECT_EQ(loose(*settled), 0) << "a wall nothing has moved sleeps";
  for (auto* body : settled->GetComponentsInChildren<engine::Rigidbody>()) body->WakeUp();
  Frames(3);
  EXPECT_GT(loose(*settled), 0) << "woken, it looks behind it again";
}

TEST_F(TankShellTest, AShellThatHitsNothingExplodesAfterFiveSeconds) {
  game::Tormund_Projectile* shell = Fire({0, 50, 0}, {0, 50, 1}, 0);
  ASSERT_NE(shell, nullptr);
  const engine::Ref<game::Tormund_Projectile> handle(shell);
  Seconds(4.9f);
  EXPECT_TRUE(handle);
  EXPECT_EQ(Blasts(), 0);
  Seconds(0.2f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(Blasts(), 1);
}

// The blast reaches a body whose collider comes within 5 m of the shell, once however many
// colliders it has; a collider below a body (a pedestrian's limb) is passed over.
TEST_F(TankShellTest, TheBlastReachesBodiesWithinFiveMetresOnce) {
  struct Target {
    float surface;  // m from the shell to the collider's near face
    bool ownBody;   // the collider's object carries the body
    int hits;
  } targets[] = {{4.9f, true, 1}, {5.1f, true, 0}, {2, false, 0}};
  std::vector<Recorder*> recorders;
  float angle = 0;
  for (const Target& t : targets) {
    const Vec3 dir{std::sin(angle), 0, std::cos(angle)};
    angle += 2.f;
    auto* object = engine::GameObject::Create("Target");
    object->transform().SetPosition(Vec3{0, 20, 0} + dir * (t.surface + 0.5f));
    object->transform().SetRotation(engine::math::LookRotation(dir));
    object->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    object->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 1};
    recorders.push_back(object->AddComponent<Recorder>());
    engine::GameObject* holder = object;
    if (!t.ownBody) {
      holder = engine::GameObject::Create("Body");
      holder->transform().SetPosition(object->transform().Position() + Vec3{0, 3, 0});
      object->transform().SetParent(&holder->transform(), true);
    }
    holder->AddComponent<engine::Rigidbody>()->isKinematic = true;
  }
  game::Tormund_Projectile* shell = Fire({0, 20, 0}, {0, 20, 1}, 0);
  ASSERT_NE(shell, nullptr);
  Frames(2);
  engine::GameObject::Create("Trigger")->AddComponent<TwiceInOneFrame>()->shell = shell;
  Frames(3);
  for (size_t i = 0; i < recorders.size(); ++i) {
    EXPECT_EQ(static_cast<int>(recorders[i]->hits.size()), targets[i].hits) << "target " << i;
    for (const auto kind : recorders[i]->hits) EXPECT_EQ(kind, game::DamageHit::Kind::Shell);
  }
  EXPECT_EQ(Blasts(), 1);
}

}  // namespace
