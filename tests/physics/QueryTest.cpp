#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

namespace {

// Along +x from the origin: a trigger at x = 5, a wall on layer 9 at x = 10, a body at x = 15,
// a wall at x = 20 (each 1 m thick).
class QueryTest : public EngineTest {
 protected:
  QueryTest() {
    trigger = StaticBox("Trigger", {5, 0, 0}, Vec3(1.f));
    trigger->GetComponent<BoxCollider>()->isTrigger = true;
    layered = StaticBox("Layered", {10, 0, 0}, Vec3(1.f));
    layered->SetLayer(9);
    body = DynamicBox("Body", {15, 0, 0});
    body->useGravity = false;
    far = StaticBox("Far", {20, 0, 0}, Vec3(1.f));
  }
  GameObject* trigger;
  GameObject* layered;
  Rigidbody* body;
  GameObject* far;
};

std::string Name(const RaycastHit& hit) { return hit.collider ? hit.collider->gameObject().Name() : "none"; }

}  // namespace

TEST_F(QueryTest, RaycastHonoursMaskTriggersAndDistance) {
  struct Case {
    const char* name;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    float distance;
    const char* expected;
    float at;
  };
  const uint32_t noLayer9 = ~(1u << 9);
  const Case cases[] = {
      {"triggers hit by default", Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, 100, "Trigger", 4.5f},
      {"triggers ignored", Physics::kAllLayers, QueryTriggerInteraction::Ignore, 100, "Layered", 9.5f},
      {"layer masked out", noLayer9, QueryTriggerInteraction::Ignore, 100, "Body", 14.5f},
      {"too short", Physics::kAllLayers, QueryTriggerInteraction::Collide, 4.f, "none", 0},
      {"only layer 9", 1u << 9, QueryTriggerInteraction::Collide, 100, "Layered", 9.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.distance, c.mask, c.triggers);
    EXPECT_EQ(Name(hit), c.expected);
    EXPECT_EQ(found, std::string(c.expected) != "none");
    if (found) {
      EXPECT_NEAR(hit.distance, c.at, 1e-3f);
      EXPECT_NEAR(hit.point.x, c.at, 1e-3f);
      EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);
    }
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, noLayer9, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(hit.transform, &body->transform());
}

TEST_F(QueryTest, GlobalTriggerSettingAppliesToUseGlobal) {
  Physics::SetQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::kAllLayers));
  EXPECT_EQ(Name(hit), "Layered");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(Name(hit), "Trigger");
}

TEST_F(QueryTest, RaycastAllIsSortedOncePerCollider) {
  const auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, Physics::kAllLayers);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(Name(hits[0]), "Trigger");
  EXPECT_EQ(Name(hits[1]), "Layered");
  EXPECT_EQ(Name(hits[2]), "Body");
  EXPECT_EQ(Name(hits[3]), "Far");
  const auto fromBack = Physics::RaycastAll({30, 0, 0}, {-1, 0, 0}, 100, Physics::kAllLayers);
  ASSERT_EQ(fromBack.size(), 4u);
  EXPECT_EQ(Name(fromBack[0]), "Far");
}

