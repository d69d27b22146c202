// What playing clips does to the object tree: bone poses, layers and masks, blend trees,
// events, curves and root motion.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "tests/anim/AnimRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace anim_test;

namespace {

using P = AnimatorParameterType;
using B = HumanBodyBones;

// Counts the animation events sent to its object.
class EventCounter final : public Component {
  ENGINE_COMPONENT(EventCounter)
 public:
  std::vector<std::pair<std::string, float>> calls;  // name, clip time
  // Only these two names are counted. The name is captured by value, as a pointer to a string
  // literal, so it stays valid after the loop ends.
  void Awake() override {
    for (const char* name : {"step", "start"})
      OnMessageOf<AnimationEvent>(name, [this, name](AnimationEvent e) { calls.emplace_back(name, e.time); });
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls) n += c.first == name ? 1 : 0;
    return n;
  }
};

// Takes the root motion instead of the animator.
class MoveTaker final : public Component, public AnimatorMoveHandler {
  ENGINE_COMPONENT(MoveTaker)
 public:
  Vec3 total{0.f};
  // Sums the motion offered on each call but never moves the object, so any movement of the
  // transform would have to come from the animator itself.
  void OnAnimatorMove() override { total += GetComponent<Animator>()->DeltaPosition(); }
};

// A component with a reflected float for property curves.
class Dial final : public Component {
  ENGINE_COMPONENT(Dial)
 public:
  float angle = 0;
  Vec3 offset{0.f};
  // Property curves address these members by the names visited here, such as "angle" or
  // "offset.y", so renaming a field also means changing the curve paths in the tests.
  void Fields(FieldVisitor& v) override {
    FIELD(v, angle);
    FIELD(v, offset);
  }
};

class PlaybackTest : public EngineTest {
 protected:
  PlaybackTest() { runtime().GetSystem<AnimationSystem>(); }

  // Builds a new controller with one unmasked layer and one state, which plays from time 0 without
  // any parameter or transition. The layer is copied in, so later changes go through c->layers.
  static std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.stateMachine.states = {State("Play", std::move(clip))};
    c->layers = {layer};
    return c;
  }
  // Uses the local rotation, so the result is the knee's own bend however the thigh or hips are
  // turned.
  static float KneeAngle(const Humanoid& h) { return math::ToEuler(h.Bone(B::LeftLowerLeg).LocalRotation()).x; }
};

TEST_F(PlaybackTest, ClipInterpolatesBoneRotationsAndLoops) {
  Humanoid h = MakeHumanoid();
  auto clip = Clip("bend", 1);
  // The knee moves at 120 degrees per second, up to 60 at 0.5 s and back to 0 at 1 s. A tolerance
  // of 2 degrees therefore allows about 1/60 s of timing error.
  AddRotationTrack(*clip, "Hips/LeftUpperLeg/LeftLowerLeg", {0, 0.5f, 1}, {0, 60, 0});
  h.animator->controller = OneState(clip);
  runtime().RunSeconds(0.25f);
  EXPECT_NEAR(KneeAngle(h), 30, 2);
  runtime().RunSeconds(0.25f);
  EXPECT_NEAR(KneeAngle(h), 60, 2);
  runtime().RunSeconds(0.75f);  // 1.25 s: a quarter into the second pass
  EXPECT_NEAR(KneeAngle(h), 30, 2);
  // Bones the clip does not touch keep their rest pose.
  EXPECT_EQ(h.Bone(B::RightLowerLeg).LocalRotation(), math::Identity());
  // A rotation track must not disturb the bone's offset from its parent, even on the bone it
  // animates.
  EXPECT_EQ(h.Bone(B::LeftLowerLeg).LocalPosition(), Vec3(0, -0.45f, 0));
}

