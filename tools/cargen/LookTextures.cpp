/*
 * Draws the cars' small pictures pixel by pixel and writes them as PNG files. The asset names and
 * the number of pictures come from LookTextureNames, and WriteLookTextures hands each index in a
 * table to the function that draws that kind of picture. The drawing functions paint shapes into a
 * Picture in coordinates from 0 to 1, later shapes covering earlier ones, and Picture::Write puts
 * the result in place. Plate letters are the exception: they are drawn from a font as one batch,
 * before any file is written.
 */
#include "tools/cargen/LookTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "tools/cargen/PlateLetters.h"
#include "tools/scenekit/DataWriter.h"

namespace cargen {
namespace {

// Four bytes in the order r, g, b, a, with no padding: Picture::Write passes an array of these
// straight to the PNG writer as 4-channel rows of width * 4 bytes.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};
// Clear, but white: filtering at a glyph's edges then blends towards white, never towards a
// dark seam.
constexpr Rgba kClearWhite{255, 255, 255, 0};

// Rows top-down, as PNG stores them.
class Picture {
 public:
  Picture(int width, int height, Rgba fill = kClear)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Replaces the pixel, alpha included, with no blending. Points outside the picture are ignored,
  // so callers may draw over the edge.
  void Set(int x, int y, Rgba c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<size_t>(y * width_ + x)] = c;
  }
  // Every pixel whose centre, in 0..1 of the picture, `inside` accepts.
  void Paint(const std::function<bool(float, float)>& inside, Rgba c) {
    // v grows downwards with y, so v = 0 is the top edge. Shapes that point up or down depend on
    // this.
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (inside((static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                   (static_cast<float>(y) + 0.5f) / static_cast<float>(height_)))
          Set(x, y, c);
  }
  // The left and top edges are included, the right and bottom ones are not, so rectangles that
  // share an edge don't overlap. Pixels count by their centres: in a picture 32 high, v < 0.08
  // takes the rows at 0.016, 0.047 and 0.078, three in all.
  void Rect(float x0, float y0, float x1, float y1, Rgba c) {
    Paint([=](float u, float v) { return u >= x0 && u < x1 && v >= y0 && v < y1; }, c);
  }
  // The radius is a share of the width and of the height alike, so a disc is round only in a
  // square picture, as the ones drawn with it here are.
  void Disc(float cx, float cy, float radius, Rgba c) {
    Paint([=](float u, float v) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) < radius * radius; }, c);
  }
  bool Write(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    // The error code is not looked at here: a folder that could not be made shows up as a failure
    // to write the PNG just below.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The picture is written beside its target under another name first, so a write that breaks
    // off leaves the target file as it was.
    const std::string part = file.string() + ".part";
    if (!stbi_write_png(part.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
      error = "cannot write " + part;
      return false;
    }
    return scenekit::MoveIntoPlace(part, file, error);
  }

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

// 5 x 7 glyphs, one text row per line, '#' set.
using Glyph = std::array<const char*, 7>;

// Indexed by the digit's value, 0 to 9, which is also the number in the texture's name.
const std::array<Glyph, 10> kDigits = {{
    {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "},
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},
    {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "},
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "},
}};

// White on clear, so a glyph takes the colour its material gives it.
Picture GlyphPicture(const Glyph& glyph) {
  // 5 · 4 + 2 · 2 = 24 pixels wide and 7 · 4 + 2 · 2 = 32 high. The margin keeps a clear border
  // round the strokes.
  constexpr int kCell = 4, kMargin = 2;
  Picture p(5 * kCell + 2 * kMargin, 7 * kCell + 2 * kMargin, kClearWhite);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col)
      if (glyph[static_cast<size_t>(row)][col] == '#')
        for (int y = 0; y < kCell; ++y)
          for (int x = 0; x < kCell; ++x) p.Set(kMargin + col * kCell + x, kMargin + row * kCell + y, kWhite);
  return p;
}

// The plate letters from the UI font, white on clear like the digits and as tall, drawn finer.
// Wider than a digit, as the plate's letter slot is: the widest letters (sin, sad) then fit at
// the height of the tallest.
bool LetterPictures(const std::filesystem::path& fontFile, std::vector<Picture>& pictures, std::string& error) {
  constexpr int kWidth = 80, kHeight = 64, kMargin = 5;
  std::vector<std::vector<uint8_t>> coverages;
  if (!DrawPlateLetters(fontFile, kWidth, kHeight, kMargin, coverages, error)) return false;
  pictures.clear();
  for (const std::vector<uint8_t>& coverage : coverages) {
    // The reference holds until the next emplace_back, which may move the vector's contents. It is
    // used within this pass of the loop only.
    Picture& picture = pictures.emplace_back(kWidth, kHeight);
    // The font's coverage becomes the alpha while the colour stays white even where the alpha is
    // 0, for the same reason as kClearWhite.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) picture.Set(x, y, {255, 255, 255, coverage[static_cast<size_t>(y * kWidth + x)]});
  }
  return true;
}

// Plate backgrounds: white and yellow take black glyphs, black and red white ones.
Picture FramePicture(int i) {
  // There is one ground per name in the frames table, so i must stay within 0 to 3. A longer table
  // needs more colours here.
  const Rgba grounds[4] = {{240, 240, 235, 255}, {245, 200, 40, 255}, {25, 25, 28, 255}, {175, 25, 25, 255}};
  Picture p(128, 32, grounds[i]);
  p.Rect(0, 0, 1, 0.08f, {60, 60, 60, 255});
  p.Rect(0, 0.92f, 1, 1, {60, 60, 60, 255});
  p.Rect(0, 0, 0.12f, 1, {20, 60, 170, 255});  // the country strip
  p.Rect(0.02f, 0.3f, 0.1f, 0.45f, {40, 160, 60, 255});
  p.Rect(0.02f, 0.45f, 0.1f, 0.6f, kWhite);
  p.Rect(0.02f, 0.6f, 0.1f, 0.75f, {200, 30, 30, 255});
  return p;
}

// Body decals multiply the paint: white leaves it, grey darkens it.
Picture DecalPicture(int i) {
  Picture p(64, 64, kWhite);
  // Plain white multiplies the paint by one, so decal 0 shows the bare paint.
  if (i == 0) return p;
  const Rgba dark{60, 60, 64, 255}, mid{150, 150, 155, 255};
  // Decal 8, for example, gives 7 % 6 = 1 and 7 / 6 = 1: twin stripes in the second size, in the
  // lighter ink. With 24 names the last decal is 23, so the sixth kind gets three sizes where the
  // others get four.
  const int kind = (i - 1) % 6, step = (i - 1) / 6;  // 6 kinds, 4 sizes
  // The sizes are 0.06, 0.11, 0.16 and 0.21. The centre stripe uses this as its half width, each
  // twin stripe as its full width.
  const float w = 0.06f + 0.05f * static_cast<float>(step);
  const Rgba ink = step % 2 == 0 ? dark : mid;
  switch (kind) {
    case 0:  // one centre stripe
      p.Rect(0.5f - w, 0, 0.5f + w, 1, ink);
      break;
    case 1:  // twin stripes
      p.Rect(0.3f - w * 0.5f, 0, 0.3f + w * 0.5f, 1, ink);
      p.Rect(0.7f - w * 0.5f, 0, 0.7f + w * 0.5f, 1, ink);
      break;
    case 2: {  // checks
      // 2, 4, 6 or 8 squares along a side. A square is inked where its column and row add up to an
      // even number, so the top left one is.
      const int cells = 2 + 2 * step;
      p.Paint([cells](float u, float v) { return (static_cast<int>(u * cells) + static_cast<int>(v * cells)) % 2 == 0; },
              ink);
      break;
    }
    case 3:  // diagonal band
      p.Paint([w](float u, float v) { return std::fabs(u - v) < w * 1.5f; }, ink);
      break;
    case 4: {  // dots
      const int n = 2 + step;
      p.Paint(
          [n](float u, float v) {
            // The position within the dot's own cell, measured from the cell's centre (-0.5 to
            // 0.5). The limit 0.09 is 0.3 squared, so a dot's radius is 0.3 of its cell and dots
            // don't touch.
            const float fu = u * n - std::floor(u * n) - 0.5f, fv = v * n - std::floor(v * n) - 0.5f;
            return fu * fu + fv * fv < 0.09f;
          },
          ink);
      break;
    }
    default:  // zigzag flame edge along the bottom
      // The fabs term is a triangle wave that runs three times across the width between 0 and 1.
      // The edge therefore moves between v = 0.55 - w at its three tips and 0.7 - w in the
      // valleys, and a larger w raises the whole edge.
      p.Paint([w](float u, float v) { return v > 0.55f - w + 0.15f * std::fabs(std::fmod(u * 6, 2.f) - 1); }, ink);
      break;
  }
  return p;
}

// Emoji 0 stays fully clear. The others are a face disc, then eyes, then a mouth. Eyes and mouth
// are picked by separate tests on i, so a number that is missing from one of them gets round eyes
// or the smile there.
Picture EmojiPicture(int i) {
  Picture p(64, 64);
  if (i == 0) return p;
  const Rgba face = i == 5 ? Rgba{220, 60, 40, 255} : Rgba{250, 205, 40, 255};
  const Rgba ink{40, 30, 20, 255};
  p.Disc(0.5f, 0.5f, 0.45f, face);
  // Eyes.
  if (i == 4) {  // heart eyes
    // Two overlapping discs make the lobes of the heart and a triangle narrowing to a point at v =
    // 0.5 makes the rest, once about each eye's centre.
    for (float x : {0.33f, 0.67f}) {
      p.Disc(x - 0.04f, 0.36f, 0.06f, {220, 30, 50, 255});
      p.Disc(x + 0.04f, 0.36f, 0.06f, {220, 30, 50, 255});
      p.Paint([x](float u, float v) { return v > 0.37f && v < 0.5f && std::fabs(u - x) < (0.5f - v) * 0.9f; },
              {220, 30, 50, 255});
    }
  } else if (i == 6) {  // sunglasses
    p.Rect(0.2f, 0.3f, 0.8f, 0.34f, ink);
    p.Disc(0.34f, 0.38f, 0.1f, ink);
    p.Disc(0.66f, 0.38f, 0.1f, ink);
  } else if (i == 3) {  // wink
    p.Disc(0.33f, 0.38f, 0.06f, ink);
    p.Rect(0.58f, 0.37f, 0.76f, 0.41f, ink);
  } else if (i == 10) {  // asleep
    p.Rect(0.24f, 0.38f, 0.42f, 0.41f, ink);
    p.Rect(0.58f, 0.38f, 0.76f, 0.41f, ink);
  } else if (i == 9) {  // star eyes
    for (float x : {0.33f, 0.67f}) {
      p.Rect(x - 0.08f, 0.36f, x + 0.08f, 0.4f, {255, 255, 255, 255});
      p.Rect(x - 0.02f, 0.28f, x + 0.02f, 0.48f, {255, 255, 255, 255});
    }
  } else {
    p.Disc(0.33f, 0.38f, 0.06f, ink);
    p.Disc(0.67f, 0.38f, 0.06f, ink);
  }
  // Mouths.
  switch (i) {
    case 2:  // sad
      // v grows downwards, so adding the squared term makes the corners droop: the line runs from
      // v = 0.62 in the middle to about 0.73 at its ends.
      p.Paint([](float u, float v) { return std::fabs((u - 0.5f) * (u - 0.5f) * 2.2f + 0.62f - v) < 0.03f && std::fabs(u - 0.5f) < 0.22f; }, ink);
      break;
    case 5:  // angry
      p.Rect(0.32f, 0.68f, 0.68f, 0.72f, ink);
      break;
    case 7:  // surprised
      p.Disc(0.5f, 0.7f, 0.09f, ink);
      break;
    case 8:  // tongue
      p.Rect(0.3f, 0.64f, 0.7f, 0.68f, ink);
      p.Disc(0.56f, 0.72f, 0.08f, {230, 80, 110, 255});
      break;
    default:  // smile
      // The sad mouth's curve turned over: lowest in the middle at v = 0.78, rising to about 0.65
      // at the ends.
      p.Paint([](float u, float v) { return std::fabs(0.78f - (u - 0.5f) * (u - 0.5f) * 2.2f - v) < 0.03f && std::fabs(u - 0.5f) < 0.24f; }, ink);
      break;
  }
  return p;
}

// Sticker 0 is fully clear. From 1 on, shapes repeat every five numbers and colours every six, so
// no two stickers in a table of 20 share both shape and colour.
Picture StickerPicture(int i) {
  Picture p(64, 64);
  if (i == 0) return p;
  const Rgba colours[6] = {{230, 40, 40, 230}, {40, 110, 230, 230}, {250, 250, 250, 230},
                           {250, 190, 30, 230}, {40, 190, 80, 230}, {170, 60, 200, 230}};
  // Stepping by 5 in a list of 6 walks it backwards: sticker 1 takes colour 5, sticker 2 colour 4,
  // sticker 6 colour 0.
  const Rgba c = colours[(i * 5) % 6];
  switch ((i - 1) % 5) {
    case 0:  // heart
      p.Disc(0.36f, 0.38f, 0.16f, c);
      p.Disc(0.64f, 0.38f, 0.16f, c);
      // At v = 0.38 the triangle is about 0.31 wide to either side, which meets the outer edges of
      // the two discs (0.5 - 0.2 = 0.3), so the outline has no marked step.
      p.Paint([](float u, float v) { return v > 0.38f && v < 0.85f && std::fabs(u - 0.5f) < (0.85f - v) * 0.65f; }, c);
      break;
    case 1:  // star
      p.Paint(
          [](float u, float v) {
            const float x = u - 0.5f, y = v - 0.5f;
            const float angle = std::atan2(y, x), r = std::sqrt(x * x + y * y);
            // |cos(2.5 · angle)| peaks every 72 degrees, which gives five points. The radius
            // swings between 0.2 in the notches and 0.4 at the tips.
            return r < 0.2f + 0.2f * std::fabs(std::cos(angle * 2.5f));
          },
          c);
      break;
    case 2:  // ring
      p.Paint([](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f);
        return r > 0.28f && r < 0.42f;
      }, c);
      break;
    case 3:  // arrow
      p.Rect(0.15f, 0.42f, 0.6f, 0.58f, c);
      p.Paint([](float u, float v) { return u >= 0.6f && u < 0.9f && std::fabs(v - 0.5f) < (0.9f - u) * 0.9f; }, c);
      break;
    default:  // bars of a banner, wider with each step
      // This shape falls to stickers 5, 10 and 15, which get 2, 3 and 4 bars. The fourth bar ends
      // at v = 0.73, still inside the picture.
      for (int bar = 0; bar < 2 + (i - 1) / 5; ++bar) {
        const float y = 0.2f + 0.15f * static_cast<float>(bar);
        p.Rect(0.1f, y, 0.9f, y + 0.08f, c);
      }
      break;
  }
  return p;
}

// A studio (0) or an open sky (1), seen in the body's reflections.
Picture CubeStrip(int i) {
  // The six faces are stacked top to bottom in one picture of 32 by 192 pixels. Face 2 is the one
  // looking up and face 3 the one looking down, which agrees with the common order +x, -x, +y, -y,
  // +z, -z.
  constexpr int kSize = 32;
  Picture p(kSize, 6 * kSize);
  const Rgba up = i == 0 ? Rgba{235, 235, 240, 255} : Rgba{120, 170, 235, 255};
  const Rgba horizon = i == 0 ? Rgba{120, 120, 128, 255} : Rgba{215, 225, 235, 255};
  const Rgba down = i == 0 ? Rgba{45, 45, 50, 255} : Rgba{90, 80, 65, 255};
  auto mix = [](Rgba a, Rgba b, float t) {
    // y - x is worked out as int, so a fade towards a darker value goes negative as it should
    // instead of wrapping round.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
  };
  for (int face = 0; face < 6; ++face) {
    for (int y = 0; y < kSize; ++y) {
      const float t = static_cast<float>(y) / (kSize - 1);  // 0 at the top of the face
      // Side faces fade from up through the horizon at mid-height to down. Their first and last
      // rows have exactly the colours of the top and bottom faces, so no seam shows where they
      // meet.
      Rgba c = face == 2 ? up : face == 3 ? down : t < 0.5f ? mix(up, horizon, t * 2) : mix(horizon, down, t * 2 - 1);
      // The limits on t pick rows 7 to 9 of a face, and x / 6 being even picks columns 0-5, 12-17
      // and 24-29: three short strips per side face.
      for (int x = 0; x < kSize; ++x) {
        // Studio lights: bright strips on the side faces.
        const bool strip = i == 0 && face != 2 && face != 3 && t > 0.2f && t < 0.3f && (x / 6) % 2 == 0;
        p.Set(x, face * kSize + y, strip ? kWhite : c);
      }
    }
  }
  return p;
}

// White throughout, with the shape in the alpha alone. Squaring makes it fall off fast: halfway
// out the alpha is 63 of 255. The outermost pixels come out at 0, so the edge of the square
// doesn't show.
Picture LightPool() {
  Picture p(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float r = std::hypot((x + 0.5f) / 32.f - 1, (y + 0.5f) / 32.f - 1);
      const float a = std::clamp(1.f - r, 0.f, 1.f);
      p.Set(x, y, {255, 255, 255, static_cast<uint8_t>(255 * a * a)});
    }
  return p;
}

// A round puff, dense in the middle and fading to nothing at the rim, so particles read as
// smoke and flame instead of squares.
Picture Puff() {
  Picture p(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float r = std::hypot((x + 0.5f) / 32.f - 1, (y + 0.5f) / 32.f - 1);
      const float a = std::clamp(1.f - r, 0.f, 1.f);
      // a to the power 1.5 falls off more gently than the light pool's square: halfway out the
      // alpha is 90 instead of 63.
      p.Set(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::sqrt(a) * a)});
    }
  return p;
}

