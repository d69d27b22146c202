// The animator's state machine over simulated time: conditions, exit times, triggers,
// damped floats, sub-state machine paths, transitions and controller swaps.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "tests/anim/AnimRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace anim_test;

namespace {

using P = AnimatorParameterType;
using C = ConditionMode;

// Each test builds a controller, hands it to Make and then steps the runtime; states and
// transitions move on as that simulated time passes, while parameter writes and Play can be read
// back at once.
class StateMachineTest : public EngineTest {
 protected:
  StateMachineTest() { runtime().GetSystem<AnimationSystem>(); }

  // Idle ⇄ Move on "speed", Jump on the trigger "jump" from any state, Jump back to
  // Locomotion.Idle at its end, and Locomotion as a sub-state machine.
  std::shared_ptr<AnimatorController> Locomotion() {
    auto c = std::make_shared<AnimatorController>();
    c->SetName("Test");
    c->parameters = {Param("speed", P::Float), Param("jump", P::Trigger), Param("crouched", P::Bool),
                     Param("mode", P::Int)};
    AnimatorLayer layer;
    AnimatorStateMachine locomotion;
    locomotion.name = "Locomotion";
    // The order of states and of Idle's transitions matters: other tests edit them by index.
    // states[0] is Idle, whose transitions[1] leads to Crouch, and states[1] is Move.
    locomotion.states = {State("Idle", Clip("idle", 1), {To("Locomotion.Move", {If("speed", C::Greater, 0.5f)}, 0.2f),
                                                         To("Crouch", {If("crouched")})}),
                         State("Move", Clip("move", 1), {To("Locomotion.Idle", {If("speed", C::Less, 0.5f)}, 0.2f)}),
                         State("Crouch", Clip("crouch", 1), {To("Idle", {If("crouched", C::IfNot)}),
                                                             To("Mode2", {If("mode", C::Equals, 2)})}),
                         State("Mode2", Clip("mode2", 1))};
    layer.stateMachine.states = {State("Jump", Clip("jump", 0.5f, false))};
    // Has no conditions, so the exit time alone fires it: 1 means the end of the 0.5 s clip,
    // followed by a 0.1 s blend. The destination is a sub-state machine, not a state, so the jump
    // lands on its default, Idle.
    AnimatorTransition back = To("Locomotion", {});
    back.hasExitTime = true;
    back.exitTime = 1;
    back.duration = 0.1f;
    layer.stateMachine.states[0].transitions = {back};
    layer.stateMachine.stateMachines = {locomotion};
    // Names the sub-state machine, so entering the layer goes one level further down, to
    // Locomotion.Idle.
    layer.stateMachine.defaultState = "Locomotion";
    AnimatorTransition jump = To("Jump", {If("jump")}, 0.05f);
    // Jump counts as "any state" too; without this a trigger set during a jump could restart it.
    jump.canTransitionToSelf = false;
    layer.anyStateTransitions = {jump};
    c->layers = {layer};
    return c;
  }

  // Overwrites rig_, so a test that calls this more than once must destroy the old root first. The
  // controller is assigned before any frame runs, so the machine's first update already sees it.
  Animator* Make(std::shared_ptr<AnimatorController> c) {
    rig_ = MakeHumanoid();
    rig_.animator->controller = std::move(c);
    return rig_.animator;
  }

