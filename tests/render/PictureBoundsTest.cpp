// Pictures of hostile files: a few kilobytes of PNG may claim gigabytes of pixels.
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>

#include "engine/assets/BundleSource.h"
#include "engine/assets/Catalog.h"
#include "engine/render/GltfImporter.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "tests/render/GltfFixture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::string typed = type + data;
  out += typed;
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                static_cast<uInt>(typed.size()))));
}

// A real grey PNG whose header says width x height and whose data holds `rows` rows of
// black pixels (as many as the header needs unless told): zeros deflate to almost nothing.
std::string BombPng(uint32_t width, uint32_t height, uint32_t rows = 0, uint32_t rowWidth = 0) {
  if (rows == 0) rows = height;
  if (rowWidth == 0) rowWidth = width;
  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8 bits, grey, deflate, no filter, no interlace
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  const std::string row(rowWidth + 1, '\0');  // a filter byte and the pixels
  std::string compressed;
  char buffer[1 << 16];
  for (uint32_t y = 0; y < rows; ++y) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    stream.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == rows ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer);
      stream.avail_out = sizeof buffer;
      deflate(&stream, flush);
      compressed.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", "");
  return png;
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class PictureBoundsTest : public EngineTest {
 protected:
  PictureBoundsTest() { RenderAssets::Register(); }
};

}  // namespace

TEST_F(PictureBoundsTest, PicturesBeyondTheLargestTextureAreRefusedFromTheirHeader) {
  struct Case {
    uint32_t width, height;
  };
  for (const Case c : {Case{16384, 16384}, Case{Texture::kMaxSide + 1, 1}, Case{1, Texture::kMaxSide + 1}}) {
    const std::string png = BombPng(c.width, c.height);
    std::string error;
    EXPECT_EQ(Texture::Decode(Bytes(png), "bomb", error), nullptr) << c.width << "x" << c.height;
    EXPECT_NE(error.find(std::to_string(c.width) + "x" + std::to_string(c.height)), std::string::npos) << error;
  }
  // A header of few pixels over data of many: the decoder would inflate all of it.
  const std::string stuffed = BombPng(64, 64, 16384, 16384);
  std::string stuffedError;
  EXPECT_EQ(Texture::Decode(Bytes(stuffed), "stuffed", stuffedError), nullptr);
  EXPECT_NE(stuffedError.find("inflates to more than its 64x64 pixels"), std::string::npos) << stuffedError;

  const std::string fits = BombPng(64, Texture::kMaxSide);
  std::string error;
  const auto texture = Texture::Decode(Bytes(fits), "tall", error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->Height(), Texture::kMaxSide);
}

// Each picture of a bundle is charged to what the bundle may decode in all; the game's
// own files are charged to the game's catalog, not the bundle's.
TEST_F(PictureBoundsTest, ABundleDecodesNoMoreThanItsBudgetInAll) {
  const auto png = Screenshot::EncodePng(Texture(256, 256));  // 256 KiB once decoded
  std::map<std::string, std::string> files;
  for (const char* name : {"A", "B", "C", "D", "E"}) files[std::string("textures/") + name + ".png"] = {png.begin(), png.end()};
  auto game = std::make_shared<Catalog>(
      std::vector<std::shared_ptr<const ContentSource>>{std::make_shared<BundleSource>("game", files)}, nullptr);
  files.erase("textures/E.png");
  Catalog bundle({std::make_shared<BundleSource>("bomb.orbisk", files)}, game, 1ull << 20);

  const AssetLoaders::Kind& textures = *AssetLoaders::ForType(typeid(Texture));
  std::string error;
  for (const char* name : {"A", "B", "C", "D"}) EXPECT_NE(bundle.Named(textures, name, error), nullptr) << error;
  EXPECT_EQ(bundle.Budget().Spent(), 1ull << 20);
  EXPECT_NE(bundle.Named(textures, "E", error), nullptr) << "the game's own picture: " << error;

  Catalog small({std::make_shared<BundleSource>("bomb.orbisk", files)}, nullptr, (1ull << 20) - 1);
  for (const char* name : {"A", "B", "C"}) EXPECT_NE(small.Named(textures, name, error), nullptr) << error;
  EXPECT_EQ(small.Named(textures, "D", error), nullptr);
  EXPECT_NE(error.find("may decode"), std::string::npos) << error;
}

// A model's own pictures count too.
TEST_F(PictureBoundsTest, PicturesInsideAModelAreBoundedAndCharged) {
  using namespace gltf_fixture;
  const std::string buffer = TriangleBuffer();
  const std::string bomb = BombPng(16384, 16384);
  const auto files = [&](const std::string& relative, std::string& out) {
    if (relative == "tri.bin") out = buffer;
    else if (relative == "tex.png") out = bomb;
    else return false;
    return true;
  };
  std::string error;
  DecodeBudget budget;
  EXPECT_FALSE(GltfImporter::FromBytes(Model("tri.bin", static_cast<int>(buffer.size())), "wing.gltf", files, error,
                                       &budget));
  EXPECT_NE(error.find("16384x16384"), std::string::npos) << error;
  EXPECT_EQ(budget.Spent(), 0u);
}
