// The plate letters are drawn from the UI font at one scale, so a wide letter is not shrunk
// against a tall one to fill its picture alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/content/ContentTest.h"
#include "tools/cargen/PlateLetters.h"

namespace {

constexpr int kMargin = 5;

// Rows from the first to the last that hold ink.
int InkHeight(const std::vector<uint8_t>& coverage, int width) {
  int first = -1, last = -1;
  for (size_t i = 0; i < coverage.size(); ++i)
    if (coverage[i] > 127) {
      const int row = static_cast<int>(i) / width;
      if (first < 0) first = row;
      last = row;
    }
  return first < 0 ? 0 : last - first + 1;
}

TEST_F(ContentTest, PlateLettersKeepTheirSizesAgainstEachOther) {
  const std::filesystem::path font = Generated("fonts/NotoSansArabic-Regular.ttf");
  const std::vector<char32_t>& letters = cargen::PlateLetters();
  const auto index = [&letters](char32_t letter) {
    return static_cast<size_t>(std::find(letters.begin(), letters.end(), letter) - letters.begin());
  };
  const size_t sin = index(U'\u0633'), sad = index(U'\u0635'), lam = index(U'\u0644');
  ASSERT_LT(std::max({sin, sad, lam}), letters.size());
  // In the plate's tall picture and in a wide one the letters' heights keep one ratio: fitting
  // each letter alone would grow the wide sin and sad to the full height of the wide picture.
  struct Box {
    int width, height;
  };
  std::vector<float> ratios;
  for (const Box box : {Box{48, 64}, Box{160, 64}}) {
    SCOPED_TRACE(std::to_string(box.width) + " x " + std::to_string(box.height));
    std::vector<std::vector<uint8_t>> coverages;
    std::string error;
    ASSERT_TRUE(cargen::DrawPlateLetters(font, box.width, box.height, kMargin, coverages, error)) << error;
    ASSERT_EQ(coverages.size(), letters.size());
    int tallest = 0;
    for (const auto& coverage : coverages) {
      const int height = InkHeight(coverage, box.width);
      EXPECT_GT(height, 0);
      EXPECT_LE(height, box.height - 2 * kMargin + 1) << "inside the margin";
      tallest = std::max(tallest, height);
    }
    const int lamHeight = InkHeight(coverages[lam], box.width);
    EXPECT_GE(lamHeight, tallest - 2) << "lam is among the tallest letters";
    ratios.push_back(static_cast<float>(InkHeight(coverages[sin], box.width)) / static_cast<float>(lamHeight));
    EXPECT_NEAR(InkHeight(coverages[sad], box.width), InkHeight(coverages[sin], box.width), 3) << "sad and sin alike";
  }
  EXPECT_NEAR(ratios[0], ratios[1], 0.06f) << "one scale in both pictures";
  EXPECT_LT(ratios[1], 0.8f) << "sin stays lower than lam";
}

}  // namespace