TEST_F(PlaybackTest, MaskedLayerMovesOnlyTheUpperBodyByItsWeight) {
  Humanoid h = MakeHumanoid();
  auto legs = Clip("legs", 1);
  AddRotationTrack(*legs, "Hips/LeftUpperLeg/LeftLowerLeg", {0, 1}, {40, 40});
  AddRotationTrack(*legs, "Hips/Spine", {0, 1}, {10, 10});
  auto arms = Clip("arms", 1);
  // The upper clip bends the knee as well, which puts the mask to the test: at weight 0.5 an
  // unmasked layer would pull the knee from 40 to 60.
  AddRotationTrack(*arms, "Hips/LeftUpperLeg/LeftLowerLeg", {0, 1}, {80, 80});
  AddRotationTrack(*arms, "Hips/Spine", {0, 1}, {50, 50});
  auto c = OneState(legs);
  AnimatorLayer upper;
  upper.name = "Armed";
  // Starting at weight 0 lets the first check see the base layer's spine angle of 10 alone. At 0.5
  // the spine lies half way between 10 and 50, which is 30.
  upper.defaultWeight = 0;
  // The mask takes a bare bone name, unlike the tracks, which use the full path from the hips.
  upper.mask = {"Spine"};
  upper.stateMachine.states = {State("Aim", arms)};
  c->layers.push_back(upper);
  h.animator->controller = c;
  runtime().RunFrames(2);
  EXPECT_NEAR(math::ToEuler(h.Bone(B::Spine).LocalRotation()).x, 10, 0.5f);
  h.animator->SetLayerWeight(h.animator->GetLayerIndex("Armed"), 0.5f);
  runtime().RunFrames(2);
  EXPECT_NEAR(math::ToEuler(h.Bone(B::Spine).LocalRotation()).x, 30, 0.5f);
  EXPECT_NEAR(KneeAngle(h), 40, 0.5f) << "the legs are outside the mask";
  h.animator->SetLayerWeight(0, 0.f);
  EXPECT_FLOAT_EQ(h.animator->GetLayerWeight(0), 1.f) << "the base layer always weighs 1";
}

TEST_F(PlaybackTest, BlendTreesWeighTheirChildren) {
  Humanoid h = MakeHumanoid();
  auto slow = Clip("slow", 1), fast = Clip("fast", 0.5f), left = Clip("left", 1), right = Clip("right", 1);
  AddRotationTrack(*slow, "Hips/Spine", {0, 1}, {0, 0});
  AddRotationTrack(*fast, "Hips/Spine", {0, 1}, {40, 40});
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {Param("speed", P::Float), Param("x", P::Float), Param("y", P::Float)};
  AnimatorState s;
  s.name = "Move";
  BlendTree tree;
  tree.parameter = "speed";
  tree.children.resize(2);
  tree.children[0].clip = slow;
  tree.children[0].threshold = 0;
  tree.children[1].clip = fast;
  tree.children[1].threshold = 1;
  s.blendTree = {tree};
  AnimatorLayer layer;
  // The state is copied into the layer, so its tree has to be complete by this point.
  layer.stateMachine.states = {s};
  c->layers = {layer};
  h.animator->controller = c;
  // A quarter of the way between thresholds 0 and 1 gives weights 0.75 and 0.25. The spine is then
  // 0.25 * 40 = 10 degrees and the length 0.75 * 1 + 0.25 * 0.5 = 0.875 s.
  h.animator->SetFloat("speed", 0.25f);
  runtime().RunFrames(2);
  EXPECT_NEAR(math::ToEuler(h.Bone(B::Spine).LocalRotation()).x, 10, 0.5f);
  EXPECT_NEAR(h.animator->GetCurrentAnimatorStateInfo(0).length, 0.875f, 1e-3f) << "lengths blend by weight";
  // Beyond the last threshold the last child gets the full weight; extrapolating would turn the
  // spine to 80 degrees.
  h.animator->SetFloat("speed", 2);
  runtime().RunFrames(1);
  EXPECT_NEAR(math::ToEuler(h.Bone(B::Spine).LocalRotation()).x, 40, 0.5f) << "past the last threshold";

  // Two dimensions: four children on the axes; the centre of two neighbours weighs both.
  AddRotationTrack(*left, "Hips/Spine", {0, 1}, {-40, -40});
  AddRotationTrack(*right, "Hips/Spine", {0, 1}, {40, 40});
  BlendTree plane;
  plane.type = BlendTreeType::Freeform2D;
  plane.parameter = "x";
  plane.parameterY = "y";
  plane.children.resize(3);
  plane.children[0].clip = left;
  plane.children[0].position = {-1, 0};
  plane.children[1].clip = slow;
  plane.children[1].position = {0, 1};
  plane.children[2].clip = right;
  plane.children[2].position = {1, 0};
  // The tree is swapped inside the controller the animator already holds, and the controller is
  // then set again before x is given a value.
  c->layers[0].stateMachine.states[0].blendTree = {plane};
  h.animator->SetController(c);
  // With y left at 0, x = 1 lands exactly on the right child and x = -1 on the left one, so each
  // plays alone and the child at (0, 1) adds nothing.
  h.animator->SetFloat("x", 1);
  runtime().RunFrames(1);
  // Euler angles may come back as 320 instead of -40. Taking the difference from 0 folds them into
  // a signed angle, so both directions can be compared.
  EXPECT_NEAR(math::DeltaAngle(0, math::ToEuler(h.Bone(B::Spine).LocalRotation()).x), 40, 0.5f);
  h.animator->SetFloat("x", -1);
  runtime().RunFrames(1);
  EXPECT_NEAR(math::DeltaAngle(0, math::ToEuler(h.Bone(B::Spine).LocalRotation()).x), -40, 0.5f);
}

