/*
 * Runs small physics scenes and checks which trigger and collision callbacks reach which objects,
 * how often and with what data. Apart from the layer test, which looks at where bodies end up, the
 * tests attach a ContactLog, step the runtime and count lines such as "TriggerEnter Ball". Those
 * lines carry the other object's name, so the names given to objects are part of what is checked.
 * A log hears nothing from before it was attached, so the order of attaching and stepping matters.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/ContactLog.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;
using ::testing::Contains;
using ::testing::Not;

using CallbackTest = EngineTest;

namespace {
// A static trigger box of 4 m around the origin.
BoxCollider* TriggerZone() {
  // The zone's faces lie 2 m from the origin on each axis, and the timings in the tests below rest
  // on that.
  GameObject* zone = StaticBox("Zone", {0, 0, 0}, Vec3(4.f));
  auto* box = zone->GetComponent<BoxCollider>();
  box->isTrigger = true;
  return box;
}

// A body that floats (no gravity) at `position`.
Rigidbody* Floating(const std::string& name, const Vec3& position) {
  // With a radius of 0.5 m, a ball on the x axis touches the zone while its centre is within 2.5 m
  // of the origin.
  Rigidbody* body = DynamicSphere(name, position, 0.5f);
  body->useGravity = false;
  return body;
}
}  // namespace

TEST_F(CallbackTest, BodyPassingThroughTriggerGetsEnterStayExitOnBothSides) {
  BoxCollider* zone = TriggerZone();
  auto* zoneLog = zone->gameObject().AddComponent<ContactLog>();
  Rigidbody* ball = Floating("Ball", {-6, 0, 0});
  auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
  ball->SetVelocity({10, 0, 0});
  // The ball is in the zone from x = -2.5 to x = 2.5, roughly from 0.35 s to 0.85 s, and ends near
  // x = 9, so the run covers the exit too.
  runtime().RunSeconds(1.5f);
  for (auto [log, other] : {std::pair{zoneLog, std::string("Ball")}, std::pair{ballLog, std::string("Zone")}}) {
    EXPECT_EQ(log->Count("TriggerEnter " + other), 1);
    EXPECT_EQ(log->Count("TriggerExit " + other), 1);
    EXPECT_GE(log->Count("TriggerStay " + other), 10);  // ~0.5 s inside at 50 steps/s
    // Enter must come before the first stay, and no stay may follow the exit.
    EXPECT_EQ(log->events.front(), "TriggerEnter " + other);
    EXPECT_EQ(log->events.back(), "TriggerExit " + other);
  }
  // Triggers never push.
  EXPECT_NEAR(ball->Velocity().x, 10.f, 1e-3f);
}

// How a collider comes to be, or stops being, inside a trigger, and what it hears.
struct TriggerCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they work
  // through the ball they are given.
  void (*act)(Rigidbody& ball);  // run once the ball rests inside the zone for a while
  // True starts the ball at the origin, false at x = 20, well clear of the zone.
  bool spawnInside;
  // Totals over the whole row as the zone hears them, including the enter from spawning inside.
  int enters, exits;
};

TEST_F(CallbackTest, TriggerMembershipChangesTable) {
  // An exit is expected when the ball moves out, but not when its collider or object is switched
  // off inside. Switching the collider off and on again between two steps therefore gives a second
  // enter with no exit: 2 and 0.
  const TriggerCase cases[] = {
      {"spawned inside", [](Rigidbody&) {}, true, 1, 0},
      {"collider disabled inside", [](Rigidbody& b) { b.GetComponent<SphereCollider>()->SetEnabled(false); }, true, 1, 0},
      {"collider re-enabled inside",
       [](Rigidbody& b) {
         b.GetComponent<SphereCollider>()->SetEnabled(false);
         b.GetComponent<SphereCollider>()->SetEnabled(true);
       },
       true, 2, 0},
      {"object deactivated inside", [](Rigidbody& b) { b.gameObject().SetActive(false); }, true, 1, 0},
      {"teleported out", [](Rigidbody& b) { b.transform().SetPosition({20, 0, 0}); }, true, 1, 1},
      {"teleported in", [](Rigidbody& b) { b.transform().SetPosition({0, 0, 0}); }, false, 1, 0},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider* zone = TriggerZone();
    auto* zoneLog = zone->gameObject().AddComponent<ContactLog>();
    Rigidbody* ball = Floating("Ball", c.spawnInside ? Vec3(0.f) : Vec3(20, 0, 0));
    // This first run lets a ball spawned inside be reported before the act; the second run, after
    // it, collects what the act causes.
    runtime().RunSeconds(0.2f);
    c.act(*ball);
    runtime().RunSeconds(0.2f);
    EXPECT_EQ(zoneLog->Count("TriggerEnter Ball"), c.enters);
    EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), c.exits);
    // The next row builds a zone and a ball with the same names in the same place, so a ball left
    // behind could add its own enter to that row's count.
    runtime().Destroy(&zone->gameObject());
    runtime().Destroy(&ball->gameObject());
    runtime().RunFrames(1);
  }
}

TEST_F(CallbackTest, ChildColliderReportsToItsObjectAndToTheBodyObject) {
  BoxCollider* zone = TriggerZone();
  Rigidbody* car = Floating("Car", {-8, 0, 0});
  // With the sphere off, the bumper's box is the car's one active collider; otherwise the sphere
  // would enter the zone as well and the car could hear two enters.
  car->GetComponent<SphereCollider>()->SetEnabled(false);
  GameObject* bumper = GameObject::Create("Bumper");
  bumper->transform().SetParent(&car->transform(), false);
  bumper->transform().SetLocalPosition({0, 0, 0});
  bumper->AddComponent<BoxCollider>()->size = Vec3(1.f);
  auto* carLog = car->gameObject().AddComponent<ContactLog>();
  auto* bumperLog = bumper->AddComponent<ContactLog>();
  auto* zoneLog = zone->gameObject().AddComponent<ContactLog>();
  car->SetVelocity({10, 0, 0});
  // The bumper's front face starts at x = -7.5 and meets the zone at -2 after about 0.55 s, so the
  // run ends with it still inside.
  runtime().RunSeconds(0.7f);
  EXPECT_EQ(bumperLog->Count("TriggerEnter Zone"), 1);
  EXPECT_EQ(carLog->Count("TriggerEnter Zone"), 1);
  // The zone is told about the collider that entered it.
  EXPECT_EQ(zoneLog->Count("TriggerEnter Bumper"), 1);
  // The bumper has no body of its own, so its collider belongs to the one on its parent.
  EXPECT_EQ(bumper->GetComponent<BoxCollider>()->attachedRigidbody(), car);
}

TEST_F(CallbackTest, ContactCarriesPointNormalImpulseAndImpactSpeed) {
  Ground();
  // The ball's underside starts 5 m above the ground. The fall takes about 1 s, which leaves the
  // other half of the run for stays.
  Rigidbody* ball = DynamicSphere("Ball", {0, 5.5f, 0}, 0.5f, 2.f);
  auto* log = ball->gameObject().AddComponent<ContactLog>();
  runtime().RunSeconds(2.f);
  EXPECT_EQ(log->Count("CollisionEnter Ground"), 1);
  EXPECT_GT(log->Count("CollisionStay Ground"), 10);
  // Until an enter is recorded firstEnter is just a default value, so the test stops here if none
  // came.
  ASSERT_TRUE(log->entered);
  const Collision& enter = log->firstEnter;
  const std::vector<ContactPoint>& points = enter.contacts;
  const float impact = math::Magnitude(enter.relativeVelocity);
  ASSERT_FALSE(points.empty());
  EXPECT_NEAR(points[0].point.y, 0.f, 0.1f);
  EXPECT_NEAR(points[0].normal.y, 1.f, 1e-3f);  // from the ground towards the ball
  // Falling 5 m: v = sqrt(2 g h) ≈ 9.9 m/s, measured as the step began.
  EXPECT_NEAR(impact, 9.9f, 0.5f);
  // The velocity is the ground's as seen from the ball: 0 - (-9.9) = +9.9, upwards although the
  // ball falls.
  EXPECT_GT(enter.relativeVelocity.y, 0.f);
  EXPECT_GT(enter.impulse.y, 0.f);
  // The ground has no body to name. The pointer is compared, not followed, since it is valid
  // during the callback only.
  EXPECT_EQ(enter.rigidbody, nullptr);
  // Lifting the ball away ends the contact with an exit.
  ball->transform().SetPosition({0, 10, 0});
  runtime().RunFrames(3);
  EXPECT_EQ(log->Count("CollisionExit Ground"), 1);
}

namespace {
// Hears the callbacks through the type it derives from.
class DerivedLog : public ContactLog {
  // The callback overrides stay in ContactLog, so this type hears events only if inherited
  // handlers are found too.
  ENGINE_COMPONENT(DerivedLog)
};
}  // namespace

TEST_F(CallbackTest, ListenerJoiningATouchingPairHearsItStayAndEnd) {
  Ground();
  // The ball starts 0.1 m above the ground and lands in about 0.15 s, long before the logs are
  // attached.
  Rigidbody* ball = DynamicSphere("Ball", {0, 0.6f, 0}, 0.5f);
  // Touching while nobody listens.
  runtime().RunSeconds(0.5f);
  auto* groundLog = GameObject::Find("Ground")->AddComponent<ContactLog>();
  auto* ballLog = ball->gameObject().AddComponent<DerivedLog>();
  runtime().RunSeconds(0.2f);
  // The pair type is written out because ballLog is a DerivedLog pointer, and both entries must
  // share the base pointer type.
  for (auto [log, other] : {std::pair<ContactLog*, std::string>{groundLog, "Ball"}, {ballLog, "Ground"}}) {
    EXPECT_EQ(log->Count("CollisionEnter " + other), 0) << other;
    EXPECT_GE(log->Count("CollisionStay " + other), 5) << other;
  }
  ball->transform().SetPosition({0, 10, 0});
  runtime().RunFrames(3);
  EXPECT_EQ(groundLog->Count("CollisionExit Ball"), 1);
  EXPECT_EQ(ballLog->Count("CollisionExit Ground"), 1);
}

TEST_F(CallbackTest, LayerMatrixStopsContactsAndTriggers) {
  Ground();
  PhysicsWorld::Current().IgnoreLayerCollision(0, 8);
  Rigidbody* ghost = DynamicBox("Ghost", {0, 2, 0});
  ghost->gameObject().SetLayer(8);
  Rigidbody* solid = DynamicBox("Solid", {3, 2, 0});
  runtime().RunSeconds(1.5f);
  // Falling freely for 1.5 s takes the ghost about 11 m down, far past this limit.
  EXPECT_LT(ghost->transform().Position().y, -2.f);  // fell through the ground
  EXPECT_NEAR(solid->transform().Position().y, 0.5f, 0.05f);
  // The pair was set as (0, 8) and is read as (8, 0): the order of the layers does not matter.
  EXPECT_TRUE(PhysicsWorld::Current().GetIgnoreLayerCollision(8, 0));
}

TEST_F(CallbackTest, ChildColliderContactReachesBothObjects) {
  Ground();
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition({0, 2, 0});
  // The body sits on the parent and the collider on the child, so one contact has to be told to
  // two objects.
  car->AddComponent<Rigidbody>();
  GameObject* bumper = GameObject::Create("Bumper");
  bumper->transform().SetParent(&car->transform(), false);
  bumper->AddComponent<BoxCollider>();
  auto* carLog = car->AddComponent<ContactLog>();
  auto* bumperLog = bumper->AddComponent<ContactLog>();
  auto* groundLog = GameObject::Find("Ground")->AddComponent<ContactLog>();
  runtime().RunSeconds(1.f);
  EXPECT_EQ(carLog->Count("CollisionEnter Ground"), 1);
  EXPECT_EQ(bumperLog->Count("CollisionEnter Ground"), 1);
  EXPECT_EQ(groundLog->Count("CollisionEnter Bumper"), 1);
  ASSERT_TRUE(groundLog->entered);
  // The ground's event is named after the bumper, whose collider touched, while its rigidbody and
  // transform are those of the car that carries it.
  EXPECT_EQ(groundLog->firstEnter.rigidbody, car->GetComponent<Rigidbody>());
  EXPECT_EQ(groundLog->firstEnter.transform, &car->transform());
  ASSERT_FALSE(groundLog->firstEnter.contacts.empty());
  EXPECT_NEAR(groundLog->firstEnter.contacts[0].normal.y, -1.f, 1e-3f);  // from the bumper down into the ground
}

TEST_F(CallbackTest, SleepingBodyInsideATriggerStaysInside) {
  Ground();
  // The zone reaches from y = -1 to y = 3, so the box lies inside it both while dropping and at
  // rest.
  GameObject* zone = StaticBox("Zone", {0, 1, 0}, Vec3(4.f));
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  auto* log = zone->AddComponent<ContactLog>();
  Rigidbody* box = DynamicBox("Box", {0, 0.6f, 0});
  runtime().RunSeconds(5.f);
  // The test means nothing unless the box is asleep before the stays are counted.
  ASSERT_TRUE(box->IsSleeping());
  const int stays = log->Count("TriggerStay Box");
  runtime().RunSeconds(1.f);
  EXPECT_EQ(log->Count("TriggerExit Box"), 0);
  // One second holds about 50 steps, so more than 40 new stays show that they keep coming for a
  // sleeping body.
  EXPECT_GT(log->Count("TriggerStay Box"), stays + 40);
}
