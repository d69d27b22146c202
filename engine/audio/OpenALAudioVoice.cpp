/*
 * Plays one clip through an OpenAL source, either from the device's shared buffer or as a stream
 * decoded into a small ring of queued buffers. Play and SetTime fill the queue through
 * StartStreamAt, and the device's per-frame Refill recycles the buffers that have been played. The
 * clip frame at which each queued buffer starts is remembered, so Time can turn the source's
 * offset into a clip position. Without a source the voice still accepts calls but stays silent.
 */
#include "engine/audio/OpenALAudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

OpenALAudioVoice::OpenALAudioVoice(std::shared_ptr<OpenALAudioDevice> device) : device_(std::move(device)) {
  // Clears an earlier error, so that the check below reports on alGenSources alone.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    source_ = 0;
    Log::Warning("Audio: out of OpenAL sources; a voice stays silent");
  }
  applied_.relative = false;  // forces the first Apply to set every property
  Apply(VoiceParams{});
  // The device keeps a raw pointer for its refills; the destructor takes it out again.
  device_->voices_.push_back(this);
}

OpenALAudioVoice::~OpenALAudioVoice() {
  std::erase(device_->voices_, this);
  if (source_ != 0) {
    alSourceStop(source_);
    // A buffer can't be deleted while it is attached to a source, so the queue is detached before
    // the stream buffers go.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
  }
  if (streamBuffers_[0] != 0) alDeleteBuffers(static_cast<ALsizei>(kStreamBuffers), streamBuffers_.data());
  if (filter_ != 0) device_->Filters().deleteFilters(1, &filter_);
}

bool OpenALAudioVoice::HasAudio() const { return source_ != 0 && clip_ && clip_->Frames() > 0; }

ALint OpenALAudioVoice::SourceState() const {
  ALint state = AL_INITIAL;
  if (source_ != 0) alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

void OpenALAudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
  // Must come before the stream is reset, because Stop chooses its branch by stream_.
  Stop();
  if (source_ != 0) alSourcei(source_, AL_BUFFER, 0);
  stream_.reset();
  clip_ = std::move(clip);
  if (!HasAudio()) return;
  if (clip_->IsStreamed()) {
    stream_ = clip_->OpenStream();
    if (streamBuffers_[0] == 0) alGenBuffers(static_cast<ALsizei>(kStreamBuffers), streamBuffers_.data());
    // Looping on the source would repeat the queued buffers rather than the clip; QueueNext loops
    // by rewinding the decoder.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
  } else {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(device_->BufferFor(clip_)));
    // Set here from the last parameters, because Apply skips an unchanged set and would not
    // restore the flag after a streamed clip.
    alSourcei(source_, AL_LOOPING, applied_.loop ? AL_TRUE : AL_FALSE);
  }
}