std::vector<std::string> Names(const std::string& stem, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// initialisers follow the order of LookTables' fields, and the counts must match what the drawing
// functions can handle, such as ten digits and four frames.
const LookTables& LookTextureNames() {
  static const LookTables tables = {
      Names("Cars/Plate/Digit", 10),
      Names("Cars/Plate/Letter", 15),
      Names("Cars/Plate/Frame", 4),
      Names("Cars/Decals/Decal", 24),
      Names("Cars/Emoji/Emoji", 11),
      Names("Cars/Stickers/Sticker", 20),
      {"Cars/Reflections/Studio_Cube", "Cars/Reflections/Sky_Cube"},
      "Cars/LightPool",
      "Cars/Puff",
  };
  return tables;
}

// Stops at the first failure with `error` set. Pictures already written by then stay on disk.
bool WriteLookTextures(const std::filesystem::path& root, std::string& error) {
  const LookTables& names = LookTextureNames();
  // Asset names contain slashes, so "Cars/Puff" becomes textures/Cars/Puff.png, and Picture::Write
  // creates the folders.
  const auto file = [&root](const std::string& name) { return root / "textures" / (name + ".png"); };
  auto write = [&](const std::vector<std::string>& table, const std::function<Picture(int)>& draw) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (!draw(static_cast<int>(i)).Write(file(table[i]), error)) return false;
    }
    return true;
  };
  const std::filesystem::path font = root / "fonts" / "NotoSansArabic-Regular.ttf";
  std::vector<Picture> letters;
  if (!LetterPictures(font, letters, error)) return false;
  // The names and the letter shapes are kept in separate places. Without this check a letter added
  // to just one of them would leave a name without a picture, or index past the end of the names.
  if (letters.size() != names.letters.size()) {
    error = "the plate's letter table and its pictures differ in length";
    return false;
  }
  for (size_t i = 0; i < letters.size(); ++i)
    if (!letters[i].Write(file(names.letters[i]), error)) return false;
  return write(names.digits, [](int i) { return GlyphPicture(kDigits[static_cast<size_t>(i)]); }) &&
         write(names.frames, FramePicture) && write(names.decals, DecalPicture) && write(names.emoji, EmojiPicture) &&
         write(names.stickers, StickerPicture) && write(names.cubes, CubeStrip) &&
         LightPool().Write(file(names.lightPool), error) && Puff().Write(file(names.puff), error);
}

}  // namespace cargen
