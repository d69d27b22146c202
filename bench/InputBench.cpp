/*
 * Times reading an axis and a button by name through Input while a Runtime is live, and separately
 * a standalone InputSystem taking a burst of pushed events into one frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace {

// Game code reads axes and buttons by name many times a frame.
void BM_InputGetAxisByName(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetSystem<engine::InputSystem>();
  runtime.Tick(1.f / 60.f);
  for (auto _ : state) {
    // Both reads share one iteration, so the figure is for the pair; DoNotOptimize keeps their
    // unused results from being optimised away.
    benchmark::DoNotOptimize(engine::Input::GetAxis("Horizontal"));
    benchmark::DoNotOptimize(engine::Input::GetButtonDown("Jump"));
  }
}
BENCHMARK(BM_InputGetAxisByName);

// One frame start with a burst of events: mouse motion, keys and two fingers.
void BM_InputFrameWithEvents(benchmark::State& state) {
  engine::InputSystem input;
  const int events = static_cast<int>(state.range(0));
  double now = 0;
  for (auto _ : state) {
    for (int i = 0; i < events; ++i) {
      switch (i % 4) {
        case 0: input.Push(engine::InputEvent::MouseMove({float(i), float(i)}, {1.f, 1.f})); break;
        // i / 4 numbers the groups of four, so W alternates: i = 1, 5, 9, 13 give down, up, down,
        // up.
        case 1: input.Push(engine::InputEvent::Key(engine::KeyCode::W, (i / 4) % 2 == 0)); break;
        case 2: input.Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, i % 8, {float(i), 10.f})); break;
        default: input.Push(engine::InputEvent::Touch(engine::InputEventType::TouchMove, i % 8, {float(i), 20.f})); break;
      }
    }
    now += 1.0 / 60.0;
    input.BeginFrame(1.f / 60.f, now);
    benchmark::DoNotOptimize(input.State().Touches().size());
  }
}
// The pushes are timed too; with 0 events only the frame start and the touch count remain, a
// baseline for 16 and 256.
BENCHMARK(BM_InputFrameWithEvents)->Arg(0)->Arg(16)->Arg(256);

}  // namespace
