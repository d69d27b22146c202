// The input facade's merge rules on the map's HUD: keyboard and stick add up and are
// clamped, the drag areas' look decays, taps within a frame are kept, and the buttons
// without a source never read pressed.
#include "character/input/ButtonVirtual.h"
#include "character/input/NewTochfield.h"
#include "character/input/QuennetInput.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/character/OnFootTest.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace {

using engine::KeyCode;
using game::QuennetInput;

// Drives the map's real widgets, found by their path under the player, with touches or direct
// pointer calls, and reads the result through QuennetInput.
class FacadeTest : public OnFootTest {
 protected:
  // Changes the shared settings object; the tests call it before Enter() so that the map starts in
  // touch mode.
  void UseTouch() { game::Dravik_Settings::Instance()->controllerType = game::Dravik_Settings::ControllerType::Mobile; }
  // Null when the path does not exist. The player itself must be there, so call it only after
  // Enter() has succeeded.
  engine::RectTransform* Widget(const std::string& name) {
    engine::Transform* found = engine::GameObject::Find("ThirdPersonPlayer")->transform().Find(name);
    return found ? found->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  }
  // A point of a widget, by fractions of its width and height from its lower left.
  engine::Vec2 Point(const std::string& name, float fx, float fy) {
    // Blends between two opposite corners, lower left and upper right, which is right for a widget
    // that is not rotated.
    const auto c = Widget(name)->WorldCorners();
    return {c[0].x + (c[2].x - c[0].x) * fx, c[0].y + (c[2].y - c[0].y) * fy};
  }
  // Press and release carry the same touch id, 1, so they belong to one finger.
  void Touch(engine::InputEventType type, engine::Vec2 at) { input().Push(engine::InputEvent::Touch(type, 1, at)); }
};

TEST_F(FacadeTest, KeyboardAndStickAddUpAndAreClamped) {
  UseTouch();
  ASSERT_TRUE(Enter());
  const char* stick = "OnFootCanvas/All_UI/MobileUIPanel/Joystick";
  ASSERT_NE(Widget(stick), nullptr);
  const struct {
    KeyCode key;  // None: no key
    float stickX;  // fraction of the way from the centre to the right edge; 0: untouched
    // Sum of key and stick, clamped to 1: D with a full stick is 1 + 1 and reads 1, A with a full
    // stick cancels to 0, A with half a stick leaves -0.5.
    float expected;
  } cases[] = {{KeyCode::None, 0, 0},  {KeyCode::D, 0, 1},  {KeyCode::None, 1, 1},
               {KeyCode::D, 1, 1},     {KeyCode::A, 1, 0},  {KeyCode::A, 0.5f, -0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key) << ", stick " << c.stickX);
    if (c.key != KeyCode::None) Key(c.key, true);
    // A full stick gives 0.999 of the width, just inside the right edge so that the touch still
    // hits the widget; half a stick gives 0.749.
    if (c.stickX != 0) Touch(engine::InputEventType::TouchDown, Point(stick, 0.5f + 0.5f * c.stickX - 0.001f, 0.5f));
    Run(0.5f);
    EXPECT_NEAR(QuennetInput::GetAxis(QuennetInput::MoveHorizontal), c.expected, 0.01f);
    // The touch is at mid height, so nothing may leak into the vertical axis.
    EXPECT_NEAR(QuennetInput::GetAxis(QuennetInput::MoveVertical), 0, 0.01f);
    if (c.key != KeyCode::None) Key(c.key, false);
    if (c.stickX != 0) Touch(engine::InputEventType::TouchUp, Point(stick, 0.5f, 0.5f));
    // Lets the axis return to rest, or the next case would start from this one's value.
    Run(0.5f);
  }
}

