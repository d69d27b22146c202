/*
 * Checks the transform hierarchy in a live runtime: how poses convert between world and local
 * space under a parent, how children are found and ordered, and how angles read back. The longest
 * test follows a change down a chain of parents to the pose, version number and listener of the
 * last link. Poses are compared within a tolerance, versions and notice counts exactly.
 */
#include <gmock/gmock.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(EngineTest, ParentingKeepsOrMovesTheWorldPose) {
  auto* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(math::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  auto* kept = GameObject::Create("Kept");
  kept->transform().SetPosition({0, 1, 0});
  // Keeping the world pose means that the local values must change: under a parent scaled by 2 the
  // local scale has to become 0.5 for the world scale to stay 1.
  kept->transform().SetParent(&parent->transform(), true);
  ExpectNear(kept->transform().Position(), {0, 1, 0});
  ExpectNear(kept->transform().LossyScale(), {1, 1, 1});

  auto* moved = GameObject::Create("Moved");
  moved->transform().SetLocalPosition({0, 0, 1});
  // With false the local values are kept instead, so the object jumps: its (0, 0, 1) is now read
  // in the parent's space.
  moved->transform().SetParent(&parent->transform(), false);
  // Parent's forward is world +X after a 90 degree yaw; scale 2 doubles the offset.
  ExpectNear(moved->transform().Position(), {12, 0, 0});
  ExpectNear(moved->transform().Forward(), {1, 0, 0});
  // The way back divides the scale out, so 2 units along world X are 1 along the parent's own Z.
  ExpectNear(parent->transform().InverseTransformPoint(moved->transform().Position()), {0, 0, 1});
}

TEST_F(EngineTest, ParentingCycleIsRefusedAndLogged) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  b->transform().SetParent(&a->transform());
  // B already hangs from A, so this would close a loop. A refused call returns false and leaves
  // the old parent, here none, in place.
  EXPECT_FALSE(a->transform().SetParent(&b->transform()));
  EXPECT_FALSE(a->transform().SetParent(&a->transform()));
  EXPECT_EQ(a->transform().Parent(), nullptr);
  EXPECT_TRUE(Logged("it would make a cycle"));
}

TEST_F(EngineTest, FindChildByPathAndSiblingOrder) {
  auto* root = GameObject::Create("Car");
  auto* sources = runtime().ActiveScene().CreateObject("All Audio Sources", root);
  runtime().ActiveScene().CreateObject("Skid Sound AudioSource", sources);
  auto* second = runtime().ActiveScene().CreateObject("Indicator Sound AudioSource", sources);
  // A path given to a transform starts with its children, while the path for GameObject::Find
  // below starts with the root's own name.
  ASSERT_NE(root->transform().Find("All Audio Sources/Indicator Sound AudioSource"), nullptr);
  EXPECT_EQ(root->transform().Find("All Audio Sources/Missing"), nullptr);
  EXPECT_EQ(GameObject::Find("Car/All Audio Sources/Skid Sound AudioSource")->Name(), "Skid Sound AudioSource");
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(sources->transform().GetChild(0)->gameObject().Name(), "Indicator Sound AudioSource");
}

TEST_F(EngineTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  // Angles outside the range come back as their equals within it: -90 as 270, 370 as 10 and -10 as
  // 350.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},  {{30, 45, 60}, {30, 45, 60}},
      {{-10, 370, 5}, {350, 10, 5}}, {{0, 180, 0}, {0, 180, 0}},  {{80, 200, 300}, {80, 200, 300}},
  };
  auto* go = GameObject::Create("E");
  for (const Case& c : cases) {
    go->transform().SetEulerAngles(c.in);
    ExpectNear(go->transform().EulerAngles(), c.out, 1e-2f);
  }
  // Z, then X, then Y: rolling first keeps the yaw's heading.
  go->transform().SetEulerAngles({0, 90, 45});
  ExpectNear(go->transform().Forward(), {1, 0, 0});
}

