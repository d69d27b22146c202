#pragma once
// The numbers every device shares: distance attenuation, Doppler shift and the response of
// the low- and high-pass filters.
#include "engine/core/Math.h"

namespace engine {

enum class AudioRolloff {
  Logarithmic,  // gain = min / distance, the natural inverse-distance fall-off
  Linear,       // 1 at min distance down to 0 at max distance
};

namespace audio {

inline constexpr float kSpeedOfSound = 343.3f;  // m/s
// Where the device's filters are specified (EFX): the low-pass's high-frequency gain is
// the gain at 5 kHz, the high-pass's low-frequency gain the gain at 250 Hz.
inline constexpr float kHighReferenceHz = 5000.f;
inline constexpr float kLowReferenceHz = 250.f;

// Gain at `distance`; the distance is held within minDistance..maxDistance, so sound never
// grows louder than at minDistance nor fades further past maxDistance.
float DistanceGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance);

// Playback-rate factor heard by the listener (the OpenAL 1.1 model), with velocities in m/s.
// `dopplerLevel` 0 gives 1; the factor is held within 0.25..4.
float DopplerFactor(const Vec3& sourcePosition, const Vec3& sourceVelocity, const Vec3& listenerPosition,
                    const Vec3& listenerVelocity, float dopplerLevel);

// Velocity from one frame's motion; 0 for no time step, and for jumps faster than sound,
// which are teleports (a car reset), not motion to be heard.
Vec3 VelocityFromMotion(const Vec3& delta, float seconds);

// Magnitude response of a first-order low-pass.
float LowPassResponse(float cutoffHz, float frequencyHz);
// Magnitude response of a second-order high-pass with resonance Q, capped at 1 (the
// resonance peak is not reproduced: the devices cannot boost).
float HighPassResponse(float cutoffHz, float resonanceQ, float frequencyHz);
// Gain that stands in for a filter on a device without filters: the filter's mean power
// response over three bands (250 Hz, 1 kHz, 5 kHz), as a gain.
float BroadbandGain(float lowPassCutoffHz, float highPassCutoffHz, float highPassQ);

}  // namespace audio
}  // namespace engine
