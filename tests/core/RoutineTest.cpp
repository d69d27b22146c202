/*
 * Drives coroutines and named delayed calls on one component frame by frame, and checks when each
 * resumes and what stops it. The worker's routines leave their progress in a log or a tick
 * counter, which the tests read between calls to Tick, RunFrames and RunSeconds. Each test gets a
 * fresh worker, so its counts start at zero.
 */
#include <gmock/gmock.h>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

class Worker : public engine::Component {
  ENGINE_COMPONENT(Worker)

 public:
  std::vector<std::string> log;

  engine::Routine Steps() {
    log.push_back("begin");
    co_await engine::NextFrame();
    // The frame number is read after the resume, so the entry names the frame that continued the
    // routine, not the one that started it.
    log.push_back("frame " + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitSeconds(1.f);
    log.push_back("after 1s");
  }
  engine::Routine Forever() {
    for (;;) {
      // Counts before it waits, so the start alone adds one: n frames later ticks is n + 1.
      ++ticks;
      co_await engine::NextFrame();
    }
  }
  engine::Routine Child() {
    co_await engine::WaitSeconds(0.5f);
    log.push_back("child done");
  }
  engine::Routine Parent() {
    log.push_back("parent start");
    co_await Child();
    log.push_back("parent after child");
  }
  engine::Routine PhysicsWaits() {
    co_await engine::NextFixedStep();
    log.push_back(engine::Time::InFixedTimeStep() ? "in fixed step" : "outside fixed step");
    co_await engine::EndOfFrame();
    log.push_back("end of frame");
  }
  engine::Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("routine failed");
  }
  int ticks = 0;
};

class RoutineTest : public EngineTest {
 protected:
  Worker* worker = GameObject::Create("Worker")->AddComponent<Worker>();
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenInLaterFrames) {
  // This tick is frame 1, so the routine started after it resumes in frame 2.
  runtime().Tick(0.02f);
  worker->StartCoroutine(worker->Steps());
  EXPECT_THAT(worker->log, ElementsAre("begin"));
  runtime().Tick(0.02f);
  EXPECT_THAT(worker->log, ElementsAre("begin", "frame 2"));
  // 0.9 s is short of the one-second wait; the further 0.2 s takes the total to 1.1 s and past it.
  runtime().RunSeconds(0.9f, 0.02f);
  EXPECT_EQ(worker->log.size(), 2u);
  runtime().RunSeconds(0.2f, 0.02f);
  EXPECT_THAT(worker->log, ElementsAre("begin", "frame 2", "after 1s"));
}

TEST_F(RoutineTest, StopsOnDeactivateButNotOnDisable) {
  worker->StartCoroutine(worker->Forever());
  runtime().RunFrames(3);
  EXPECT_EQ(worker->ticks, 4);
  worker->SetEnabled(false);
  runtime().RunFrames(3);
  EXPECT_EQ(worker->ticks, 7) << "disabling the component alone keeps its routines";
  worker->SetEnabled(true);
  worker->gameObject().SetActive(false);
  runtime().RunFrames(3);
  worker->gameObject().SetActive(true);
  runtime().RunFrames(3);
  EXPECT_EQ(worker->ticks, 7) << "deactivating the object stops them for good";
}

TEST_F(RoutineTest, StoppedByHandleAndByDestroy) {
  auto handle = worker->StartCoroutine(worker->Forever());
  EXPECT_TRUE(handle.IsRunning());
  worker->StopCoroutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  runtime().RunFrames(2);
  EXPECT_EQ(worker->ticks, 1);
  auto second = worker->StartCoroutine(worker->Forever());
  engine::Destroy(&worker->gameObject());
  // From here on worker may point to a destroyed component, so the test reads nothing but the
  // handle.
  runtime().RunFrames(2);
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  worker->gameObject().SetActive(false);
  auto handle = worker->StartCoroutine(worker->Forever());
  EXPECT_FALSE(handle.IsRunning());
  // Zero shows that the body did not even run up to its first wait, as it does on an active
  // object.
  EXPECT_EQ(worker->ticks, 0);
  EXPECT_TRUE(Logged("was not started"));
}

