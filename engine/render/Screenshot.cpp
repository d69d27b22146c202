/*
 * Reads the window's back buffer into a texture and turns textures into PNG bytes or files. Pixels
 * stay bottom-up, as GL delivers them, until EncodePng flips the rows. Reading needs the window's
 * GL context current on the calling thread.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {
namespace {
// The PNG writer may deliver its output in several chunks, so each one is added at the end of the
// vector passed as context.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::shared_ptr<Texture> Screenshot::ReadFrame() {
  Window* window = Window::Main();
  if (window == nullptr) return std::make_shared<Texture>(Screen::Width(), Screen::Height(), Color::Black());
  const int w = window->DrawableWidth(), h = window->DrawableHeight();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // A render texture may still be bound for reading; framebuffer 0 is the window's own.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Rows must be tightly packed to fit `pixels`: an alignment of 8 would pad each row of an odd
  // width by 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  auto texture = std::make_shared<Texture>(w, h);
  texture->SetName("Screenshot");
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the frame is opaque
  texture->SetPixelData(std::move(pixels));
  texture->Apply();
  return texture;
}

std::vector<uint8_t> Screenshot::EncodePng(const Texture& texture) {
  const int w = texture.Width(), h = texture.Height();
  const std::vector<uint8_t>& pixels = texture.Pixels();
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> topDown(pixels.size());
  // With h = 3, source row 0 lands in row 2 and row 2 in row 0.
  for (int y = 0; y < h; ++y)
    std::memcpy(&topDown[static_cast<size_t>(h - 1 - y) * row], &pixels[static_cast<size_t>(y) * row], row);
  std::vector<uint8_t> png;
  stbi_write_png_to_func(Append, &png, w, h, 4, topDown.data(), static_cast<int>(row));
  return png;
}

bool Screenshot::SavePng(const Texture& texture, const std::string& path) {
  const std::vector<uint8_t> png = EncodePng(texture);
  if (png.empty()) {
    Log::Error(Str("Screenshot: cannot encode a ", texture.Width(), "x", texture.Height(), " picture for '", path, "'"));
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    Log::Error(Str("Screenshot: cannot write '", path, "'"));
    return false;
  }
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes the buffered bytes, so a write that fails only then is still caught by the
  // test below.
  out.close();
  if (!out) {
    Log::Error(Str("Screenshot: writing '", path, "' failed"));
    return false;
  }
  return true;
}

std::vector<uint8_t> Screenshot::CapturePng() { return EncodePng(*ReadFrame()); }

}  // namespace engine
