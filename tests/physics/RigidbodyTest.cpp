/*
 * Drives rigid bodies through the engine's runtime frame by frame and checks the poses,
 * velocities, sleep states and log lines that come out. A test builds its scene, often runs a
 * frame or two, then pushes, moves or reconfigures a body and runs on before reading the result.
 * Frames of 0.02 s are used as one physics step each, so expected values can be worked out by hand
 * from force, mass and step. FreeBox supplies a body that neither gravity nor a neighbour
 * disturbs; the other scenes mostly stand on Ground.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

using RigidbodyTest = EngineTest;

namespace {
// A weightless 2 kg unit box far from everything.
Rigidbody* FreeBox() {
  // The spot is the same at every call, so a test that needs two free boxes at once must move one
  // away before running a frame, or they would overlap.
  Rigidbody* body = DynamicBox("Free", {0, 100, 0}, Vec3(1.f), 2.f);
  body->useGravity = false;
  body->angularDrag = 0;
  return body;
}
}  // namespace

TEST_F(RigidbodyTest, BoxFallsAndRestsOnGround) {
  Ground();
  Rigidbody* box = DynamicBox("Box", {0, 3, 0});
  // At ordinary gravity the 2.5 m drop takes about 0.7 s; the rest of the time is for settling.
  // The centre then rests half an edge, 0.5 m, above the ground.
  runtime().RunSeconds(3.f);
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.03f);
  EXPECT_LT(math::Magnitude(box->Velocity()), 0.05f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expected;  // m/s after one step of AddForce(10 N along x) on 2 kg, dt = 0.02 s
  };
  // In numbers: 0.1, 0.2, 5 and 10 m/s. The first two modes scale with the step length, and just
  // Force and Impulse divide by the mass of 2 kg.
  const Case cases[] = {{ForceMode::Force, 10 / 2.f * 0.02f},
                        {ForceMode::Acceleration, 10 * 0.02f},
                        {ForceMode::Impulse, 10 / 2.f},
                        {ForceMode::VelocityChange, 10.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody* body = FreeBox();
    runtime().RunFrames(1);
    body->AddForce({10, 0, 0}, c.mode);
    // Step and frame have the same length, so the one frame below is meant to hold one step; a
    // second step would make the expected values wrong.
    Time::State().fixedDeltaTime = 0.02f;
    runtime().RunFrames(1, 0.02f);
    EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f);
    // The next case puts its box in the same place, so this one has to be gone first; the frame
    // after the call lets the destruction take effect.
    runtime().Destroy(&body->gameObject());
    runtime().RunFrames(1);
  }
}

TEST_F(RigidbodyTest, RelativeForceTorqueAndForceAtPosition) {
  Rigidbody* body = FreeBox();
  body->transform().SetRotation(math::Euler(0, 90, 0));  // own forward is world +x
  runtime().RunFrames(1);
  body->AddRelativeForce({0, 0, 4}, ForceMode::VelocityChange);
  body->AddRelativeTorque({0, 2, 0}, ForceMode::VelocityChange);
  // No frame runs between the calls and these reads: a velocity change must show at once, not at
  // the next step. The torque stays about world y because the body was turned about that axis.
  EXPECT_NEAR(body->Velocity().x, 4.f, 1e-4f);
  EXPECT_NEAR(body->AngularVelocity().y, 2.f, 1e-4f);
  // Off-centre impulse: linear part J/m, and a spin about the axis r × J.
  Rigidbody* other = FreeBox();
  other->transform().SetPosition({10, 100, 0});
  runtime().RunFrames(1);
  // With r = (0.5, 0, 0) and J = (0, 0, 2), r × J is (0, -1, 0), hence the negative spin. A
  // uniform 2 kg unit cube has an inertia of 1/3, which makes about -3 rad/s; the check asks just
  // for the sign and a clear size. The linear part is 2 / 2 = 1 m/s.
  other->AddForceAtPosition({0, 0, 2}, other->WorldCenterOfMass() + Vec3(0.5f, 0, 0), ForceMode::Impulse);
  EXPECT_NEAR(other->Velocity().z, 1.f, 1e-4f);
  EXPECT_LT(other->AngularVelocity().y, -0.1f);
  // Point velocity: v + ω × r.
  const Vec3 r(0.5f, 0, 0);
  // With a spin of about -3 rad/s, ω × r adds about 1.5 m/s along z to the 1 m/s of the centre.
  // Leaving out the spin, or flipping its sign, would miss the tolerance by far.
  const Vec3 expected = other->Velocity() + math::Cross(other->AngularVelocity(), r);
  const Vec3 got = other->GetPointVelocity(other->WorldCenterOfMass() + r);
  EXPECT_LT(math::Distance(got, expected), 1e-4f);
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffWithDistance) {
  // force · (1 − d/r) along the line from the (lowered) centre, as an impulse on 2 kg.
  struct Case {
    Vec3 position;
    float upwards;
    float expectedSpeed;
  };
  // The speeds are 5, 2, 0 and 10 m/s. Distance counts to the body's centre, not to its nearest
  // face: the first box would otherwise be at 4.5 m and get 5.5 m/s.
  const Case cases[] = {
      {{5, 100, 0}, 0, 20 * (1 - 5 / 10.f) / 2},
      {{8, 100, 0}, 0, 20 * (1 - 8 / 10.f) / 2},
      {{12, 100, 0}, 0, 0},  // out of reach
      {{0, 100, 0}, 0, 20 / 2.f},  // at the centre: pushed straight up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position.x);
    Rigidbody* body = FreeBox();
    body->transform().SetPosition(c.position);
    runtime().RunFrames(1);
    body->AddExplosionForce(20, {0, 100, 0}, 10, c.upwards, ForceMode::Impulse);
    EXPECT_NEAR(math::Magnitude(body->Velocity()), c.expectedSpeed, 0.05f);
    // Singles out the case at the centre, where the offset has no direction to push along, so the
    // upward fallback is checked on its own.
    if (c.position.x == 0) {
      EXPECT_NEAR(body->Velocity().y, c.expectedSpeed, 1e-3f);
    }
    runtime().Destroy(&body->gameObject());
    runtime().RunFrames(1);
  }
  // The upwards modifier lowers the centre, so the push gains an upward part.
  Rigidbody* lifted = FreeBox();
  lifted->transform().SetPosition({4, 100, 0});
  runtime().RunFrames(1);
  // The centre drops by 3 to y = 97, so the offset to the body is (4, 3, 0) and the velocity has
  // to share its slope of 3/4. The ratio does not depend on the falloff, so this checks the
  // direction alone.
  lifted->AddExplosionForce(20, {0, 100, 0}, 10, 3, ForceMode::Impulse);
  EXPECT_NEAR(lifted->Velocity().y / lifted->Velocity().x, 3 / 4.f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesAndFrozenAxesHold) {
  Ground();
  Rigidbody* pusher = DynamicBox("Pusher", {-3, 0.5f, 0});
  pusher->isKinematic = true;
  Rigidbody* crate = DynamicBox("Crate", {0, 0.5f, 0});
  Rigidbody* rail = DynamicBox("Rail", {0, 0.5f, 10});
  // Rotation is frozen as well, which leaves x as the one free direction. The 30 N upwards exceed
  // the weight of a 1 kg box and would lift it, so the height check below depends on the
  // constraint.
  rail->constraints = FreezePositionY | FreezePositionZ | FreezeRotation;
  runtime().RunFrames(5);
  for (int i = 0; i < 100; ++i) {
    // Moves 4 cm per step, 2 m/s. The faces start 2 m apart, so the pusher reaches the crate at
    // about i = 50 and has the second half of the loop to shove it.
    pusher->transform().SetPosition({-3 + i * 0.04f, 0.5f, 0});
    rail->AddForce({3, 30, 30});
    runtime().RunFrames(1, 0.02f);
  }
  EXPECT_GT(crate->transform().Position().x, 0.5f);  // shoved along
  EXPECT_NEAR(pusher->transform().Position().y, 0.5f, 1e-4f);  // not moved by the crate
  EXPECT_NEAR(rail->transform().Position().y, 0.5f, 1e-3f);
  EXPECT_NEAR(rail->transform().Position().z, 10.f, 1e-3f);
  EXPECT_GT(rail->transform().Position().x, 0.1f);
  EXPECT_LT(math::Angle(rail->transform().Rotation(), Quat(1, 0, 0, 0)), 0.1f);
}

TEST_F(RigidbodyTest, TeleportThroughTheTransformKeepsVelocity) {
  Rigidbody* body = FreeBox();
  runtime().RunFrames(1);
  body->SetVelocity({0, 0, 3});
  // The jump must not be read as motion: 50 m along x within one step would be 2500 m/s. The step
  // simply goes on from the new pose with the old velocity, adding 3 × 0.02 = 0.06 m along z.
  body->transform().SetPositionAndRotation({50, 3, 0}, math::Euler(0, 0, 90));
  runtime().RunFrames(1, 0.02f);
  EXPECT_NEAR(body->transform().Position().x, 50.f, 1e-3f);
  EXPECT_NEAR(body->transform().Position().z, 3 * 0.02f, 1e-3f);
  EXPECT_NEAR(body->Velocity().z, 3.f, 1e-4f);
  EXPECT_LT(math::Angle(body->transform().Rotation(), math::Euler(0, 0, 90)), 0.1f);
}

TEST_F(RigidbodyTest, InterpolationBlendsTheDrawnPoseBetweenSteps) {
  Rigidbody* smooth = FreeBox();
  smooth->interpolation = RigidbodyInterpolation::Interpolate;
  Rigidbody* plain = FreeBox();
  plain->transform().SetPosition({0, 100, 10});
  runtime().RunFrames(1, 0.02f);
  smooth->SetVelocity({1, 0, 0});
  plain->SetVelocity({1, 0, 0});
  // Frames of 0.005 s: one step every fourth frame; the plain body moves in 2 cm jumps.
  std::vector<float> drawn, stepped;
  for (int i = 0; i < 16; ++i) {
    runtime().RunFrames(1, 0.005f);
    // The transform holds the drawn pose, which is blended for the smooth body. Position() on the
    // body itself, compared at the end, gives the simulated one.
    drawn.push_back(smooth->transform().Position().x);
    stepped.push_back(plain->transform().Position().x);
  }
  int smoothMoves = 0, plainMoves = 0;
  for (size_t i = 1; i < drawn.size(); ++i) {
    EXPECT_GE(drawn[i], drawn[i - 1]);
    // Adds 1 for each frame that moved, with the margin keeping rounding out of the count. The 16
    // frames cover 0.08 s, four steps, and give 15 comparisons: the plain body can move in at most
    // 4 of them, the smooth one should in nearly all.
    smoothMoves += drawn[i] > drawn[i - 1] + 1e-5f;
    plainMoves += stepped[i] > stepped[i - 1] + 1e-5f;
    EXPECT_LE(stepped[i] - drawn[i], 0.02f + 1e-4f);  // at most one step behind
  }
  EXPECT_GE(smoothMoves, 12);  // all but the frames before the first step
  EXPECT_LE(plainMoves, 4);
  // The simulation itself is not slowed by what is drawn.
  EXPECT_NEAR(smooth->Position().x, plain->Position().x, 1e-4f);
}

TEST_F(RigidbodyTest, CompoundBodyFromChildColliders) {
  Ground();
  // A dumbbell: two 1 m boxes 3 m apart under one body, nothing on the body's own object.
  GameObject* root = GameObject::Create("Dumbbell");
  root->transform().SetPosition({0, 2, 0});
  for (float x : {-1.5f, 1.5f}) {
    GameObject* end = GameObject::Create(x < 0 ? "Left" : "Right");
    end->transform().SetParent(&root->transform(), false);
    end->transform().SetLocalPosition({x, 0, 0});
    end->AddComponent<BoxCollider>();
  }
  // Added last, when the children already carry their colliders; the body has to gather its shape
  // from the hierarchy below it.
  auto* body = root->AddComponent<Rigidbody>();
  body->mass = 10;
  runtime().RunSeconds(2.f);
  // Rests on both ends, level, with its centre of mass between them.
  EXPECT_NEAR(root->transform().Position().y, 0.5f, 0.03f);
  EXPECT_LT(math::Angle(root->transform().Rotation(), Quat(1, 0, 0, 0)), 1.f);
  EXPECT_NEAR(body->CenterOfMass().x, 0.f, 1e-4f);
  // Each 5 kg half has about 0.83 about its own centre, so x gets about 1.7. About y the 1.5 m
  // offsets add 10 × 1.5² = 22.5, which makes about 24, well over three times as much.
  EXPECT_GT(body->InertiaTensor().y, body->InertiaTensor().x * 3);  // long along x
  // A ray finds the child collider, and reports the body.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1.5f, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Right");
  EXPECT_EQ(hit.rigidbody, body);
  // Moving a child inside the body rebuilds the compound: the centre of mass shifts.
  root->transform().Find("Right")->SetLocalPosition({3.5f, 0, 0});
  runtime().RunFrames(2);
  // Two equal boxes weigh the same, so the centre is the mean of their offsets: (-1.5 + 3.5) / 2 =
  // 1.
  EXPECT_NEAR(body->CenterOfMass().x, 1.f, 1e-3f);
}

TEST_F(RigidbodyTest, MaterialsSetFrictionAndBounce) {
  auto ice = std::make_shared<PhysicMaterial>();
  ice->dynamicFriction = ice->staticFriction = 0;
  // The ground has no material of its own, so a pair's friction depends on how the two sides are
  // combined. Minimum lets the 0 of the ice win, and Maximum does the same for the bounciness of
  // the rubber. The null in the last check stands for such a collider without a material.
  ice->frictionCombine = PhysicMaterialCombine::Minimum;
  auto rubber = std::make_shared<PhysicMaterial>();
  rubber->bounciness = 0.9f;
  rubber->bounceCombine = PhysicMaterialCombine::Maximum;
  Ground();
  Rigidbody* slider = DynamicBox("Slider", {0, 0.5f, 0});
  slider->GetComponent<BoxCollider>()->sharedMaterial = ice;
  Rigidbody* sticky = DynamicBox("Sticky", {0, 0.5f, 5});
  Rigidbody* ball = DynamicSphere("Ball", {0, 3, -5});
  ball->GetComponent<SphereCollider>()->sharedMaterial = rubber;
  runtime().RunFrames(2);
  slider->SetVelocity({5, 0, 0});
  sticky->SetVelocity({5, 0, 0});
  float highest = 0;
  bool bounced = false;
  for (int i = 0; i < 100; ++i) {
    runtime().RunFrames(1, 0.02f);
    if (ball->Velocity().y > 0) bounced = true;
    // Tracked only once the ball has first moved upwards; otherwise its starting height of 3 would
    // count as the highest point. A bounciness of 0.9 returns about 0.81 of the 2.5 m fall, so the
    // centre should peak near 2.5, and 1.5 leaves room for losses.
    if (bounced) highest = std::max(highest, ball->transform().Position().y);
  }
  EXPECT_NEAR(slider->Velocity().x, 5.f, 0.1f);  // no friction on ice
  EXPECT_LT(std::fabs(sticky->Velocity().x), 0.05f);
  EXPECT_GT(highest, 1.5f);  // bounced back up a good part of its 2.5 m fall
  EXPECT_EQ(PhysicMaterial::CombinedFriction(ice.get(), nullptr), 0.f);
}

TEST_F(RigidbodyTest, BadValuesAreRefusedAndNeverPoisonTheWorld) {
  Ground();
  Rigidbody* box = DynamicBox("Box", {0, 0.5f, 0});
  Rigidbody* massless = DynamicBox("Massless", {3, 0.5f, 0}, Vec3(1.f), 0.f);
  Rigidbody* nanMass = DynamicBox("NanMass", {6, 0.5f, 0}, Vec3(1.f), std::numeric_limits<float>::quiet_NaN());
  GameObject* flat = GameObject::Create("Flat");
  auto* mesh = flat->AddComponent<MeshCollider>();
  // Neither triangle can be used: the first has its three points on one line, the second refers to
  // vertex 7 of 3.
  mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2, 0, 1, 7});
  // Convex hulls from run-time meshes: empty, and flat (at y = 5 above the object).
  GameObject* empty = GameObject::Create("EmptyHull");
  empty->AddComponent<MeshCollider>()->convex = true;
  GameObject* sheet = GameObject::Create("FlatHull");
  auto* flatHull = sheet->AddComponent<MeshCollider>();
  flatHull->convex = true;
  flatHull->SetMesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0.5f, 0, 0.5f}}, {});
  // At ordinary gravity the fall from 5 m takes about 1.01 s, which the frames below only just
  // cover. A higher start would need a longer run.
  sheet->transform().SetPosition({-5, 5, 0});
  sheet->AddComponent<Rigidbody>();
  runtime().RunFrames(2);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each call has one non-finite argument, and none may reach the simulation: a single NaN
  // velocity would spread to the position and through contacts to other bodies.
  box->AddForce({nan, 0, 0});
  box->AddForce({0, inf, 0}, ForceMode::Impulse);
  box->AddTorque({0, nan, 0});
  box->AddForceAtPosition({1, 0, 0}, {inf, 0, 0});
  box->AddExplosionForce(nan, {0, 0, 0}, 5);
  box->SetVelocity({nan, 0, 0});
  box->SetAngularVelocity({0, inf, 0});
  box->transform().SetPosition({0, 0.5f, 0});
  runtime().RunFrames(2, 0.02f);
  massless->transform().SetPosition({nan, 0, 0});
  flat->transform().SetPosition({0, inf, 0});
  runtime().RunSeconds(1.f);
  EXPECT_TRUE(Logged("Ignored a non-finite position"));  // the transform itself refuses it
  EXPECT_NEAR(massless->transform().Position().x, 3.f, 0.05f);
  EXPECT_TRUE(Logged("not finite"));
  EXPECT_TRUE(Logged("mass 0"));
  EXPECT_TRUE(Logged("no usable triangle"));
  EXPECT_TRUE(Logged("too few vertices for a convex hull"));
  // A flat hull is a thin plate: it falls and lies on the ground.
  EXPECT_NEAR(sheet->transform().Position().y, 0.f, 0.1f);
  int massLines = 0;
  // Adds 1 per matching line. The bad mass must be reported once, not again in every frame, and
  // the field itself must end up as 1.
  for (const std::string& line : logLines()) massLines += line.find("is not finite; 1 kg") != std::string::npos;
  EXPECT_EQ(massLines, 1);
  EXPECT_EQ(nanMass->mass, 1.f);
  for (Rigidbody* b : {box, massless, nanMass}) {
    EXPECT_TRUE(math::IsFinite(b->transform().Position()));
    EXPECT_TRUE(math::IsFinite(b->Velocity()));
    EXPECT_NEAR(b->transform().Position().y, 0.5f, 0.05f);
  }
  RaycastHit hit;
  // The flat mesh and the empty hull were created at the origin too, but offer nothing to hit, so
  // the ray has to find the box where it started.
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Box");
}

TEST_F(RigidbodyTest, ConvexAndConcaveMeshes) {
  // Ground: two triangles, 40 m square, at y = 0 (concave, static).
  GameObject* ground = GameObject::Create("MeshGround");
  // The index order 0, 2, 1 makes the faces look up, towards the falling bodies; swapping two
  // indices would turn them down.
  ground->AddComponent<MeshCollider>()->SetMesh({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}},
                                                {0, 2, 1, 0, 3, 2});
  const std::vector<Vec3> cube = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                  {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                  {0.5f, 0.5f, 0.5f},    {-0.5f, 0.5f, 0.5f}};
  auto meshBody = [&](const std::string& name, float x, bool convex) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition({x, 3, 0});
    auto* mesh = object->AddComponent<MeshCollider>();
    mesh->convex = convex;
    // The triangles cover just the two faces at z = ±0.5. That is enough because both bodies end
    // up as a hull around the eight vertices, the concave one by way of the fallback.
    mesh->SetMesh(cube, {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7});
    return object->AddComponent<Rigidbody>();
  };
  Rigidbody* hull = meshBody("Hull", 0, true);
  Rigidbody* concave = meshBody("Concave", 5, false);
  runtime().RunSeconds(2.f);
  EXPECT_NEAR(hull->transform().Position().y, 0.5f, 0.05f);
  // A concave mesh cannot move with a body: its hull stands in, with a warning.
  EXPECT_NEAR(concave->transform().Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(Logged("convex hull is used"));
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastShellAtAThinWall) {
  // The wall spans x = 9.95 to 10.05. A shell of radius 0.1 moving 6 m per step stands at 0, 6 and
  // 12, so no step ends in contact and only a sweep along the path can find the wall. Lower speeds
  // or a thicker wall could let the discrete shell hit it.
  StaticBox("Wall", {10, 0, 0}, {0.1f, 10, 10});
  auto shell = [](const std::string& name, float z, CollisionDetectionMode mode) {
    Rigidbody* body = DynamicSphere(name, {0, 0, z}, 0.1f, 1.f);
    body->useGravity = false;
    body->collisionDetectionMode = mode;
    return body;
  };
  Rigidbody* discrete = shell("Discrete", -2, CollisionDetectionMode::Discrete);
  Rigidbody* continuous = shell("Continuous", 2, CollisionDetectionMode::ContinuousDynamic);
  runtime().RunFrames(1, 0.02f);
  discrete->SetVelocity({300, 0, 0});  // 6 m per step
  continuous->SetVelocity({300, 0, 0});
  runtime().RunFrames(10, 0.02f);
  EXPECT_GT(discrete->transform().Position().x, 10.f);  // tunnelled
  EXPECT_LT(continuous->transform().Position().x, 10.f);
}

TEST_F(RigidbodyTest, RestingBodiesSleepAndWakeOnAForce) {
  Ground();
  // Starts 10 cm above its resting height, so it has to land and settle before it can sleep.
  Rigidbody* box = DynamicBox("Box", {0, 0.6f, 0});
  runtime().RunSeconds(4.f);
  EXPECT_TRUE(box->IsSleeping());
  // 50 N·s on 1 kg gives 50 m/s, so the box is far beyond 1 m after half a second. The wake-up is
  // checked before a frame runs: the force itself must wake the body.
  box->AddForce({0, 0, 50}, ForceMode::Impulse);
  EXPECT_FALSE(box->IsSleeping());
  runtime().RunSeconds(0.5f);
  EXPECT_GT(box->transform().Position().z, 1.f);
  box->Sleep();
  EXPECT_TRUE(box->IsSleeping());
  box->WakeUp();
  EXPECT_FALSE(box->IsSleeping());
}

TEST_F(RigidbodyTest, AKinematicBodyWithoutCollidersWakesNothing) {
  Ground();
  Rigidbody* box = DynamicBox("Box", {0, 0.6f, 0});
  // A kinematic body with no collider of its own (a capsule switched off), inside the box.
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetPosition({0, 0.6f, 0});
  // With no shape it can touch nothing, so sitting in the middle of the box must not keep the box
  // awake.
  holder->AddComponent<Rigidbody>()->isKinematic = true;
  runtime().RunSeconds(4.f);
  EXPECT_TRUE(box->IsSleeping());
}

TEST_F(RigidbodyTest, AKinematicBodyNothingMovesSleepsUntilMovedOrWoken) {
  Rigidbody* held = FreeBox();
  held->isKinematic = true;
  // Together with the next run this brackets the sleep time: still awake after 1 s, asleep after
  // 2.5 s.
  runtime().RunSeconds(1.f);
  EXPECT_FALSE(held->IsSleeping()) << "not yet still for its sleep time";
  runtime().RunSeconds(1.5f);
  EXPECT_TRUE(held->IsSleeping());
  held->transform().SetPosition({0, 99, 0});
  runtime().RunFrames(1, 0.02f);
  EXPECT_FALSE(held->IsSleeping()) << "a move wakes it";
  // Allows the full 2.5 s again, since the move has woken the body and it must be still for its
  // sleep time anew.
  runtime().RunSeconds(2.5f);
  ASSERT_TRUE(held->IsSleeping());
  held->WakeUp();
  EXPECT_FALSE(held->IsSleeping());
  // On a kinematic body the call has no effect, unlike on the dynamic box in the test above, which
  // sleeps at once.
  held->Sleep();
  EXPECT_FALSE(held->IsSleeping()) << "only its stillness puts it to sleep";
}

TEST_F(RigidbodyTest, CopiesOfATemplateKeepTheirPhysics) {
  Ground();
  GameObject* original = GameObject::Create("Crate");
  original->transform().SetPosition({0, 3, 0});
  auto* hull = original->AddComponent<MeshCollider>();
  hull->convex = true;
  // No triangles are given; the hull comes from the five points alone. The base lies 0.5 below the
  // object's origin, which is why both pyramids come to rest at y = 0.5.
  hull->SetMesh({{-1, -0.5f, -1}, {1, -0.5f, -1}, {1, -0.5f, 1}, {-1, -0.5f, 1}, {0, 0.5f, 0}}, {});
  original->AddComponent<Rigidbody>()->mass = 30;
  // Copied before any frame has run, so the mesh points, the convex flag and the mass must all
  // travel with the components. The bases are 2 m wide and 5 m apart, so the two never touch.
  GameObject* copy = Instantiate(*original, Vec3(5, 3, 0), Quat(1, 0, 0, 0));
  runtime().RunSeconds(2.f);
  ASSERT_NE(copy->GetComponent<MeshCollider>(), nullptr);
  EXPECT_EQ(copy->GetComponent<MeshCollider>()->Vertices().size(), 5u);
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->mass, 30.f);
  // The copy is a body of its own: a pyramid resting on its base.
  EXPECT_NEAR(copy->transform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(copy->transform().Position().x, 5.f, 0.05f);
  EXPECT_NEAR(original->transform().Position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, ReleasedFromKinematicABodyStartsAtRest) {
  Ground();
  Rigidbody* car = DynamicBox("Frozen", {0, 0.5f, 0});
  runtime().RunFrames(2, 0.02f);
  // Neither this velocity nor the 25 m/s of the moves by hand may come back on release.
  car->SetVelocity({10, 0, 0});
  car->isKinematic = true;
  for (int i = 0; i < 10; ++i) {
    car->transform().SetPosition({i * 0.5f, 0.5f, 0});  // moved by hand, 25 m/s
    runtime().RunFrames(1, 0.02f);
  }
  car->isKinematic = false;
  runtime().RunFrames(1, 0.02f);
  EXPECT_LT(math::Magnitude(car->Velocity()), 0.2f);
  runtime().RunSeconds(1.f);
  // The last move set x to 9 × 0.5 = 4.5. Had the body kept either speed, it would have slid well
  // away from there within the second.
  EXPECT_NEAR(car->transform().Position().x, 4.5f, 0.05f);
}
