// A screenshot taken through the real window and GL backend lands in the user's pictures
// folder as a PNG that shows the brand overlay and none of the driving buttons, which
// come back afterwards. Needs a display (the tests run under Xvfb); skipped without one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/DesktopDeviceBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "shell/media/PictureCapture.h"
#include "shell/media/TakeShot.h"
#include "tests/ui/UiTest.h"

// Read by the leak checker of sanitizer builds. SDL's video start asks libdbus for a
// session bus; without one (CI, Xvfb) libdbus keeps its error buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Color;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
const Color kBackground{0.1f, 0.3f, 0.6f, 1};
const Color kBrand{0.95f, 0.8f, 0.1f, 1};
const Color kButtons{0.9f, 0.1f, 0.1f, 1};

class ScreenshotTest : public UiTest {
 protected:
  // One window for the whole program, never closed (the software GL driver leaks a little
  // each time it is unloaded, which the leak checker would report).
  static engine::Window* SharedWindow() {
    static engine::Window* const window = [] {
      engine::WindowSettings settings;
      settings.title = "screenshot test";
      settings.width = kWidth;
      settings.height = kHeight;
      settings.resizable = false;
      settings.vsync = false;
      return engine::Window::Open(settings).release();
    }();
    return window;
  }

  ScreenshotTest() {
    const char* saved = getenv("XDG_PICTURES_DIR");
    if (saved != nullptr) savedPictures_ = saved;
    setenv("XDG_PICTURES_DIR", (dataDir() / "Pictures").c_str(), 1);
    engine::DeviceBridge::SetActive(std::make_shared<engine::DesktopDeviceBridge>());
    engine::DeviceBridge::Active().SetToastListener([this](const engine::Toast& t) { toasts.push_back(t); });
  }
  ~ScreenshotTest() override {
    if (savedPictures_) setenv("XDG_PICTURES_DIR", savedPictures_->c_str(), 1);
    else unsetenv("XDG_PICTURES_DIR");
  }

  void SetUp() override {
    if (SharedWindow() == nullptr) GTEST_SKIP() << "no display or no OpenGL 3.3 context";
    engine::Screen::SetResolution(kWidth, kHeight, false);
    ASSERT_TRUE(engine::RenderSystem::Of().UseGpu());
  }

  engine::GameObject* Box(const std::string& name, engine::Vec2 position, Color color, bool active = true) {
    engine::GameObject* box = Element(name, nullptr, position, {120, 80});
    box->GetComponent<engine::Image>()->color = color;
    box->SetActive(active);
    return box;
  }

  std::vector<engine::Toast> toasts;

 private:
  std::optional<std::string> savedPictures_;
};

TEST_F(ScreenshotTest, PictureHasTheBrandAndNoButtonsAndTheButtonsComeBack) {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject().SetTag("MainCamera");
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackground;
  auto* shot = engine::GameObject::Create("Shot")->AddComponent<TakeShot>();
  shot->BrandShot = Box("Brand", {20, 20}, kBrand, false);
  shot->LookDashboard = Box("Dashboard", {200, 20}, kButtons);
  shot->BackBtn = Box("Back", {340, 20}, kButtons);
  shot->TakeShotIcon = Box("Icon", {480, 20}, kButtons);
  Frame();

  shot->Take();
  Frame(3);

  const fs::path folder = dataDir() / "Pictures" / engine::DesktopDeviceBridge::kPicturesSubfolder;
  ASSERT_TRUE(fs::is_directory(folder));
  std::optional<fs::path> saved;
  for (const auto& entry : fs::directory_iterator(folder)) saved = entry.path();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->filename().string().starts_with(PictureCapture::kTitlePrefix)) << *saved;
  const auto picture = engine::Texture::LoadPng(saved->string());
  ASSERT_NE(picture, nullptr) << "a valid PNG";
  ASSERT_EQ(picture->Width(), kWidth);
  const auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
  };
  EXPECT_TRUE(near(picture->GetPixel(80, 60), kBrand)) << "the brand overlay is in the picture";
  for (const int x : {260, 400, 540}) {
    EXPECT_TRUE(near(picture->GetPixel(x, 60), kBackground)) << "no driving button at x " << x;
  }

  EXPECT_FALSE(shot->BrandShot->ActiveSelf());
  EXPECT_TRUE(shot->LookDashboard->ActiveSelf() && shot->BackBtn->ActiveSelf() && shot->TakeShotIcon->ActiveSelf());
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, shot->Matn);
  EXPECT_EQ(toasts[0].length, engine::ToastLength::Long);
}

}  // namespace
}  // namespace game