TEST_F(RoutineTest, NestedRoutineIsAwaited) {
  worker->StartCoroutine(worker->Parent());
  // At 0.3 s the child's wait of 0.5 s still holds the parent; by 0.6 s both have finished, the
  // child first.
  runtime().RunSeconds(0.3f, 0.02f);
  EXPECT_THAT(worker->log, ElementsAre("parent start"));
  runtime().RunSeconds(0.3f, 0.02f);
  EXPECT_THAT(worker->log, ElementsAre("parent start", "child done", "parent after child"));
}

TEST_F(RoutineTest, PhysicsStepAndEndOfFrameWaits) {
  worker->StartCoroutine(worker->PhysicsWaits());
  // One tick covers both waits, since its fixed step comes before its end of frame.
  runtime().Tick(0.02f);
  EXPECT_THAT(worker->log, ElementsAre("in fixed step", "end of frame"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  worker->StartCoroutine(worker->Throws());
  worker->StartCoroutine(worker->Forever());
  runtime().RunFrames(3);
  EXPECT_TRUE(Logged("routine failed"));
  EXPECT_EQ(worker->ticks, 4);
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  bool open = false;
  bool passed = false;
  struct Gate {
    // The coroutine frame keeps these references across the wait, so both locals must live until
    // the routine has passed the gate.
    static engine::Routine Run(bool& open, bool& passed) {
      co_await engine::WaitUntil([&open] { return open; });
      passed = true;
    }
  };
  worker->StartCoroutine(Gate::Run(open, passed));
  runtime().RunFrames(3);
  EXPECT_FALSE(passed);
  open = true;
  runtime().Tick(0.02f);
  EXPECT_TRUE(passed);
}

// Delayed calls.
TEST_F(RoutineTest, DelayedCallsSurviveDisableAndStopOnDestroy) {
  int calls = 0;
  worker->Invoke("Ping", 0.5f, [&] { ++calls; });
  worker->SetEnabled(false);
  EXPECT_TRUE(worker->IsInvoking("Ping"));
  runtime().RunSeconds(0.6f, 0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(worker->IsInvoking("Ping"));

  worker->InvokeRepeating("Tick", 0.f, 0.1f, [&] { ++calls; });
  runtime().RunSeconds(0.35f, 0.01f);
  // The first 1 is Ping's call. The repeats fall due at about 0, 0.1, 0.2 and 0.3 s, which makes
  // four within 0.35 s.
  EXPECT_EQ(calls, 1 + 4);
  engine::Destroy(&worker->gameObject());
  runtime().RunSeconds(0.5f, 0.01f);
  EXPECT_EQ(calls, 5);
}

// Makes the request from inside a resumed routine, so it falls within a frame and not between two.
engine::Routine InvokeNextFrame(Worker& w, float delay, int& calls) {
  co_await engine::NextFrame();
  w.Invoke("Once", delay, [&calls] { ++calls; });
}

TEST_F(RoutineTest, DelayedCallTimingByDelay) {
  struct Case {
    float delay;
    int extraFrames;  // frames after the one that asked for the call
  };
  // A zero delay runs within the asking frame and a negative one in the next. 0.05 s takes three
  // more frames of 0.02 s, as two make only 0.04 s.
  for (const Case c : {Case{0.f, 0}, Case{-1.f, 1}, Case{0.05f, 3}}) {
    int calls = 0;
    worker->StartCoroutine(InvokeNextFrame(*worker, c.delay, calls));
    runtime().Tick(0.02f);
    int frames = 0;
    // The limit of 20 frames ends the loop if the call never comes.
    while (calls == 0 && frames < 20) {
      runtime().Tick(0.02f);
      ++frames;
    }
    EXPECT_EQ(frames, c.extraFrames) << "delay " << c.delay;
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(RoutineTest, SeveralPendingCallsOfOneNameAllRunAndCancelStopsThem) {
  int calls = 0;
  worker->Invoke("Beep", 0.1f, [&] { ++calls; });
  worker->Invoke("Beep", 0.1f, [&] { ++calls; });
  runtime().RunSeconds(0.2f, 0.02f);
  EXPECT_EQ(calls, 2);
  worker->Invoke("Beep", 0.1f, [&] { ++calls; });
  worker->CancelInvoke("Beep");
  runtime().RunSeconds(0.2f, 0.02f);
  EXPECT_EQ(calls, 2);
}

}  // namespace
