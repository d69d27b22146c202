// A police chase as the player sees it through the real window: the wanted stars lit at
// the top of the screen and police coming for the car. Needs a display (run under
// scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder> keeps the
// picture there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/render/GlLeakCheck.h"
#include "tests/world/CityRun.h"
#include "world/police/PoliceChaseV3.h"

namespace {

class PoliceChasePictureTest : public CityRun {
 protected:
  void SetUp() override {
    engine::WindowSettings settings;
    settings.title = "police";
    settings.width = 1280;
    settings.height = 720;
    settings.resizable = false;
    settings.vsync = false;
    window_ = engine::Window::Open(settings);
    if (!window_) GTEST_SKIP() << "no display or no OpenGL 3.3 context";
    render_test::OpenedGlContext();
    ASSERT_TRUE(engine::RenderSystem::Of().UseGpu());
  }
  void TearDown() override { window_.reset(); }

  std::unique_ptr<engine::Window> window_;
};

TEST_F(PoliceChasePictureTest, StarsLightOverTheHudWhileThePoliceCome) {
  ASSERT_TRUE(Enter());
  game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  for (int i = 0; i < 11; ++i) chase->KillPeopoleCalled();
  Run(2);
  const auto path = dataDir() / "police_chase.png";
  engine::RenderSystem::Of().RequestScreenshot(path.string());
  Run(kFrame);
  ASSERT_TRUE(engine::RenderSystem::Of().LastScreenshotSaved());
  if (const char* keep = std::getenv("RENDER_TEST_PICTURES"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / "police_chase.png",
                               std::filesystem::copy_options::overwrite_existing);
  const auto picture = engine::Texture::LoadPng(path.string());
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
