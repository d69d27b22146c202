// A close look at a car's rear plate through the real window: the Persian letter between the
// digits, a tall one as tall as they are and the wide ones at the same scale. Needs a display (run under scripts/with-display.sh); skipped without one.
// RENDER_TEST_PICTURES=<folder> keeps the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "garage/customization/Customizeation_V3.h"
#include "tests/carpicture/CarPictureTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

using namespace engine;

namespace {

class PlatePictureTest : public CarPictureTest {
 protected:
  PlatePictureTest() : CarPictureTest("plate close-up", 200) {}
  void SetUp() override {
    CarPictureTest::SetUp();
    if (Opened()) Sun({40, 20, 0});
  }
};

TEST_F(PlatePictureTest, TheRearPlateReadsCleanlyWithItsPersianLetter) {
  game::Dravik_CarControllerV3* car = Spawn("Cars/Car0", {0, 0.6f, 0});
  ASSERT_NE(car, nullptr);
  Step(60);
  auto* look = car->GetComponent<game::Customizeation_V3>();
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->PelakRear);
  look->ChangePelakNumbers(1, 2, 3, 4, 5, 6, 7);
  const Transform& plate = look->PelakRear->transform();
  const Vec3 at = plate.Position() - car->transform().Forward() * 0.75f + Vec3(0, 0.04f, 0);
  Camera* camera = View(at, plate.Position(), 40);
  const auto& glyphs = look->PlateGlyphs(true);
  ASSERT_GE(glyphs.size(), 4u);
  // The rows of dark ink within glyph `g`'s quad (the plate's grey edges lie outside it).
  const auto inkHeight = [&](const Texture& picture, size_t g) {
    const Transform& glyph = glyphs[g]->transform();
    const Vec3 half = glyph.Up() * (glyph.LossyScale().y * 0.48f);
    const Vec3 side = glyph.Right() * (glyph.LossyScale().x * 0.45f);
    const float x0 = camera->WorldToScreenPoint(glyph.Position() - side).x;
    const float x1 = camera->WorldToScreenPoint(glyph.Position() + side).x;
    const float y0 = camera->WorldToScreenPoint(glyph.Position() - half).y;
    const float y1 = camera->WorldToScreenPoint(glyph.Position() + half).y;
    int first = -1, last = -1;
    for (int y = static_cast<int>(std::min(y0, y1)); y <= static_cast<int>(std::max(y0, y1)); ++y)
      for (int x = static_cast<int>(std::min(x0, x1)); x <= static_cast<int>(std::max(x0, x1)); ++x) {
        const Color p = picture.GetPixel(x, y);
        if ((p.r + p.g + p.b) / 3 > 0.25f) continue;
        if (first < 0) first = y;
        last = y;
      }
    return first < 0 ? 0 : last - first + 1;
  };
  struct Case {
    int letter;
    const char* name;
    float low, high;  // the letter's ink height against the digit's beside it
  };
  // Lam stands as tall as the digits; sin and sad, wide and low, keep their size against it.
  for (const Case& c : {Case{8, "plate_lam.png", 0.85f, 1.1f}, Case{3, "plate_sin.png", 0.45f, 0.8f},
                        Case{4, "plate_sad.png", 0.45f, 0.8f}}) {
    SCOPED_TRACE(c.name);
    look->ChangePelakAlphabets(c.letter);
    Step(2);
    const auto picture = Picture(c.name, kStep);
    ASSERT_TRUE(picture);
    const int digit = inkHeight(*picture, 3);
    ASSERT_GT(digit, 40) << "the plate fills the view";
    const float ratio = static_cast<float>(inkHeight(*picture, 2)) / static_cast<float>(digit);
    EXPECT_GT(ratio, c.low);
    EXPECT_LT(ratio, c.high);
  }
}

}  // namespace
