// Draws a canvas over a small scene through the real window and GL backend and
// checks facts of the picture. Needs a display (CI runs the tests under
// xvfb-run); skipped without one. RENDER_TEST_PICTURES=<folder> also keeps the
// picture there, for looking at it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/DeviceBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShapeForDisplay.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToastPanel.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiTest.h"

using namespace engine;

// Read by the leak checker of sanitizer builds. SDL's video start asks libdbus for a
// session bus; without one (CI, Xvfb) libdbus keeps its error buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The stored question "is (A) applied?", already shaped and in display order, with a name for (A).
const std::string kQuestion =
    "\u061F \uFEA9\uFEEE\uFEB7 \uFEDD\uFE8E\uFEE4\uFECB\uFE8D Turbo \uFEE6\uFBFE\uFE8D";

class GlUiTest : public UiTest {
 protected:
  // One window for the whole program, never closed: the software GL driver leaks a
  // little each time it is unloaded, which the leak checker would report. This
  // program holds only drawing tests, so no headless test runs beside the window.
  static Window* SharedWindow() {
    static Window* const window = [] {
      WindowSettings settings;
      settings.title = "ui test";
      settings.width = kWidth;
      settings.height = kHeight;
      settings.resizable = false;
      settings.vsync = false;
      return Window::Open(settings).release();
    }();
    return window;
  }

  void SetUp() override {
    if (SharedWindow() == nullptr) GTEST_SKIP() << "no display or no OpenGL 3.3 context";
    Screen::SetResolution(kWidth, kHeight, false);
    ASSERT_TRUE(RenderSystem::Of().UseGpu());
  }

  Image* Box(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, Color color) {
    auto* image = Element(name, parent, position, size)->GetComponent<Image>();
    image->color = color;
    return image;
  }
  Text* Label(const std::string& name, GameObject* parent, const std::string& text, int size, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* object = Element(name, parent, {0, 0}, {0, 0}, false);
    object->GetComponent<RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->settings.fontSize = size;
    label->settings.alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
  }

  // A lit box in front of the camera with a world-space bar above it, then the canvas.
  void BuildScene() {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 1.5f, -6});
    cam->transform().LookAt(Vec3(0, 1, 0));
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.12f, 0.14f, 0.18f, 1};
    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>()->type = LightType::Directional;
    auto* car = GameObject::Create("Car");
    car->transform().SetPosition({-3, 0.5f, 0});
    car->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(PrimitiveType::Box));
    auto material = std::make_shared<Material>("Standard");
    material->SetColor({0.8f, 0.5f, 0.2f, 1});
    car->AddComponent<MeshRenderer>()->SetSharedMaterial(material);

    auto* tag = GameObject::Create("Health")->AddComponent<Canvas>();
    tag->renderMode = RenderMode::WorldSpace;
    tag->GetComponent<RectTransform>()->SetSizeDelta({200, 30});
    tag->transform().SetPosition({-3, 1.4f, 0});
    tag->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* bar = Element("Bar", &tag->gameObject(), {0, 0}, {0, 0});
    bar->GetComponent<RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
    auto* fill = bar->GetComponent<Image>();
    fill->color = {0.9f, 0.1f, 0.1f, 1};
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0.7f);

    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;

    auto& dialog = Box("Dialog", nullptr, {340, 160}, {760, 420}, {0.95f, 0.95f, 0.97f, 0.95f})->gameObject();
    auto* title = Element("Title", &dialog, {0, 300}, {760, 100}, false);
    question = title->AddComponent<Text>();
    question->SetText(kQuestion);
    question->settings.fontSize = 44;
    question->settings.alignment = TextAnchor::MiddleCenter;
    question->color = Color::Black();
    auto* note = Element("Note", &dialog, {0, 240}, {760, 60}, false);
    auto* noteText = note->AddComponent<Text>();
    // Built at run time from logical order: "your car is ready".
    noteText->SetText(ShapeForDisplay(std::string("\u0645\u0627\u0634\u06CC\u0646 \u0634\u0645\u0627 "
                                                  "\u0622\u0645\u0627\u062F\u0647 \u0627\u0633\u062A")));
    noteText->settings.fontSize = 32;
    noteText->settings.alignment = TextAnchor::MiddleCenter;
    noteText->color = {0.2f, 0.2f, 0.5f, 1};

    // Volume slider: grey track, blue fill, white handle.
    auto* track = Box("Volume", &dialog, {80, 170}, {600, 24}, {0.6f, 0.6f, 0.6f, 1});
    auto* fillArea = Element("Fill Area", &track->gameObject(), {0, 0}, {0, 0}, false);
    fillArea->GetComponent<RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
    auto* sliderFill = Box("Fill", fillArea, {0, 0}, {0, 0}, {0.2f, 0.4f, 0.9f, 1});
    auto* handleArea = Element("Handle Slide Area", &track->gameObject(), {0, 0}, {0, 0}, false);
    handleArea->GetComponent<RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
    auto* handle = Element("Handle", handleArea, {0, 0}, {24, 16}, true, Vec2(0.f), Vec2(0.5f));
    slider = track->gameObject().AddComponent<Slider>();
    slider->fillRect = sliderFill->rectTransform();
    slider->handleRect = handle->GetComponent<RectTransform>();
    slider->SetValue(0.65f);

    // Music toggle: white box, green check, label.
    auto* toggleBox = Box("Music", &dialog, {80, 100}, {40, 40}, Color::White());
    auto* check = Box("Checkmark", &toggleBox->gameObject(), {8, 8}, {24, 24}, {0.1f, 0.7f, 0.2f, 1});
    auto* toggle = toggleBox->gameObject().AddComponent<Toggle>();
    toggle->graphic = check;
    toggle->SetIsOn(true);
    auto* musicLabel = Element("Music Label", &dialog, {130, 100}, {200, 40}, false)->AddComponent<Text>();
    musicLabel->SetText("Music");
    musicLabel->settings.fontSize = 28;
    musicLabel->settings.alignment = TextAnchor::MiddleLeft;
    musicLabel->color = Color::Black();
    musicLabel->raycastTarget = false;

    auto* buy = Box("Buy", &dialog, {420, 24}, {150, 56}, {0.2f, 0.7f, 0.3f, 1});
    buy->gameObject().AddComponent<Button>();
    Label("Buy Label", &buy->gameObject(), "Buy", 30, Color::White());
    auto* back = Box("Back", &dialog, {590, 24}, {150, 56}, {0.8f, 0.25f, 0.2f, 1});
    back->gameObject().AddComponent<Button>();
    Label("Back Label", &back->gameObject(), "Back", 30, Color::White());

    ui().Gui().Add(canvasObject, 2, [](ImmediateGui& gui) {
      GuiStyle style;
      style.fontSize = 25;
      style.textColor = Color::White();
      gui.Label({kWidth - 120.f, 10, 120, 40}, "FPS : 60", style);
    });
  }

  std::shared_ptr<Texture> Shoot(const std::string& name) {
    const auto path = dataDir() / (name + ".png");
    RenderSystem::Of().RequestScreenshot(path.string());
    Frame();
    EXPECT_TRUE(RenderSystem::Of().LastScreenshotSaved());
    if (const char* keep = std::getenv("RENDER_TEST_PICTURES"))
      std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    return Texture::LoadPng(path.string());
  }

  static bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
  }

  Camera* camera = nullptr;
  Text* question = nullptr;
  Slider* slider = nullptr;
};

