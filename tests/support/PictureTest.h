#pragma once
// Fixture for tests that draw through the real window: the window opened at a fixed size
// on the GPU (the test is skipped without a display or an OpenGL 3.3 context), and
// Picture(), which draws one frame into a PNG in the test's data folder and loads it back;
// the frames between pictures are simulated but not drawn.
// RENDER_TEST_PICTURES=<folder> keeps every picture there as well. `Base` is the headless
// fixture the test builds on (EngineTest or one derived from it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/render/GlLeakCheck.h"
#include "tests/support/EngineTest.h"

template <class Base = EngineTest>
class PictureTest : public Base {
 protected:
  PictureTest(std::string title, int width, int height) : title_(std::move(title)), width_(width), height_(height) {}

  // Derived fixtures call this first and stop when it skipped or failed (Opened() false).
  void SetUp() override {
    engine::WindowSettings settings;
    settings.title = title_;
    settings.width = width_;
    settings.height = height_;
    settings.resizable = false;
    settings.vsync = false;
    window_ = engine::Window::Open(settings);
    if (!window_) GTEST_SKIP() << "no display or no OpenGL 3.3 context";
    render_test::OpenedGlContext();
    ASSERT_TRUE(engine::RenderSystem::Of().UseGpu());
    engine::RenderSystem::Of().drawOnlyScreenshots = true;
  }
  void TearDown() override {
    window_.reset();
    engine::Screen::SetResolution(1280, 720, false);
  }
  bool Opened() const { return window_ != nullptr && !::testing::Test::HasFatalFailure(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // One frame of `step` seconds drawn and kept as `name`; null (and a failure) when it
  // could not be saved.
  std::shared_ptr<engine::Texture> Picture(const std::string& name, float step = 1.f / 60.f) {
    const auto path = this->dataDir() / name;
    engine::RenderSystem::Of().RequestScreenshot(path.string());
    this->runtime().RunFrames(1, step);
    EXPECT_TRUE(engine::RenderSystem::Of().LastScreenshotSaved()) << name;
    if (const char* keep = std::getenv("RENDER_TEST_PICTURES"))
      std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    return engine::Texture::LoadPng(path.string());
  }

 private:
  std::string title_;
  int width_, height_;
  std::unique_ptr<engine::Window> window_;
};
