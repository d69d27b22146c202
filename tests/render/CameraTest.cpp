/*
 * Checks the camera's mapping between world, viewport and screen, the order in which cameras draw,
 * and what code sees while one of them draws. MakeCamera() builds the cameras on new game objects,
 * and the projection tests compare points whose positions can be worked out by hand. The draw
 * tests run a frame and then read RenderSystem's record of it, with MirrorProbe standing in for a
 * component that changes render state from the camera hooks.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The rotation is left alone, so the camera looks along +Z until a test turns it.
Camera* MakeCamera(const char* name, Vec3 position, float depth = 0) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  auto* cam = go->AddComponent<Camera>();
  cam->depth = depth;
  return cam;
}

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(EngineTest, CameraProjectsWhatItLooksAtToTheViewportCentre) {
  Screen::SetResolution(1280, 720, false);
  Camera* cam = MakeCamera("Cam", {0, 1, -10});
  // z is the distance along the view, not a value from 0 to 1: from z = -10 to z = 0 is 10.
  ExpectNear(cam->WorldToViewportPoint({0, 1, 0}), {0.5f, 0.5f, 10});
  // +X is to the right and +Y is up in the picture.
  const Vec3 right = cam->WorldToViewportPoint({1, 1, 0});
  const Vec3 up = cam->WorldToViewportPoint({0, 2, 0});
  EXPECT_GT(right.x, 0.5f);
  EXPECT_GT(up.y, 0.5f);
  ExpectNear(cam->WorldToScreenPoint({0, 1, 0}), {640, 360, 10});
  // The point lies 10 behind the camera at z = -10, and the negative z is how a caller can tell.
  EXPECT_LT(cam->WorldToViewportPoint({0, 1, -20}).z, 0.f);  // behind
}

TEST_F(EngineTest, CameraViewportToWorldUndoesWorldToViewport) {
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera("Cam", {3, 2, -5});
    cam->orthographic = ortho;
    cam->transform().SetEulerAngles({10, 30, 0});
    // The viewport starts a quarter of the way across the screen and is half as wide. With a
    // full-screen rect, a screen conversion that forgot the offset would still pass.
    cam->rect = {0.25f, 0, 0.5f, 1};
    const Vec3 world(4, 1.5f, 6);
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world, 1e-2f);
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world, 1e-2f);
  }
}

TEST_F(EngineTest, CameraFieldOfViewAndOrthographicSizeSetTheVisibleHeight) {
  Camera* cam = MakeCamera("Cam", {0, 0, 0});
  cam->fieldOfView = 90;
  // At 10 m a 90 degree view is 20 m high: 10 m up is the top edge.
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 10, 10}).y, 1.f, 1e-4f);
  cam->orthographic = true;
  cam->orthographicSize = 4;
  // orthographicSize is half the visible height, so 4 up is the top edge at any distance, here 50.
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 4, 50}).y, 1.f, 1e-4f);
}

TEST_F(EngineTest, MainIsTheTaggedCameraAndAllCamerasRunInDepthOrder) {
  // Created in the order 5, 0, -1, so the sorted list expected below cannot come from creation
  // order.
  Camera* overlay = MakeCamera("Overlay", {}, 5);
  Camera* main = MakeCamera("Main", {}, 0);
  Camera* back = MakeCamera("Back", {}, -1);
  EXPECT_EQ(Camera::Main(), nullptr);
  main->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), main);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{back, main, overlay}));
  // Deactivating the object takes its camera out of both Main() and AllCameras(), although the tag
  // stays.
  main->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{back, overlay}));
}

namespace {
// Records what the renderer exposes while its camera draws, and flips culling the
// way a mirror does.
class MirrorProbe final : public Component, public CameraRenderListener {
  ENGINE_COMPONENT(MirrorProbe)
 public:
  // Stays null if the hook never runs, which makes the check in the test fail.
  Camera* seenCurrent = nullptr;
  void OnPreRender() override {
    seenCurrent = Camera::Current();
    RenderSystem::Of().invertCulling = true;
  }
  // Without this, the flag would stay on for whatever is drawn after this camera.
  void OnPostRender() override { RenderSystem::Of().invertCulling = false; }
};
}  // namespace

TEST_F(EngineTest, CameraRenderHooksRunAroundItsOwnDrawOnly) {
  Camera* main = MakeCamera("Main", {});
  // Depth 1 draws after main's 0, so cameras[0] in the frame is main and cameras[1] is the mirror.
  Camera* mirror = MakeCamera("Mirror", {}, 1);
  auto* probe = mirror->gameObject().AddComponent<MirrorProbe>();
  runtime().RunFrames(1);
  EXPECT_EQ(probe->seenCurrent, mirror);
  const RenderFrame& frame = RenderSystem::Of().LastFrame();
  ASSERT_EQ(frame.cameras.size(), 2u);
  // The frame keeps the flag per camera, so the value set by the probe shows only in its own
  // entry.
  EXPECT_FALSE(frame.cameras[0].invertCulling);
  EXPECT_TRUE(frame.cameras[1].invertCulling);
  EXPECT_FALSE(RenderSystem::Of().invertCulling);
  // Between draws the current camera is the screen camera drawn last; a camera that
  // draws into a texture never is.
  EXPECT_EQ(Camera::Current(), mirror);
  // Drawing into a texture rules the mirror out, so main becomes the last screen camera.
  mirror->targetTexture.Reset(std::make_shared<RenderTexture>(64, 64));
  EXPECT_EQ(Camera::Current(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Current(), nullptr);
}

TEST_F(EngineTest, CamerasDrawingIntoTexturesDrawFirstAtTheirSize) {
  // By depth alone, main at -10 would come before the mirror at 3, so the expected order shows
  // that texture cameras go first.
  Camera* main = MakeCamera("Main", {}, -10);
  Camera* mirror = MakeCamera("Mirror", {}, 3);
  mirror->targetTexture.Reset(std::make_shared<RenderTexture>(256, 128));
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{mirror, main}));
  // The ratio comes from the texture, 256 / 128 = 2, and not from the screen.
  EXPECT_FLOAT_EQ(mirror->Aspect(), 2.f);
  EXPECT_EQ(mirror->PixelRect(), Vec4(0, 0, 256, 128));
}

TEST_F(EngineTest, MatrixOverridesHoldUntilReset) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10});
  const Mat4 normal = cam->ProjectionMatrix();
  Mat4 flipped = normal;
  // Negating the x part mirrors the picture, so a point at x = 1, normally right of centre, lands
  // left of 0.5.
  flipped[0] *= -1.f;
  cam->SetProjectionMatrix(flipped);
  EXPECT_LT(cam->WorldToViewportPoint({1, 0, 0}).x, 0.5f);
  cam->ResetProjectionMatrix();
  EXPECT_EQ(cam->ProjectionMatrix(), normal);
}