TEST_F(GlUiTest, CanvasDrawsOverTheSceneWithWidgetsAndPersianText) {
  BuildScene();
  Frame(2);
  const auto picture = Shoot("ui-canvas");
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width(), kWidth);

  // Widgets in their colours (sampled away from their labels).
  EXPECT_TRUE(Near(picture->GetPixel(770, 210), {0.2f, 0.7f, 0.3f})) << "Buy button";
  EXPECT_TRUE(Near(picture->GetPixel(1060, 210), {0.8f, 0.25f, 0.2f})) << "Back button";
  EXPECT_TRUE(Near(picture->GetPixel(420 + 600 * 0.3f, 342), {0.2f, 0.4f, 0.9f})) << "slider fill";
  EXPECT_TRUE(Near(picture->GetPixel(420 + 600 * 0.9f, 342), {0.6f, 0.6f, 0.6f})) << "slider track past the value";
  EXPECT_TRUE(Near(picture->GetPixel(440, 280), {0.1f, 0.7f, 0.2f})) << "toggle checkmark";
  EXPECT_TRUE(Near(picture->GetPixel(20, 700), {0.12f, 0.14f, 0.18f})) << "the scene's background around the dialog";

  // The question's ink spans most of its line, and the picture's text is dark on the panel.
  int inkColumns = 0;
  for (int x = 340; x < 1100; ++x) {
    for (int y = 470; y < 550; ++y) {
      if (picture->GetPixel(x, y).r < 0.4f) {
        ++inkColumns;
        break;
      }
    }
  }
  EXPECT_GT(inkColumns, 150) << "question drawn";
  EXPECT_LT(inkColumns, 700) << "with the gaps between words";

  // The immediate-mode label, white at the top right over the scene.
  int bright = 0;
  for (int x = kWidth - 120; x < kWidth; ++x)
    for (int y = kHeight - 50; y < kHeight; ++y) bright += picture->GetPixel(x, y).g > 0.8f ? 1 : 0;
  EXPECT_GT(bright, 50) << "immediate-mode label";

  // The world-space bar sits over the box: red on its filled part, none past the fill.
  const Vec3 filled = camera->WorldToScreenPoint({-3.5f, 1.4f, 0});
  const Vec3 empty = camera->WorldToScreenPoint({-2.2f, 1.4f, 0});
  EXPECT_TRUE(Near(picture->GetPixel(static_cast<int>(filled.x), static_cast<int>(filled.y)), {0.9f, 0.1f, 0.1f}))
      << "world-space bar";
  EXPECT_FALSE(Near(picture->GetPixel(static_cast<int>(empty.x), static_cast<int>(empty.y)), {0.9f, 0.1f, 0.1f}));
}

// A toast the desktop bridge is asked for (a map that failed to load) is drawn over the
// canvas: light letters on a dark panel near the bottom, in the middle.
TEST_F(GlUiTest, ToastIsDrawnOverTheCanvas) {
  BuildScene();
  DeviceBridge::Active().ShowToast("Could not load chalosmap.orbisk", ToastLength::Short);
  Frame(30);
  ASSERT_TRUE(DeviceBridge::Active().CurrentToast().has_value());
  const auto place = ToastPanel::Place(*DeviceBridge::Active().CurrentToast(), {kWidth, kHeight});
  const auto picture = Shoot("ui-toast");
  ASSERT_NE(picture, nullptr);
  const Rect& panel = place.panel;
  EXPECT_TRUE(Near(picture->GetPixel(static_cast<int>(panel.x + 4), static_cast<int>(panel.y + 4)),
                   {0.12f, 0.12f, 0.13f}, 0.08f))
      << "the panel's dark corner over the bright dialog";
  int light = 0;
  for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.Max().x); ++x)
    for (int y = static_cast<int>(panel.y); y < static_cast<int>(panel.Max().y); ++y)
      light += picture->GetPixel(x, y).r > 0.7f ? 1 : 0;
  EXPECT_GT(light, 300) << "the toast's letters";
}

}  // namespace