void OpenALAudioVoice::Apply(const VoiceParams& params) {
  if (source_ == 0 || params == applied_) return;
  alSourcef(source_, AL_GAIN, std::clamp(params.gain, 0.f, 1.f));
  alSourcef(source_, AL_PITCH, std::max(params.pitch, 0.f));
  if (!stream_) alSourcei(source_, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  alSourcei(source_, AL_SOURCE_RELATIVE, params.relative ? AL_TRUE : AL_FALSE);
  const Vec3 position = params.relative ? Vec3(0, 0, 0) : ToOpenALFrame(params.position);
  alSource3f(source_, AL_POSITION, position.x, position.y, position.z);
  if (params.lowPassGainHF != applied_.lowPassGainHF || params.highPassGainLF != applied_.highPassGainLF) {
    ApplyFilter(params.lowPassGainHF, params.highPassGainLF);
  }
  applied_ = params;
}

void OpenALAudioVoice::ApplyFilter(float lowPassGainHF, float highPassGainLF) {
  const OpenALFilterApi& api = device_->Filters();
  if (!api.Present()) return;
  const bool lowPass = lowPassGainHF < 1.f;
  const bool highPass = highPassGainLF < 1.f;
  if (!lowPass && !highPass) {
    alSourcei(source_, AL_DIRECT_FILTER, AL_FILTER_NULL);
    return;
  }
  // Made on first need, then reused with a changed type until the voice is destroyed.
  if (filter_ == 0) api.genFilters(1, &filter_);
  // Both at once make a band-pass.
  if (lowPass && highPass) {
    api.filteri(filter_, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    api.filterf(filter_, AL_BANDPASS_GAINHF, lowPassGainHF);
    api.filterf(filter_, AL_BANDPASS_GAINLF, highPassGainLF);
  } else if (lowPass) {
    api.filteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    api.filterf(filter_, AL_LOWPASS_GAINHF, lowPassGainHF);
  } else {
    api.filteri(filter_, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
    api.filterf(filter_, AL_HIGHPASS_GAINLF, highPassGainLF);
  }
  // Attaching copies the filter's settings to the source, so it must be repeated after every
  // change.
  alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
}

void OpenALAudioVoice::Play() {
  paused_ = false;
  if (!HasAudio()) return;
  if (stream_) {
    alSourceStop(source_);
    StartStreamAt(0);
  } else {
    alSourceRewind(source_);
  }
  alSourcePlay(source_);
}

void OpenALAudioVoice::Pause() {
  if (State() != PlaybackState::Playing) return;
  paused_ = true;
  alSourcePause(source_);
}

void OpenALAudioVoice::Resume() {
  if (!paused_) return;
  paused_ = false;
  alSourcePlay(source_);
}

void OpenALAudioVoice::Stop() {
  paused_ = false;
  if (source_ == 0) return;
  alSourceStop(source_);
  if (stream_) {
    // Clears the queue here, so that Time reports 0 for a stopped stream.
    UnqueueAll();
    streamPlaying_ = false;
  } else {
    alSourceRewind(source_);
  }
}

PlaybackState OpenALAudioVoice::State() const {
  // Tested first, since a paused stream still has streamPlaying_ set.
  if (paused_) return PlaybackState::Paused;
  // A stream that ran dry between refills is still playing: the next refill restarts it.
  if (stream_) return streamPlaying_ ? PlaybackState::Playing : PlaybackState::Stopped;
  return SourceState() == AL_PLAYING ? PlaybackState::Playing : PlaybackState::Stopped;
}

double OpenALAudioVoice::Time() const {
  if (!HasAudio()) return 0;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  int64_t frame = offset;
  if (stream_) {
    if (queuedStarts_.empty()) return 0;
    // The offset counts from the oldest buffer still queued. With a clip of 100000 frames, a front
    // start of 98304 and an offset of 5000, the sum 103304 wraps to frame 3304.
    frame = (queuedStarts_.front() + offset) % clip_->Frames();
  }
  return static_cast<double>(frame) / clip_->SampleRate();
}

void OpenALAudioVoice::SetTime(double seconds) {
  if (!HasAudio()) return;
  // Negative times land on frame 0 and times past the end on the last frame; 1.5 s at 44100 Hz is
  // frame 66150.
  const auto frame = std::clamp<int64_t>(static_cast<int64_t>(std::floor(seconds * clip_->SampleRate())), 0,
                                         clip_->Frames() - 1);
  if (!stream_) {
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    return;
  }
  // Read before the restart, because StartStreamAt sets streamPlaying_. A paused voice keeps its
  // new queue for Resume, and a stopped one is marked stopped again.
  const PlaybackState state = State();
  alSourceStop(source_);
  StartStreamAt(frame);
  if (state == PlaybackState::Playing) alSourcePlay(source_);
  if (state == PlaybackState::Stopped) streamPlaying_ = false;
}

void OpenALAudioVoice::UnqueueAll() {
  // Assigning buffer 0 drops the whole queue, played or not, but OpenAL allows it only on a source
  // that isn't playing or paused. Callers stop the source first.
  alSourcei(source_, AL_BUFFER, 0);
  queuedStarts_.clear();
}

void OpenALAudioVoice::StartStreamAt(int64_t frame) {
  UnqueueAll();
  streamEnded_ = !stream_->Seek(frame);
  nextFrame_ = frame;
  streamPlaying_ = true;
  for (ALuint buffer : streamBuffers_) {
    if (streamEnded_ || !QueueNext(buffer)) break;
  }
}

bool OpenALAudioVoice::QueueNext(ALuint buffer) {
  const auto channels = static_cast<size_t>(clip_->Channels());
  scratch_.resize(kStreamBufferFrames * channels);
  size_t filled = 0;
  // Set after a rewind and cleared by the next successful read. Two empty reads with a rewind
  // between them therefore end the stream, instead of looping forever on a clip that yields
  // nothing.
  bool restarted = false;
  while (filled < kStreamBufferFrames) {
    const size_t read = stream_->Read(scratch_.data() + filled * channels, kStreamBufferFrames - filled);
    filled += read;
    if (read > 0) {
      restarted = false;
      continue;
    }
    // End of data: a looping stream starts over, anything else ends.
    if (!applied_.loop || restarted || !stream_->Error().empty() || !stream_->Seek(0)) {
      streamEnded_ = true;
      break;
    }
    restarted = true;
  }
  if (filled == 0) return false;
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
               static_cast<ALsizei>(filled * channels * sizeof(int16_t)), clip_->SampleRate());
  alSourceQueueBuffers(source_, 1, &buffer);
  // Records the start before advancing it. In a clip of 100000 frames, a full buffer starting at
  // 98304 makes the next one start at (98304 + 8192) % 100000 = 6496.
  queuedStarts_.push_back(nextFrame_);
  // A buffer may run across the loop point; Time() wraps the same way.
  nextFrame_ = (nextFrame_ + static_cast<int64_t>(filled)) % clip_->Frames();
  return true;
}

void OpenALAudioVoice::Refill() {
  if (!stream_ || !streamPlaying_) return;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    // Kept in step with the source's queue, so that the front stays the start of the oldest buffer
    // left.
    if (!queuedStarts_.empty()) queuedStarts_.pop_front();
    if (!streamEnded_) QueueNext(buffer);
  }
  // Nothing is queued and the decoder gave no more: the clip has played to its end.
  if (queuedStarts_.empty()) {
    streamPlaying_ = false;
    return;
  }
  // The source stops by itself when it runs out of buffers between two refills, so it is started
  // again.
  if (!paused_ && SourceState() != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace engine
