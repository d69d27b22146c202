// Arbitrary bytes through each decoder, to the end of the data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the decoder, so one corpus covers all three.
  const engine::AudioFileType types[] = {engine::AudioFileType::Wav, engine::AudioFileType::Ogg,
                                         engine::AudioFileType::Mp3};
  const auto type = types[data[0] % 3];
  auto bytes = std::make_shared<const std::vector<uint8_t>>(data + 1, data + size);
  std::string error;
  auto decoder = engine::AudioDecoder::Open(bytes, type, error);
  if (!decoder) return 0;
  std::vector<int16_t> frames(4096 * engine::AudioDecoder::kMaxChannels);
  for (int reads = 0; reads < 10000 && decoder->Read(frames.data(), 4096) > 0; ++reads) {
  }
  decoder->Seek(0);
  decoder->Read(frames.data(), 16);
  return 0;
}
