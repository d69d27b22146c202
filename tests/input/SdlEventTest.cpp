/*
 * Builds SDL events by hand, passes them to the input system and checks what Input reports after
 * the next frame. The helpers zero the whole event and fill in only some fields, so the window ID
 * stays 0 unless a test sets it, and the screen size then comes from the translator or from a
 * size-changed event. SDL measures y down from the top and the engine measures it up from the
 * bottom, so expected positions are the height minus the SDL value. One test opens a window to
 * check that its own size is used.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/SdlInputTranslator.h"
#include "tests/input/InputTest.h"

using engine::Input;
using engine::KeyCode;
using engine::SdlInputTranslator;
using engine::Vec2;

namespace {

// Only the scancode is set and the layout-dependent keycode stays zero, so a translation based on
// the keycode would fail these tests.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat;
  return e;
}

// The last argument is SDL's mouse ID. SDL_TOUCH_MOUSEID there marks motion that SDL made up from
// a finger.
SDL_Event Motion(int x, int y, int xrel, int yrel, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = xrel;
  e.motion.yrel = yrel;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, so the pixel position
// depends on the window size known when the event is handled.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// For a size change the two data fields are the new width and height. Focus events leave them at
// zero.
SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

// In SDL's numbering 0 follows 9, both in the digit row and on the keypad, so a plain offset from
// zero would map digits wrongly. The table therefore includes both zeros.
TEST(SdlScancodes, KeysAreReadByTheirPlaceOnTheKeyboard) {
  const std::pair<SDL_Scancode, KeyCode> cases[] = {
      {SDL_SCANCODE_A, KeyCode::A},          {SDL_SCANCODE_Z, KeyCode::Z},
      {SDL_SCANCODE_1, KeyCode::Alpha1},     {SDL_SCANCODE_0, KeyCode::Alpha0},
      {SDL_SCANCODE_KP_7, KeyCode::Keypad7}, {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
      {SDL_SCANCODE_F12, KeyCode::F12},      {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
      {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_RALT, KeyCode::RightAlt},
      {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket}, {SDL_SCANCODE_UP, KeyCode::UpArrow},
  };
  for (const auto& [scancode, key] : cases) {
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(scancode), key) << engine::KeyCodeName(key);
  }
  // A key the engine has no code for gives nullopt and not some default key.
  EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_MUTE), std::nullopt);
}

class SdlEventTest : public InputTest {
 protected:
  // Enters one step earlier than Push, so the translation from SDL is tested along with the input
  // state.
  void Send(const SDL_Event& event) { input().HandleSdlEvent(event); }
};

TEST_F(SdlEventTest, KeysGoDownOnceWhileHeld) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1));  // auto-repeat
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  Send(Key(SDL_KEYUP, SDL_SCANCODE_W));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

// With a height of 720, y 20 becomes 700 and a downward motion of 5 becomes -5. The "Mouse Y" axis
// is a tenth of that delta, hence -0.5.
TEST_F(SdlEventTest, MouseIsFlippedToABottomLeftOrigin) {
  input().Translator().SetScreenSize({1280, 720});
  Send(Motion(100, 20, 3, 5));
  Frame();
  EXPECT_EQ(Input::MousePosition(), Vec2(100, 700));
  EXPECT_EQ(Input::MouseDelta(), Vec2(3, -5));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
  // SDL's right button has to arrive as engine button 1. Only the left button acts as a touch, so
  // the count is 1 although both are down, at y 720 - 100 = 620.
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 100));
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 620));
}

TEST_F(SdlEventTest, EventsUseTheSizeOfTheWindowTheyCameFrom) {
  // The dummy driver allows a window without a display. SDL reads the variable when video starts,
  // so it has to be set before SDL_InitSubSystem.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("input", 0, 0, 800, 600, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // The window ID selects the 800 by 600 size: the mouse lands at y 600 - 100 = 500, and the
  // finger at 0.25 * 800 = 200 and 0.5 * 600 = 300.
  SDL_Event motion = Motion(10, 100, 0, 0);
  motion.motion.windowID = SDL_GetWindowID(window);
  Send(motion);
  SDL_Event finger = Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
  finger.tfinger.windowID = SDL_GetWindowID(window);
  Send(finger);
  Input::SetCursorLockState(engine::CursorLockMode::Confined);  // applied to the window, state kept
  Frame();
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 500));
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 300));
  EXPECT_EQ(Input::CursorLockState(), engine::CursorLockMode::Confined);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The finger already arrives as a touch, so letting its made-up mouse motion through would count
// one gesture twice.
TEST_F(SdlEventTest, MouseEventsMadeUpFromTouchesAreDropped) {
  Send(Motion(500, 500, 40, 40, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_EQ(Input::MouseDelta(), Vec2(0, 0));
  EXPECT_EQ(Input::MousePosition(), Vec2(0, 0));
}

// A flipped wheel reports the opposite sign, so a precise y of 1 has to read as -1.
TEST_F(SdlEventTest, WheelHonoursTheFlippedDirection) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1.f;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(e);
  Frame();
  EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, -1));
}

// At 1280 by 720 the finger is at 0.5 * 1280 = 640 and 0.75 * 720 = 540. After the resize the same
// touch is scaled by the new size, 0.5 * 1920 = 960 and 0.5 * 1080 = 540.
TEST_F(SdlEventTest, FingersAreScaledToTheWindowAndFollowItsSize) {
  input().Translator().SetScreenSize({1280, 720});
  Send(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 11);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(640, 540));
  Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080));
  Send(Finger(SDL_FINGERMOTION, 11, 0.5f, 0.5f));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(960, 540));
  Send(Finger(SDL_FINGERUP, 11, 0.5f, 0.5f));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

// No key-up is sent. Ten frames let the axis move away from zero, and the thirty after the focus
// loss, half a second, give it time to come back.
TEST_F(SdlEventTest, LosingTheWindowsFocusReleasesHeldKeys) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
  Frame(10);
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Frame(30);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
}

// Text events within one frame are joined in order of arrival, and the next frame starts empty.
// The event is reused for the second piece, so the first has to be taken in before its buffer is
// overwritten.
TEST_F(SdlEventTest, TypedTextLastsForTheFrameItArrivedIn) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "\u0633\u0644", sizeof(e.text.text));
  Send(e);
  SDL_strlcpy(e.text.text, "m", sizeof(e.text.text));
  Send(e);
  Frame();
  EXPECT_EQ(input().State().TypedText(), "\u0633\u0644m");
  Frame();
  EXPECT_EQ(input().State().TypedText(), "");
}

}  // namespace