TEST_F(EngineTest, RotateTranslateAndLookAt) {
  auto* go = GameObject::Create("T");
  go->transform().Rotate({0, 90, 0});
  // Translate works along the object's own axes by default, so after the 90 degree yaw 2 units of
  // Z land on world X.
  go->transform().Translate({0, 0, 2});
  ExpectNear(go->transform().Position(), {2, 0, 0});
  go->transform().Translate({0, 0, 1}, engine::Space::World);
  ExpectNear(go->transform().Position(), {2, 0, 1});
  go->transform().LookAt(Vec3(2, 0, 11));
  ExpectNear(go->transform().Forward(), {0, 0, 1});
  const uint64_t before = go->transform().Version();
  go->transform().SetPosition({0, 0, 0});
  EXPECT_GT(go->transform().Version(), before);
}

// Counts the notices from one transform, which it starts listening to in its constructor.
class Watcher final : public engine::TransformListener {
 public:
  explicit Watcher(engine::Transform& t) { Listen(t); }
  void OnTransformChanged() override { ++told; }
  int told = 0;
};

// A chain of four, the last one listened to: moves of any link, twice, with a look at any
// link's pose or version between them or none, each reach the last one's pose, version and
// listener; a look at the last one itself has the second move told again.
TEST_F(EngineTest, EveryMoveUpTheChainReachesWhatLooksBelow) {
  std::vector<engine::Transform*> chain;
  for (const char* name : {"Root", "A", "B", "Leaf"}) {
    auto* go = runtime().ActiveScene().CreateObject(name, chain.empty() ? nullptr : &chain.back()->gameObject());
    go->transform().SetLocalPosition({0, chain.empty() ? 0.f : 1.f, 0});
    chain.push_back(&go->transform());
  }
  engine::Transform& leaf = *chain.back();
  Watcher watcher(leaf);
  // Adding up local positions gives the world position only while no link is rotated or scaled, as
  // is the case here. A test step that turns a link would need another formula.
  const auto expected = [&] {
    Vec3 sum(0.f);
    for (const engine::Transform* t : chain) sum += t->LocalPosition();
    return sum;
  };
  float x = 0;
  for (int moved = 0; moved < 4; ++moved) {
    // -1 means no look between the two moves; 0 to 3 pick the link that is looked at.
    for (int between = -1; between < 4; ++between) {
      for (bool pose : {true, false}) {
        SCOPED_TRACE(testing::Message() << "moved " << moved << ", look between " << between << (pose ? " pose" : " version"));
        const uint64_t first = leaf.Version();
        ExpectNear(leaf.Position(), expected());
        // Reset after the reads above, which leave the leaf freshly looked at, so the count covers
        // just the two moves below.
        watcher.told = 0;
        engine::Transform& link = *chain[static_cast<size_t>(moved)];
        // x grows with each move, by 1 on X and then 2 on Z in the first round, so a stale pose is
        // off by at least 1, far beyond the tolerance.
        link.SetLocalPosition(link.LocalPosition() + Vec3(++x, 0, 0));
        uint64_t seen = 0;
        if (between >= 0 && pose) (void)chain[static_cast<size_t>(between)]->Position();
        if (between >= 0 && !pose) seen = chain[static_cast<size_t>(between)]->Version();
        link.SetLocalPosition(link.LocalPosition() + Vec3(0, 0, ++x));
        EXPECT_NE(leaf.Version(), first);
        // seen holds the leaf's own version only when link 3 was the one looked at; versions of
        // different links are not compared.
        if (between == 3 && !pose) {
          EXPECT_NE(leaf.Version(), seen);
        }
        EXPECT_EQ(watcher.told, between == 3 ? 2 : 1);
        ExpectNear(leaf.Position(), expected());
      }
    }
  }
  // A new parent is a move too.
  const uint64_t version = leaf.Version();
  watcher.told = 0;
  // The leaf now skips B and hangs from A with its local position kept, so the sum below leaves
  // chain[2] out.
  leaf.SetParent(chain[1], false);
  EXPECT_NE(leaf.Version(), version);
  EXPECT_EQ(watcher.told, 1);
  ExpectNear(leaf.Position(), chain[0]->LocalPosition() + chain[1]->LocalPosition() + leaf.LocalPosition());
}

TEST_F(EngineTest, HandlesReadNoneAfterDestroy) {
  auto* go = GameObject::Create("Gone");
  auto* child = runtime().ActiveScene().CreateObject("Child", go);
  // The child is not destroyed by name; its handle must go empty along with its parent's. The raw
  // pointers may dangle after Destroy, so the test asks the handles and does not follow the
  // pointers.
  engine::Ref<GameObject> parentRef(go), childRef(child);
  runtime().Destroy(go);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

}  // namespace