  Humanoid rig_;
};

TEST_F(StateMachineTest, StartsInTheDefaultStateOfTheDefaultSubMachineWithFullPaths) {
  Animator* a = Make(Locomotion());
  runtime().RunFrames(2);
  const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  // The path is layer, sub-state machine, state. Locomotion() never names its layer, so "Base
  // Layer" is the default name.
  EXPECT_EQ(info.fullPath, "Base Layer.Locomotion.Idle");
  EXPECT_TRUE(info.IsName("Locomotion.Idle"));
  EXPECT_TRUE(info.IsName("Base Layer.Locomotion.Idle"));
  // IsName takes the bare state name, the path within the layer or the full path; the hash below
  // is that of the full path only.
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_FALSE(info.IsName("Locomotion.Move"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Locomotion.Idle"));
  EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(StateMachineTest, ConditionsTableDrivesTheTransitions) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    const char* expected;
  };
  // Each case starts from Idle with a new rig. Greater is strict, so 0.5 against the threshold 0.5
  // stays put. The int case needs two hops, Idle to Crouch to Mode2, and crouched stays true so
  // that Crouch does not lead back to Idle.
  const std::vector<Case> cases = {
      {"float above threshold", [](Animator& a) { a.SetFloat("speed", 1); }, "Locomotion.Move"},
      {"float at threshold stays", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "Locomotion.Idle"},
      {"bool set", [](Animator& a) { a.SetBool("crouched", true); }, "Locomotion.Crouch"},
      {"int equals after crouch",
       [](Animator& a) {
         a.SetBool("crouched", true);
         a.SetInteger("mode", 2);
       },
       "Locomotion.Mode2"},
      {"wrong type ignored", [](Animator& a) { a.SetBool("speed", true); }, "Locomotion.Idle"},
      {"unknown name ignored", [](Animator& a) { a.SetFloat("nothing", 9); }, "Locomotion.Idle"},
  };
  for (const Case& c : cases) {
    Animator* a = Make(Locomotion());
    // Lets the machine enter its default state before the parameter changes.
    runtime().RunFrames(1);
    c.set(*a);
    runtime().RunSeconds(0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.expected))
        << c.what << ": in " << a->GetCurrentAnimatorStateInfo(0).fullPath;
    // The frame after Destroy lets the runtime deal with the old character before the next case
    // replaces rig_.
    runtime().Destroy(rig_.root);
    runtime().RunFrames(1);
  }
}

TEST_F(StateMachineTest, TransitionTakesItsDurationAndReportsItself) {
  Animator* a = Make(Locomotion());
  runtime().RunFrames(1);
  a->SetFloat("speed", 1);
  // Two frames are enough to start the 0.2 s blend but not to finish it. Until it ends, the source
  // is still the current state and the destination is the next one.
  runtime().RunFrames(2);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Idle"));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Locomotion.Move"));
  runtime().RunSeconds(0.25f);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Move"));
  // Outside a transition there is no next state, which shows as an empty path.
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).fullPath.empty());
}

