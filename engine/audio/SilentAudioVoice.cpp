/*
 * Imitates playback by moving a clock through the clip's length. Play starts the clock, the
 * device's Update drives Advance, and the pitch and loop flag last applied decide how far it moves
 * and what happens at the end.
 */
#include "engine/audio/SilentAudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

SilentAudioVoice::SilentAudioVoice(std::shared_ptr<SilentAudioDevice> device) : device_(std::move(device)) {
  device_->voices_.push_back(this);
}

SilentAudioVoice::~SilentAudioVoice() { std::erase(device_->voices_, this); }

void SilentAudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

double SilentAudioVoice::ClipLength() const {
  // The lower bound of 1 avoids dividing by a sample rate of 0.
  return clip_ ? static_cast<double>(clip_->Frames()) / std::max(clip_->SampleRate(), 1) : 0.0;
}

void SilentAudioVoice::Play() {
  time_ = 0;
  state_ = ClipLength() > 0 ? PlaybackState::Playing : PlaybackState::Stopped;
}

void SilentAudioVoice::Pause() {
  if (state_ == PlaybackState::Playing) state_ = PlaybackState::Paused;
}

void SilentAudioVoice::Resume() {
  if (state_ == PlaybackState::Paused) state_ = PlaybackState::Playing;
}

void SilentAudioVoice::Stop() {
  state_ = PlaybackState::Stopped;
  time_ = 0;
}

void SilentAudioVoice::SetTime(double seconds) {
  const double length = ClipLength();
  time_ = length > 0 ? std::clamp(seconds, 0.0, length) : 0.0;
}

void SilentAudioVoice::Advance(double seconds) {
  if (state_ != PlaybackState::Playing) return;
  const double length = ClipLength();
  // A clip that stopped loading correctly since Play has nothing left to play.
  if (length <= 0) return Stop();
  // A step of 0.5 s at pitch 2 moves 1 s through the clip; a negative pitch holds the clock.
  time_ += seconds * std::max(params_.pitch, 0.f);
  if (time_ < length) return;
  if (params_.loop) {
    // One step may span several loops: 5 s in a 2 s clip becomes 1 s.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

}  // namespace engine