TEST_F(PlaybackTest, EventsFireOncePerLoopAtTheirTime) {
  Humanoid h = MakeHumanoid();
  auto* counter = h.root->AddComponent<EventCounter>();
  auto clip = Clip("walk", 1);
  AddRotationTrack(*clip, "Hips/Spine", {0, 1}, {0, 0});
  // The first event sits at time 0, so it has to fire on the very first update as well as at each
  // wrap. The two steps share a name and are told apart only by their times.
  clip->events = {{0.f, "start", "", 0, 0}, {0.3f, "step", "", 0, 0}, {0.8f, "step", "", 0, 0}};
  h.animator->controller = OneState(clip);
  runtime().RunSeconds(0.5f);
  EXPECT_EQ(counter->Count("start"), 1);
  EXPECT_EQ(counter->Count("step"), 1);
  runtime().RunSeconds(2.0f);  // to 2.5 s: loop starts at 1 and 2, steps at 0.8, 1.3, 1.8, 2.3
  EXPECT_EQ(counter->Count("start"), 3);
  EXPECT_EQ(counter->Count("step"), 5);
  // A long frame that crosses several event times still fires each once.
  h.animator->Tick(1.0f);
  EXPECT_EQ(counter->Count("step"), 7);
  EXPECT_EQ(counter->Count("start"), 4);
}

TEST_F(PlaybackTest, ParameterAndPropertyCurvesFollowTheClip) {
  Humanoid h = MakeHumanoid();
  // The component goes on the head because the curves below look it up by that bone's path and by
  // the type name "Dial".
  auto* dial = h.Bone(B::Head).gameObject().AddComponent<Dial>();
  auto clip = Clip("curves", 1);
  clip->curves = {{"LeftFootHeight", AnimationCurve::Linear(0, 0, 1, 1)}};
  clip->properties = {{"Hips/Spine/Chest/UpperChest/Neck/Head", "Dial", "angle", AnimationCurve::Linear(0, 0, 1, 90)},
                      {"Hips/Spine/Chest/UpperChest/Neck/Head", "Dial", "offset.y", AnimationCurve::Linear(0, 2, 1, 2)}};
  auto c = OneState(clip);
  // The curve shares its name with this float parameter, and that is how its value reaches
  // GetFloat.
  c->parameters = {Param("LeftFootHeight", P::Float)};
  h.animator->controller = c;
  runtime().RunSeconds(0.5f);
  EXPECT_NEAR(h.animator->GetFloat("LeftFootHeight"), 0.5f, 0.03f);
  EXPECT_NEAR(dial->angle, 45, 3);
  EXPECT_FLOAT_EQ(dial->offset.y, 2);
  // Only offset.y has a curve; writing one component must leave the others as they were.
  EXPECT_FLOAT_EQ(dial->offset.x, 0);
}

