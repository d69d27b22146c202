#pragma once
// Writes a mono signal as a 16-bit PCM WAV file, byte for byte the same for the same signal.
#include <filesystem>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace soundgen
