/*
 * Opens the default OpenAL output, passes the listener pose to it and creates voices that play
 * through it. Decoded clips are uploaded once into a buffer cache keyed by clip address, which
 * voices draw on through BufferFor. Update first lets each registered voice refill its stream,
 * then frees the buffers of clips that no longer exist. Voices share ownership of the device, so
 * it outlives them.
 */
#include "engine/audio/OpenALAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenALAudioVoice.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<OpenALAudioDevice> OpenALAudioDevice::TryOpen() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    Log::Warning("Audio: no output device could be opened; sound is silent");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Each failure from here on releases what was already opened, the context before its device.
  if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
    Log::Warning("Audio: the output device gave no context; sound is silent");
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not reach it.
  return std::shared_ptr<OpenALAudioDevice>(new OpenALAudioDevice(device, context));
}

OpenALAudioDevice::OpenALAudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  alDistanceModel(AL_NONE);
  alDopplerFactor(0.f);
  if (alcIsExtensionPresent(device_, "ALC_EXT_EFX") == ALC_TRUE) {
    filters_.genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    filters_.deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    filters_.filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    filters_.filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    // Present() looks at genFilters alone, so an incomplete set is cleared as a whole.
    if (!filters_.deleteFilters || !filters_.filteri || !filters_.filterf) filters_ = {};
  }
  Log::Info(Str("Audio: OpenAL output on '", alcGetString(device_, ALC_DEVICE_SPECIFIER), "'",
                filters_.Present() ? " with filters" : " without filters"));
}

OpenALAudioDevice::~OpenALAudioDevice() {
  // Buffers belong to the current context and must go before it is destroyed. No voice is left by
  // now to have one attached.
  for (auto& [clip, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<AudioVoice> OpenALAudioDevice::CreateVoice() {
  // The voice gets shared ownership of the device, which requires that the device itself is held
  // by a shared_ptr.
  return std::make_unique<OpenALAudioVoice>(std::static_pointer_cast<OpenALAudioDevice>(shared_from_this()));
}

void OpenALAudioDevice::SetListener(const ListenerPose& pose) {
  const Vec3 position = ToOpenALFrame(pose.position);
  const Vec3 forward = ToOpenALFrame(pose.forward);
  const Vec3 up = ToOpenALFrame(pose.up);
  // OpenAL expects the forward vector first, then up, in one array of six.
  const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, position.x, position.y, position.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

ALuint OpenALAudioDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto& cached = buffers_[clip.get()];
  // A dead clip's address may be reused by a new one.
  if (cached.buffer != 0 && cached.clip.lock() == clip) return cached.buffer;
  // Here the entry belongs to an expired clip. Voices keep their clip alive, so its buffer is
  // attached to no source and can be deleted.
  if (cached.buffer != 0) alDeleteBuffers(1, &cached.buffer);
  cached = {clip, 0};
  const auto& samples = clip->Samples();
  alGenBuffers(1, &cached.buffer);
  alBufferData(cached.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
  if (alGetError() != AL_NO_ERROR) {
    Log::Error(Str("Audio: cannot upload clip '", clip->Name(), "'"));
    alDeleteBuffers(1, &cached.buffer);
    // Removing the entry lets a later call try the upload again; the 0 returned means no buffer to
    // a source.
    buffers_.erase(clip.get());
    return 0;
  }
  return cached.buffer;
}

void OpenALAudioDevice::DropUnusedBuffers() {
  // Voices hold their clip, so a clip nobody holds is in no voice.
  std::erase_if(buffers_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.buffer);
    return true;
  });
}

void OpenALAudioDevice::Update(double) {
  for (OpenALAudioVoice* voice : voices_) voice->Refill();
  DropUnusedBuffers();
}

}  // namespace engine