TEST_F(QueryTest, RaycastOutsideSkipsWholeHierarchiesAndTriggers) {
  // A child collider sticking out of the layered wall counts as the wall's own part.
  GameObject* part = StaticBox("Part", {7, 0, 0}, Vec3(1.f));
  part->transform().SetParent(&layered->transform(), true);
  const auto first = [](std::initializer_list<const Transform*> skip) {
    RaycastHit hit;
    return Physics::RaycastOutside({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::kAllLayers, skip) ? Name(hit) : "none";
  };
  EXPECT_EQ(first({}), "Part") << "the trigger is not a hit";
  EXPECT_EQ(first({&layered->transform()}), "Body") << "the wall with its part";
  EXPECT_EQ(first({&layered->transform(), nullptr, &body->transform()}), "Far") << "and the body, a missing one aside";
  RaycastHit hit;
  EXPECT_FALSE(Physics::RaycastOutside({0, 0, 0}, {1, 0, 0}, hit, 100, 1u << 9, {&layered->transform()}));
  EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotHitIt) {
  // Starts inside the layer-9 wall: the next thing along is the body.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {1, 0, 0}, hit, 100, Physics::kAllLayers));
  EXPECT_EQ(Name(hit), "Body");
  // Inside a closed concave mesh (a cube of triangles) the ray leaves without a hit.
  GameObject* room = GameObject::Create("Room");
  room->transform().SetPosition({0, 50, 0});
  auto* mesh = room->AddComponent<MeshCollider>();
  std::vector<Vec3> v = {{-2, -2, -2}, {2, -2, -2}, {2, 2, -2}, {-2, 2, -2}, {-2, -2, 2}, {2, -2, 2}, {2, 2, 2}, {-2, 2, 2}};
  // Outward-facing triangles.
  mesh->SetMesh(v, {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
  EXPECT_FALSE(Physics::Raycast({0, 50, 0}, {0, 1, 0}, hit, 10, Physics::kAllLayers));
  ASSERT_TRUE(Physics::Raycast({0, 60, 0}, {0, -1, 0}, hit, 20, Physics::kAllLayers));
  EXPECT_EQ(Name(hit), "Room");
  EXPECT_NEAR(hit.point.y, 52.f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
}

TEST_F(QueryTest, LinecastAndSphereCasts) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {4, 0, 0}, hit, Physics::kAllLayers));
  ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {30, 0, 0}, hit, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(Name(hit), "Layered");
  // A sphere passing 0.9 m beside the line still touches the 1 m walls.
  ASSERT_TRUE(Physics::SphereCast({0, 0.9f, 0}, 0.5f, {1, 0, 0}, hit, 100, Physics::kAllLayers,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(Name(hit), "Layered");
  EXPECT_GT(hit.distance, 8.5f);
  EXPECT_LT(hit.distance, 9.5f);
  EXPECT_FALSE(Physics::Raycast({0, 0.9f, 0}, {1, 0, 0}, hit, 100, Physics::kAllLayers));
  const auto all = Physics::SphereCastAll({0, 0.9f, 0}, 0.5f, {1, 0, 0}, 100, Physics::kAllLayers);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(Name(all.back()), "Far");
  // A sphere that starts overlapping the body does not report it.
  const auto fromInside = Physics::SphereCastAll({15, 0, 0}, 0.5f, {1, 0, 0}, 100, Physics::kAllLayers);
  ASSERT_EQ(fromInside.size(), 1u);
  EXPECT_EQ(Name(fromInside[0]), "Far");
}

TEST_F(QueryTest, OverlapsAndCheckSphere) {
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().Name());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(Physics::OverlapSphere({7.5f, 0, 0}, 3.f)), (std::vector<std::string>{"Layered", "Trigger"}));
  EXPECT_EQ(names(Physics::OverlapSphere({7.5f, 0, 0}, 3.f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Layered"}));
  EXPECT_EQ(names(Physics::OverlapSphere({7.5f, 0, 0}, 3.f, ~(1u << 9))), (std::vector<std::string>{"Trigger"}));
  EXPECT_TRUE(Physics::OverlapSphere({7.5f, 0, 0}, 1.f).empty());
  // A box rotated 45° about y reaches 0.707·4 = 2.8 m along x.
  EXPECT_EQ(names(Physics::OverlapBox({12.5f, 0, 0}, {2, 0.5f, 2}, math::Euler(0, 45, 0))),
            (std::vector<std::string>{"Body", "Layered"}));
  EXPECT_EQ(names(Physics::OverlapBox({12.5f, 0, 0}, {1.5f, 0.5f, 0.5f})), std::vector<std::string>{});
  EXPECT_TRUE(Physics::CheckSphere({15.f, 0.f, 0.f}, 0.1f));
  EXPECT_FALSE(Physics::CheckSphere({15.f, 3.f, 0.f}, 1.f));
}

TEST_F(QueryTest, MovedCollidersAreSeenByTheNextQuery) {
  far->transform().SetPosition({20, 10, 0});
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({20, 20, 0}, {0, -1, 0}, hit, 100));
  EXPECT_NEAR(hit.point.y, 10.5f, 1e-3f);
}

// Queries within a frame already synced bring only what joined since up to date.
TEST_F(QueryTest, BodiesSpawnedBetweenQueriesOfAFrameAreHitAtOnce) {
  const auto down = [](float x, RaycastHit& hit) { return Physics::Raycast({x, 20, 0}, {0, -1, 0}, hit, 100); };
  RaycastHit hit;
  ASSERT_TRUE(down(15, hit));
  std::vector<Rigidbody*> spawned;
  for (int i = 0; i < 3; ++i) {
    const float x = 40.f + 5.f * static_cast<float>(i);
    spawned.push_back(DynamicBox("Spawned", {x, 0, 0}, {1, 2, 1}));
    spawned.back()->useGravity = false;
    ASSERT_TRUE(down(x, hit)) << i;
    EXPECT_EQ(hit.rigidbody, spawned.back()) << i;
    EXPECT_NEAR(hit.point.y, 1.f, 1e-3f) << i;
  }
  // Switched off, a body and its collider leave together; switched on, they are hit again.
  body->gameObject().SetActive(false);
  EXPECT_FALSE(down(15, hit));
  body->gameObject().SetActive(true);
  ASSERT_TRUE(down(15, hit));
  EXPECT_EQ(hit.rigidbody, body);
  // Destroyed, the last one is gone after the frame; the others stay where they were put.
  Destroy(&spawned.back()->gameObject());
  runtime().RunFrames(1);
  EXPECT_FALSE(down(50, hit));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(down(40.f + 5.f * static_cast<float>(i), hit)) << i;
    EXPECT_EQ(hit.rigidbody, spawned[static_cast<size_t>(i)]) << i;
    EXPECT_NEAR(hit.point.y, 1.f, 1e-3f) << i;
  }
}

// Static colliders are looked at only when something about them changed: a move of their
// own or of an ancestor, a new parent with a body, or an explicit SyncTransforms.
TEST_F(QueryTest, StaticCollidersFollowTheirMovesAfterTheFirstSync) {
  const auto hitY = [](float x) {
    RaycastHit hit;
    return Physics::Raycast({x, 20, 0}, {0, -1, 0}, hit, 100) ? hit.point.y : -1.f;
  };
  ASSERT_NEAR(hitY(20), 0.5f, 1e-3f);
  runtime().RunFrames(2);

  GameObject* block = GameObject::Create("Block");
  far->transform().SetParent(&block->transform());
  block->transform().SetPosition({0, 4, 0});
  runtime().RunFrames(1);
  EXPECT_NEAR(hitY(20), 4.5f, 1e-3f);  // moved with its parent

  // Under a body it becomes part of the body and falls with it.
  Rigidbody* carrier = DynamicBox("Carrier", {30, 0, 0});
  carrier->useGravity = false;
  far->transform().SetParent(&carrier->transform());
  runtime().RunFrames(1);
  EXPECT_EQ(far->GetComponent<BoxCollider>()->attachedRigidbody(), carrier);
  carrier->transform().SetPosition({30, -6, 0});
  runtime().RunFrames(1);
  EXPECT_NEAR(hitY(20), -1.5f, 1e-2f);

  // A setting changed while the collider stands still applies at SyncTransforms.
  auto* wall = layered->GetComponent<BoxCollider>();
  wall->size = {1, 8, 1};
  PhysicsWorld::Current().SyncTransforms();
  EXPECT_NEAR(wall->BoundsMax().y, 4.f, 1e-3f);
}

TEST_F(QueryTest, BadInputIsRefusedWithALogLine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {1, 0, 0}, hit));
  EXPECT_TRUE(Logged("Raycast"));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, nan).empty());
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, -1).empty());
  // Infinite distance is fine.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, std::numeric_limits<float>::infinity()));
}

TEST_F(QueryTest, CastsOntoALargeGroundSlabArePrecise) {
  StaticBox("Slab", {0, -100.5f, 0}, {3000, 1, 3000});
  for (float x : {0.f, 3.3f, 777.7f, -1234.5f}) {
    SCOPED_TRACE(x);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({x, -99.f, 17.f}, {0, -1, 0}, hit, 5.f));
    EXPECT_NEAR(hit.distance, 1.f, 1e-4f);
    ASSERT_TRUE(Physics::SphereCast({x, -99.f, 17.f}, 0.3f, {0, -1, 0}, hit, 5.f));
    EXPECT_NEAR(hit.distance, 0.7f, 5e-3f);
    EXPECT_NEAR(hit.point.y, -100.f, 5e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
  }
}