TEST_F(PlaybackTest, RootMotionOfAWalkMovesTheObjectOnlyWhenApplied) {
  // One loop walks 1.5 m forward and turns 30 degrees; the root comes back to its start
  // pose each loop, as a cycle does.
  auto walk = Clip("walk", 1);
  // Positions come first, then the heading in degrees for each key. The walk clip is shared by
  // three animators with a controller each, so playback time cannot live in the clip.
  AddRootTrack(*walk, {0, 1}, {Vec3(0), Vec3(0, 0, 1.5f)}, {0, 0});
  auto turn = Clip("turn", 1);
  AddRootTrack(*turn, {0, 1}, {Vec3(0), Vec3(0)}, {0, 30});

  Humanoid a = MakeHumanoid("Applied");
  a.animator->controller = OneState(walk);
  a.animator->applyRootMotion = true;
  Humanoid b = MakeHumanoid("InPlace");
  b.animator->controller = OneState(walk);
  Humanoid c = MakeHumanoid("Taken");
  c.animator->controller = OneState(walk);
  c.animator->applyRootMotion = true;
  auto* taker = c.root->AddComponent<MoveTaker>();
  Humanoid d = MakeHumanoid("Turning");
  d.animator->controller = OneState(turn);
  d.animator->applyRootMotion = true;

  // Two and a half loops give 2.5 * 1.5 = 3.75 m and 2.5 * 30 = 75 degrees. Taking the jump back
  // at each wrap as real motion would leave only 0.75 m.
  runtime().RunSeconds(2.5f);
  EXPECT_NEAR(a.root->transform().Position().z, 3.75f, 0.05f);
  EXPECT_NEAR(a.root->transform().Position().x, 0.f, 1e-3f);
  EXPECT_NEAR(math::Magnitude(a.animator->Velocity()), 1.5f, 0.05f);
  EXPECT_EQ(b.root->transform().Position(), Vec3(0.f));
  EXPECT_EQ(c.root->transform().Position(), Vec3(0.f)) << "a move handler replaces the built-in move";
  // The handler receives the same distance the built-in move would have covered, although its
  // object stayed in place.
  EXPECT_NEAR(taker->total.z, 3.75f, 0.05f);
  EXPECT_NEAR(math::ToEuler(d.root->transform().Rotation()).y, 75, 1);
}

TEST_F(PlaybackTest, RootMotionFollowsTheObjectsHeading) {
  auto walk = Clip("walk", 1);
  AddRootTrack(*walk, {0, 1}, {Vec3(0), Vec3(0, 0, 1)}, {0, 0});
  Humanoid a = MakeHumanoid();
  // A yaw of 90 degrees turns +z into +x, so the clip's forward metre must show up on x. Motion
  // applied in world axes would end up on z.
  a.root->transform().SetRotation(math::Euler(0, 90, 0));
  a.animator->controller = OneState(walk);
  a.animator->applyRootMotion = true;
  runtime().RunSeconds(1);
  EXPECT_NEAR(a.root->transform().Position().x, 1.f, 0.05f);
  EXPECT_NEAR(a.root->transform().Position().z, 0.f, 0.01f);
}

TEST_F(PlaybackTest, PhysicsModeUpdatesInTheFixedStep) {
  Humanoid h = MakeHumanoid();
  auto clip = Clip("bend", 1);
  AddRotationTrack(*clip, "Hips/Spine", {0, 1}, {0, 90});
  h.animator->controller = OneState(clip);
  h.animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
  // At half speed, one real second advances the one-second clip to 0.5; an animator that ignored
  // the time scale would reach 1. The 0.03 tolerance leaves room for one 0.02 s step.
  Time::SetTimeScale(0.5f);
  runtime().RunSeconds(1);  // 0.5 s of game time in 0.02 s steps
  Time::SetTimeScale(1);
  EXPECT_NEAR(h.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.03f);
  h.animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  // With game time stopped, only the unscaled clock can carry the clip on from 0.5 to 0.75.
  Time::SetTimeScale(0);
  runtime().RunSeconds(0.25f);
  // The time scale is static, so it is put back to 1 for whatever runs next.
  Time::SetTimeScale(1);
  EXPECT_NEAR(h.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 0.03f);
}

}  // namespace
