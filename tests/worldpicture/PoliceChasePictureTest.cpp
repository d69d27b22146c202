// A police chase as the player sees it through the real window: the wanted stars lit at
// the top of the screen and police coming for the car. Needs a display (run under
// scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder> keeps the
// picture there.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/PictureTest.h"
#include "tests/world/CityRun.h"
#include "world/police/PoliceChaseV3.h"

namespace {

class PoliceChasePictureTest : public PictureTest<CityRun> {
 protected:
  PoliceChasePictureTest() : PictureTest("police", 1280, 720) {}
};

TEST_F(PoliceChasePictureTest, StarsLightOverTheHudWhileThePoliceCome) {
  ASSERT_TRUE(Enter());
  game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  for (int i = 0; i < 11; ++i) chase->KillPeopoleCalled();
  Run(2);
  const auto picture = Picture("police_chase.png");
  ASSERT_NE(picture, nullptr);
  // Two of the five stars at the top centre are lit yellow.
  int yellow = 0;
  for (int y = picture->Height() - 160; y < picture->Height(); ++y) {
    for (int x = picture->Width() / 2 - 140; x < picture->Width() / 2 + 140; ++x) {
      const engine::Color c = picture->GetPixel(x, y);
      yellow += c.r > 0.8f && c.g > 0.7f && c.b < 0.3f ? 1 : 0;
    }
  }
  EXPECT_GT(yellow, 400);
}

}  // namespace
