#pragma once
// Game time. Inside fixed-step code DeltaTime() equals FixedDeltaTime().
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;                 // scaled seconds since start
  double unscaledTime = 0;         // real seconds since start
  double timeSinceLevelLoad = 0;   // scaled seconds since the active scene was loaded
  double fixedTime = 0;            // scaled time of the last fixed step
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float frameDeltaTime = 0;        // deltaTime outside fixed steps
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;  // most physics time simulated in one frame
  int64_t frameCount = 0;
  bool inFixedTimeStep = false;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static double Now();  // scaled time since start
  static double UnscaledNow();
  static double TimeSinceLevelLoad();
  static double FixedTime();
  static int64_t FrameCount();
  static bool InFixedTimeStep();
  static TimeState& State();
};

}  // namespace engine