TEST_F(StateMachineTest, TriggerIsConsumedOnceAndExitTimeReturns) {
  Animator* a = Make(Locomotion());
  runtime().RunFrames(1);
  a->SetTrigger("jump");
  runtime().RunFrames(2);
  EXPECT_FALSE(a->GetBool("jump")) << "the transition used the trigger up";
  // Longer than the 0.05 s blend into Jump, so Jump is now the current state.
  runtime().RunSeconds(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  // The jump clip lasts 0.5 s; at its end (exit time 1) it goes back to Locomotion's default.
  runtime().RunSeconds(0.3f);
  // About 0.4 s and two frames after the trigger, the 0.5 s clip has not reached its end.
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  // Brings the total past 0.8 s, beyond the clip's end at 0.5 s and the 0.1 s blend back.
  runtime().RunSeconds(0.4f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Idle"))
      << a->GetCurrentAnimatorStateInfo(0).fullPath;
  // One trigger, one jump: nothing sends it round again.
  runtime().RunSeconds(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Idle"));
}

TEST_F(StateMachineTest, TriggerWaitsUntilAConditionUsesIt) {
  auto c = Locomotion();
  // Removes the route that would use the trigger from Idle. The next line gives Move the only
  // transition that tests it, so the trigger has to outlast the time spent in Idle.
  c->layers[0].anyStateTransitions.clear();
  c->layers[0].stateMachine.stateMachines[0].states[1].transitions.push_back(To("Jump", {If("jump")}));
  Animator* a = Make(c);
  runtime().RunFrames(1);
  a->SetTrigger("jump");
  runtime().RunSeconds(0.5f);
  EXPECT_TRUE(a->GetBool("jump")) << "Idle has no transition testing it";
  a->SetFloat("speed", 1);
  // Covers the 0.2 s blend to Move as well as the jump, which the waiting trigger sets off without
  // being set again.
  runtime().RunSeconds(0.5f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  EXPECT_FALSE(a->GetBool("jump"));
}

TEST_F(StateMachineTest, ExitTimeBelowOneFiresOncePerLoop) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {Param("go", P::Bool)};
  AnimatorLayer layer;
  AnimatorTransition t = To("B", {If("go")});
  // With an exit time as well as a condition, both must hold: "go" has to be true when playback
  // crosses the exit point. That point is half of a 1 s clip and comes round at 0.5, 1.5 and so
  // on.
  t.hasExitTime = true;
  t.exitTime = 0.5f;
  layer.stateMachine.states = {State("A", Clip("a", 1), {t}), State("B", Clip("b", 1))};
  c->layers = {layer};
  Animator* a = Make(c);
  runtime().RunSeconds(0.6f);  // past the exit point of the first pass
  a->SetBool("go", true);
  runtime().RunSeconds(0.5f);  // at 1.1: the next exit point (1.5) is still ahead
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
  // Now at about 1.6 s, past the exit point at 1.5 with "go" true.
  runtime().RunSeconds(0.5f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
}

TEST_F(StateMachineTest, DampedFloatEasesTowardsItsTarget) {
  Animator* a = Make(Locomotion());
  runtime().RunFrames(1);
  float previous = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // The last two arguments are the damping time and the time step. The value eases within the
    // call itself, so no frames need to run; 30 steps of 1/60 s make 0.5 s.
    a->SetFloat("speed", 1, 0.1f, 1.f / 60.f);
    const float now = a->GetFloat("speed");
    EXPECT_GE(now, previous);
    EXPECT_LE(now, 1.f);
    previous = now;
    if (frame == 0) {
      // The first step is a sixth of the damping time, so even a straight-line share would only
      // reach about 0.167.
      EXPECT_LT(now, 0.2f) << "a damped set does not jump";
    }
  }
  EXPECT_GT(previous, 0.9f) << "after three damping times it is nearly there";
  // Without damping arguments the value is written at once, downwards as well.
  a->SetFloat("speed", 0.25f);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.25f);
}

TEST_F(StateMachineTest, PlayStartsAStateFromItsStartAndCrossFadeBlends) {
  Animator* a = Make(Locomotion());
  runtime().RunSeconds(0.3f);
  // Play cuts straight to the state with no blend, and the result can be read before any frame
  // runs.
  EXPECT_TRUE(a->Play("Locomotion.Crouch", 0));
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
  runtime().RunSeconds(0.25f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 0.02f);
  EXPECT_FALSE(a->Play("No Such State"));
  EXPECT_TRUE(Logged("no state 'No Such State'"));
  // The bare name is found inside the sub-state machine, and the 0.5 s fade is still under way two
  // frames later.
  EXPECT_TRUE(a->CrossFade("Move", 0.5f));
  runtime().RunFrames(2);
  EXPECT_TRUE(a->IsInTransition(0));
}

TEST_F(StateMachineTest, ControllerSwapMidStateStartsTheNewDefault) {
  Animator* a = Make(Locomotion());
  runtime().RunFrames(1);
  a->SetFloat("speed", 1);
  runtime().RunSeconds(0.1f);
  // The swap must come in the middle of a blend, at 0.1 s of 0.2 s; otherwise the checks below
  // would not show that a running transition is dropped.
  ASSERT_TRUE(a->IsInTransition(0));

  auto driving = std::make_shared<AnimatorController>();
  driving->parameters = {Param("driving", P::Bool)};
  AnimatorLayer layer;
  layer.name = "Driving";
  layer.stateMachine.states = {State("Seated", Clip("seated", 2))};
  driving->layers = {layer};
  a->SetController(driving);
  runtime().RunSeconds(0.2f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Driving.Seated"));
  EXPECT_FALSE(a->IsInTransition(0));
  // Parameters belong to the controller, so those of the old one go with it.
  EXPECT_FALSE(a->HasParameter("speed"));
  a->SetBool("driving", true);
  EXPECT_TRUE(a->GetBool("driving"));

  // And back by assigning the field, as a data-driven swap does.
  a->controller = Locomotion();
  // A plain field assignment runs no code of its own, so the animator can only notice the new
  // controller on its next update.
  runtime().RunFrames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Idle"));
  // It was 1 before the first swap; coming back to an equal controller starts from the defaults,
  // not from old values.
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.f);
}

TEST_F(StateMachineTest, DisabledAnimatorDoesNotAdvance) {
  Animator* a = Make(Locomotion());
  runtime().RunSeconds(0.5f);
  const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
  a->SetEnabled(false);
  runtime().RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
  a->SetEnabled(true);
  // Playback goes on from the held time: about 0.5 before, about 0.75 now.
  runtime().RunSeconds(0.25f);
  EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST_F(StateMachineTest, BrokenDestinationIsLoggedAndNeverFires) {
  auto c = Locomotion();
  c->layers[0].stateMachine.stateMachines[0].states[0].transitions.push_back(To("Nowhere", {If("crouched")}));
  // Drops index 1, the valid transition to Crouch. The broken one is then the only one in Idle
  // that tests "crouched", so staying in Idle proves that it never fires.
  c->layers[0].stateMachine.stateMachines[0].states[0].transitions.erase(
      c->layers[0].stateMachine.stateMachines[0].states[0].transitions.begin() + 1);
  Animator* a = Make(c);
  runtime().RunFrames(1);
  // Reported as soon as the controller runs, before the condition is ever true.
  EXPECT_TRUE(Logged("'Nowhere', which is no state"));
  a->SetBool("crouched", true);
  runtime().RunSeconds(0.3f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion.Idle"));
}

}  // namespace