TEST_F(FacadeTest, ATapWithinOneFrameReadsDownAndUp) {
  UseTouch();
  ASSERT_TRUE(Enter());
  auto* jump = Widget("OnFootCanvas/All_UI/MobileButtonsPanel/JumpButton")->GetComponent<game::ButtonVirtual>();
  // Both pointer events of a short tap in one frame's events, as a slow frame delivers them.
  engine::PointerEventData data;
  // Called directly on the button, so that both surely fall before the same frame.
  jump->OnPointerDown(data);
  jump->OnPointerUp(data);
  runtime().RunFrames(1, kFrame);
  EXPECT_TRUE(QuennetInput::GetButtonDown(QuennetInput::JumpButton));
  EXPECT_TRUE(QuennetInput::GetButtonUp(QuennetInput::JumpButton));
  // Down and up are both kept for this frame, but the finger is already gone, so the button is not
  // held.
  EXPECT_FALSE(QuennetInput::GetButton(QuennetInput::JumpButton));
  EXPECT_TRUE(player->IsJumping) << "and the character jumps";
  // Down and up last a single frame; the next one must clear them.
  runtime().RunFrames(1, kFrame);
  EXPECT_FALSE(QuennetInput::GetButtonDown(QuennetInput::JumpButton));
  EXPECT_FALSE(QuennetInput::GetButtonUp(QuennetInput::JumpButton));
}

TEST_F(FacadeTest, DragLookDecaysAtItsGravityWithinLimits) {
  UseTouch();
  ASSERT_TRUE(Enter());
  auto* field = engine::GameObject::Find("ThirdPersonPlayer")
                    ->transform()
                    .Find("OnFootCanvas/All_UI/MobileUIPanel/Touchfield")
                    ->gameObject()
                    .GetComponent<game::NewTochfield>();
  const struct {
    float pixels;                // drag this frame
    // 2 pixels give 0.48, and each frame takes off 10/60, about 0.167: 0.313 after one frame, and
    // after three it stops at 0 rather than turning negative. 10 pixels are limited to 1, leaving
    // 0.833 and then 0.5.
    float afterOne, afterThree;  // look value after one and three frames
  } drags[] = {{2, 0.48f - 10.f / 60, 0}, {-2, -0.48f + 10.f / 60, 0}, {10, 1 - 10.f / 60, 0.5f}};
  for (const auto& d : drags) {
    SCOPED_TRACE(d.pixels);
    engine::PointerEventData data;
    data.delta = {d.pixels, 0};
    field->OnDrag(data);
    runtime().RunFrames(1, kFrame);
    EXPECT_NEAR(field->DragHorizontal, d.afterOne, 0.01f);
    EXPECT_LE(std::abs(QuennetInput::GetAxis(QuennetInput::RotateHorizontal)), 1.f);
    runtime().RunFrames(2, kFrame);
    EXPECT_NEAR(field->DragHorizontal, d.afterThree, 0.01f);
    // More than enough to bring the look back to zero before the next drag; even a full 1 needs
    // only 6 frames.
    runtime().RunFrames(30, kFrame);
  }
}

TEST_F(FacadeTest, ButtonsWithoutASourceNeverReadPressed) {
  ASSERT_TRUE(Enter());
  for (KeyCode k : {KeyCode::Space, KeyCode::LeftShift, KeyCode::Q, KeyCode::C, KeyCode::Mouse0, KeyCode::Mouse1,
                    KeyCode::E, KeyCode::R, KeyCode::F, KeyCode::X, KeyCode::Z})
    Key(k, true);
  // Exactly one frame, because a button reads down only in the frame its key arrives.
  runtime().RunFrames(1, kFrame);
  EXPECT_TRUE(QuennetInput::GetButtonDown(QuennetInput::JumpButton)) << "the keys arrived";
  // These six do answer to the keys held above, so the false readings that follow cannot come from
  // missing input.
  for (int button : {QuennetInput::AmingButton, QuennetInput::ReloadButton, QuennetInput::PickupButton,
                     QuennetInput::PreviousWeaponButton, QuennetInput::NextWeaponButton, QuennetInput::EnterVehicleButton}) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(QuennetInput::GetButtonDown(button));
  }
  // Numbers with no button behind them read false in all three queries, even with all those keys
  // held.
  for (int button : {11, -1}) {
    SCOPED_TRACE(button);
    EXPECT_FALSE(QuennetInput::GetButton(button));
    EXPECT_FALSE(QuennetInput::GetButtonDown(button));
    EXPECT_FALSE(QuennetInput::GetButtonUp(button));
  }
  // An axis number without a source likewise reads exactly 0.
  EXPECT_EQ(QuennetInput::GetAxis(4), 0);
}

}  // namespace
