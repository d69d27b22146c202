/*
 * Gives static access to the clock held by the current Runtime; the setters refuse unusable input
 * and keep the old value.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

TimeState& Time::State() { return Runtime::Current().Clock(); }
float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negation so that NaN, for which this comparison is false, is refused along with
  // zero and negative values.
  if (!(seconds > 0.f)) {
    Log::Warning(Str("Ignored a fixed step of ", seconds, " s"));
    return;
  }
  // Very small steps are raised to 0.0001 s, so 0.00001 becomes 0.0001.
  State().fixedDeltaTime = std::max(seconds, 1e-4f);
}
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.f) || scale > 100.f) {
    Log::Warning(Str("Ignored a time scale of ", scale));
    return;
  }
  State().timeScale = scale;
}
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
  // NaN, zero and negative values are dropped without a warning.
  if (seconds > 0.f) State().maximumDeltaTime = seconds;
}
double Time::Now() { return State().time; }
double Time::UnscaledNow() { return State().unscaledTime; }
double Time::TimeSinceLevelLoad() { return State().timeSinceLevelLoad; }
double Time::FixedTime() { return State().fixedTime; }
int64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedTimeStep() { return State().inFixedTimeStep; }

}  // namespace engine
