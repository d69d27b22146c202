#pragma once
// RGBA8 image, loaded from PNG or built at run time. A cube map holds six square faces
// in the order +X, -X, +Y, -Y, +Z, -Z. Pixel changes reach the GPU on Apply().
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class DecodeBudget;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture : public Asset {
 public:
  const char* AssetKind() const override { return "Texture"; }

  Texture(int width, int height, Color fill = Color::White());
  static std::shared_ptr<Texture> Cube(int size, Color fill = Color::White());
  // The widest and tallest picture read from a file: a few kilobytes of PNG can claim
  // 16384 x 16384 pixels, a gigabyte once decoded.
  static constexpr int kMaxSide = 8192;  // px

  // Null (and an error logged) for a missing or unreadable file.
  static std::shared_ptr<Texture> LoadPng(const std::string& path);
  // A PNG or JPEG picture. Its size is read from its header first: one beyond kMaxSide, or
  // more than is left of `budget`, or a PNG whose data inflates to more than that size
  // needs, is refused before any pixel is decoded. Null with `error` for bytes that are
  // not such a picture.
  static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const std::string& name, std::string& error,
                                         DecodeBudget* budget = nullptr);
  // As Decode, with the error logged.
  static std::shared_ptr<Texture> FromEncoded(std::span<const uint8_t> bytes, const std::string& name);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsCube() const { return faces_.size() == 6; }
  int FaceCount() const { return static_cast<int>(faces_.size()); }

  // Coordinates outside the image are clamped.
  Color GetPixel(int x, int y, int face = 0) const;
  void SetPixel(int x, int y, Color c, int face = 0);
  void SetPixels(const std::vector<Color>& pixels, int face = 0);
  // Raw RGBA8 bytes, rows bottom-up; refused (false) unless exactly width x height x 4.
  bool SetPixelData(std::vector<uint8_t> rgba, int face = 0);
  // Sample at normalised coordinates with this texture's filter and wrap modes.
  Color Sample(Vec2 uv, int face = 0) const;
  // Rows bottom-up, 4 bytes per pixel.
  const std::vector<uint8_t>& Pixels(int face = 0) const { return faces_[static_cast<size_t>(face)]; }
  void Apply() { ++version_; }
  uint64_t Version() const { return version_; }

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Repeat;

 private:
  Texture(int width, int height, int faces, Color fill);
  int width_;
  int height_;
  std::vector<std::vector<uint8_t>> faces_;
  uint64_t version_ = 1;
};

}  // namespace engine
