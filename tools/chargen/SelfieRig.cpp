#include "tools/chargen/SelfieRig.h"

#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using scenekit::SceneNode;

// The camera's resting point: an arm's length in front of the face, looking back at it.
const scenekit::Vec3 kSelfieAt{0.1f, 1.55f, 1.1f};
const scenekit::Vec3 kSelfieEuler{8, 180, 0};

// A dark card with a title over a hint, where a touch device has its stick, clear of the
// frame-rate label in the corner.
void Hint(SceneNode& parent, const std::string& name, const std::string& title, const std::string& hint, float x) {
  SceneNode& card = Element(parent, name, Vec2(x < 0 ? 1.f : 0.f, 0), Vec2(220, 90), Vec2(x, 160));
  Fill(card, {0.05f, 0.06f, 0.08f, 0.6f});
  SceneNode& top = Element(card, "Title", Vec2(0.5f, 1), Vec2(220, 40), Vec2(0, -24));
  Label(top, title, 22);
  SceneNode& bottom = Element(card, "Hint", Vec2(0.5f, 0), Vec2(220, 40), Vec2(0, 26));
  Label(bottom, hint, 16, {0.75f, 0.78f, 0.82f, 1});
}

}  // namespace

void BuildSelfieRig(SceneNode& root, SceneNode& player, SceneNode& canvas, SceneNode& hud) {
  player.Add("NormalIK").At(kSelfieAt).Rotated(kSelfieEuler);
  SceneNode& ik = player.Add("SelfieIK").At(kSelfieAt).Rotated(kSelfieEuler);
  SceneNode& camera = ik.Add("SelfieCamera").Inactive();
  camera.Component("Camera") = {{"fieldOfView", 65}, {"nearClipPlane", 0.05f}, {"farClipPlane", 500}};
  camera.Component("AudioListener");

  // Under the bars on the left.
  SceneNode& open = MessageButton(hud, "SelfieButton", "SELFIE", Vec2(0, 1), Vec2(130, 44), Vec2(89, -120), root,
                                  "ReadyForSelfie");
  Label(open, "SELFIE", 18);

  // The selfie screen beside the HUD, so hiding the HUD leaves it shown. On the desktop the
  // keys and the mouse move and turn the camera, shown where a phone has its sticks.
  SceneNode& screen = Stretched(canvas, "SelfieUI").Inactive();
  Hint(screen, "JoyStickLeft", "MOVE", "W A S D", 150);
  Hint(screen, "JoyStickRight", "TURN", "MOUSE", -150);
  SceneNode& take = MessageButton(screen, "TakeButton", "", Vec2(0.5f, 0), Vec2(110, 110), Vec2(0, 90), root, "Take",
                                  {1, 1, 1, 0.85f});
  Label(take, "TAKE", 22, {0.08f, 0.08f, 0.1f, 1});
  SceneNode& close = MessageButton(screen, "CloseButton", "", Vec2(1, 1), Vec2(72, 72), Vec2(-56, -56), root,
                                   "BackSelfie", {0.95f, 0.62f, 0.1f, 1});
  Label(close, "X", 30, {0.08f, 0.08f, 0.1f, 1});
}

}  // namespace chargen
