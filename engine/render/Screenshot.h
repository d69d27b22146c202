#pragma once
// Reading back the drawn frame and saving it as PNG. Read the frame after everything
// (cameras and UI) has been drawn and before the window swaps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Screenshot {
 public:
  // The window's back buffer, rows bottom-up like any texture. Without a GL context
  // nothing was drawn, and the result is an opaque black image of Screen's size.
  static std::shared_ptr<Texture> ReadFrame();
  // PNG bytes of the texture (first face), top row first as image files expect.
  static std::vector<uint8_t> EncodePng(const Texture& texture);
  // Writes the PNG; false (with the reason logged) when the file cannot be written.
  static bool SavePng(const Texture& texture, const std::string& path);
  // ReadFrame() + EncodePng(), for the game's screenshot feature.
  static std::vector<uint8_t> CapturePng();
};

}  // namespace engine
