/*
 * Keeps RGBA8 faces in memory, fills them from encoded pictures or colours, and reads them back as
 * single texels or filtered samples. LoadPng passes a file's bytes to FromEncoded, which calls
 * Decode and logs its error. Decode tests the header's size, the inflated size and the budget
 * before stb unpacks the pixels. A texel's bytes start at (y x width + x) x 4 within its face.
 * Writing pixels leaves the version as it is until Apply is called.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/assets/DecodeBudget.h"
#include "engine/core/Log.h"
#include "engine/render/PngStream.h"

namespace engine {
namespace {
// Rounds to nearest, so 0.5 becomes 128 and a colour read by GetPixel writes back the same byte.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f)); }
}  // namespace

Texture::Texture(int width, int height, Color fill) : Texture(width, height, 1, fill) {}

// Sizes below 1 become 1, so each face has at least one texel and the clamps in GetPixel have a
// valid range.
Texture::Texture(int width, int height, int faces, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  std::vector<uint8_t> face(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (size_t i = 0; i < face.size(); ++i) face[i] = px[i % 4];
  faces_.assign(static_cast<size_t>(faces), face);
}

std::shared_ptr<Texture> Texture::Cube(int size, Color fill) {
  // make_shared cannot reach the private constructor that takes a face count, hence the plain new.
  return std::shared_ptr<Texture>(new Texture(size, size, 6, fill));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(Str("Texture: cannot open '", path, "'"));
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromEncoded(bytes, path);
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, const std::string& name, std::string& error,
                                         DecodeBudget* budget) {
  // stb takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "too large to be a picture";
    return nullptr;
  }
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (stbi_info_from_memory(bytes.data(), size, &w, &h, &channels) == 0) {
    error = Str("not a readable image: ", stbi_failure_reason());
    return nullptr;
  }
  // A side of exactly 8192 passes, which bounds the decoded picture at 8192 x 8192 x 4 = 268435456
  // bytes.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    error = Str("a picture of ", w, "x", h, " pixels is larger than the ", kMaxSide, "x", kMaxSide, " a texture may be");
    return nullptr;
  }
  if (!PngStream::InflatesWithin(bytes, PngStream::MostInflatedBytes(static_cast<uint64_t>(w), static_cast<uint64_t>(h)))) {
    error = Str("its image data inflates to more than its ", w, "x", h, " pixels can hold");
    return nullptr;
  }
  const uint64_t decodedBytes = static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
  // Charged after the size checks, so a picture they refuse uses none of the budget. A 1024 x 512
  // picture costs 2097152 bytes. Charge receives error because this branch sets no text itself.
  if (budget != nullptr && !budget->Charge(decodedBytes, Str("a picture of ", w, "x", h, " pixels"), error)) {
    return nullptr;
  }
  // stb returns the top row first by default, while faces are stored bottom-up. The flag is global
  // to stb and stays set for later loads.
  stbi_set_flip_vertically_on_load(1);
  // Asking for 4 channels makes stb widen grey and RGB pictures to RGBA, which the copy's length
  // relies on; channels still reports the file's own count.
  uint8_t* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
  if (data == nullptr) {
    error = Str("not a readable image: ", stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(w, h);
  texture->SetName(name);
  std::copy(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4, texture->faces_[0].begin());
  stbi_image_free(data);
  return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes, const std::string& name) {
  std::string error;
  auto texture = Decode(bytes, name, error);
  if (!texture) Log::Error(Str("Texture: '", name, "' ", error));
  return texture;
}

Color Texture::GetPixel(int x, int y, int face) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  face = std::clamp(face, 0, FaceCount() - 1);
  const uint8_t* p = &faces_[static_cast<size_t>(face)][(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c, int face) {
  // Writes outside the image are dropped, whereas reads clamp; clamping here would paint over edge
  // texels.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || face < 0 || face >= FaceCount()) return;
  uint8_t* p = &faces_[static_cast<size_t>(face)][(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Texture::SetPixels(const std::vector<Color>& pixels, int face) {
  // A short list changes only the first pixels and surplus entries are ignored. At width 4, entry
  // 6 lands at x 2, y 1.
  const size_t count = std::min(pixels.size(), static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (size_t i = 0; i < count; ++i)
    SetPixel(static_cast<int>(i % width_), static_cast<int>(i / width_), pixels[i], face);
}

bool Texture::SetPixelData(std::vector<uint8_t> rgba, int face) {
  if (face < 0 || face >= FaceCount() || rgba.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
    return false;
  faces_[static_cast<size_t>(face)] = std::move(rgba);
  return true;
}

Color Texture::Sample(Vec2 uv, int face) const {
  // Repeat keeps the fraction above the floor, so -0.25 becomes 0.75.
  auto wrap = [this](float t) { return wrapMode == WrapMode::Repeat ? t - std::floor(t) : math::Clamp01(t); };
  const float u = wrap(uv.x) * width_, v = wrap(uv.y) * height_;
  // Under Clamp a coordinate of 1 gives u = width_, one past the last texel, and GetPixel clamps
  // it back.
  if (filterMode == FilterMode::Point)
    return GetPixel(static_cast<int>(u), static_cast<int>(v), face);
  // Texel centres sit at half-integers.
  const float fx = u - 0.5f, fy = v - 0.5f;
  // floor is needed because fx can be negative, where a cast would round towards zero. At width 4
  // and uv.x 0, fx is -0.5, x0 is -1 and tx is 0.5: Repeat mixes texels 3 and 0 equally, Clamp
  // reads texel 0 twice.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  auto texel = [&](int x, int y) {
    if (wrapMode == WrapMode::Repeat) {
      // The remainder keeps the sign of x in C++, so -1 at width 4 needs the added width to become
      // 3.
      x = ((x % width_) + width_) % width_;
      y = ((y % height_) + height_) % height_;
    }
    return GetPixel(x, y, face);
  };
  const Color bottom = Lerp(texel(x0, y0), texel(x0 + 1, y0), tx);
  const Color top = Lerp(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), tx);
  return Lerp(bottom, top, ty);
}

}  // namespace engine
