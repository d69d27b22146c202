/*
 * Pushes key, mouse, touch, focus and pause changes into a headless runtime and checks what the
 * static Input queries report. Changes are made between frames, and each fixture test runs a frame
 * before it looks, because that is the step that turns queued events into held state and edges.
 * Some tests record one entry per frame from inside a component's Update, and others query after
 * the frame has returned. The last two tests do without the fixture: one runs a runtime that has
 * no input system, the other only converts key names.
 */
#include <gtest/gtest.h>

#include "tests/input/InputTest.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

// The order of the members matters, since the expected sequences are written as bare {held, down,
// up} triples. The defaulted comparison lets whole vectors be compared in one check.
struct Seen {
  bool held, down, up;
  bool operator==(const Seen&) const = default;
};

// GoogleTest prints failing values through this. Without it a mismatch would show up as raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{held " << s.held << ", down " << s.down << ", up " << s.up << "}";
}

class KeyStateTest : public InputTest {
 protected:
  // What an Update saw of the key in each frame.
  std::vector<Seen> seen;

  // Call it before the first frame that should be recorded. Each Update appends one entry, and the
  // tests match entries to frames by position.
  void Watch(KeyCode key) {
    ReadEachFrame([this, key] { seen.push_back({Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}); });
  }
};

// The five frames are idle, pressed, still held, released and idle again. Each push is followed by
// two frames so that both the edge and its disappearance are recorded.
TEST_F(KeyStateTest, DownAndUpHoldForTheWholeFrameOfTheChangeOnly) {
  Watch(KeyCode::W);
  Frame();
  Push(InputEvent::Key(KeyCode::W, true));
  Frame(2);
  Push(InputEvent::Key(KeyCode::W, false));
  Frame(2);
  const std::vector<Seen> expected = {
      {false, false, false}, {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
  EXPECT_EQ(seen, expected);
}

// Both events arrive before the first frame, so the key is already up when Update looks. The tap
// still shows as a down and an up edge together, which code that only asks for held would miss.
TEST_F(KeyStateTest, PressAndReleaseWithinOneFrameShowBothEdges) {
  Watch(KeyCode::Space);
  Push(InputEvent::Key(KeyCode::Space, true));
  Push(InputEvent::Key(KeyCode::Space, false));
  Frame(2);
  const std::vector<Seen> expected = {{false, true, true}, {false, false, false}};
  EXPECT_EQ(seen, expected);
}

// The second down comes with no release in between, so the key must stay held without another down
// edge.
TEST_F(KeyStateTest, RepeatedDeviceDownIsNoNewPress) {
  Watch(KeyCode::E);
  Push(InputEvent::Key(KeyCode::E, true));
  Frame();
  Push(InputEvent::Key(KeyCode::E, true));
  Frame();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], (Seen{true, false, false}));
}

// The key counts as held while either source holds it: physical in frame one, both in frame two,
// on-screen alone in frame three. The up edge waits for frame four, when the last one lets go.
TEST_F(KeyStateTest, OnScreenKeyAndPhysicalKeyHoldTheKeyTogether) {
  Watch(KeyCode::Q);
  Push(InputEvent::Key(KeyCode::Q, true));
  Frame();
  input().Virtual().PressKey(KeyCode::Q);  // no second went-down while already held
  Frame();
  Push(InputEvent::Key(KeyCode::Q, false));  // the on-screen button still holds it
  Frame();
  input().Virtual().ReleaseKey(KeyCode::Q);
  Frame();
  const std::vector<Seen> expected = {
      {true, true, false}, {true, false, false}, {true, false, false}, {false, false, true}};
  EXPECT_EQ(seen, expected);
}

// Two presses need two releases, so after the first release W still reads as held.
TEST_F(KeyStateTest, TwoOnScreenButtonsOnOneKeyNeedBothReleased) {
  input().Virtual().PressKey(KeyCode::W);
  input().Virtual().PressKey(KeyCode::W);
  Frame();
  input().Virtual().ReleaseKey(KeyCode::W);
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  input().Virtual().ReleaseKey(KeyCode::W);
  input().Virtual().ReleaseKey(KeyCode::W);  // one release too many changes nothing
  Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  // This press would not register if the surplus release had been remembered and set against it.
  input().Virtual().PressKey(KeyCode::W);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
}

// No key-up events are pushed. The focus event alone releases the key and the mouse button, and
// game code sees ordinary up edges for both.
TEST_F(KeyStateTest, LosingFocusLetsGoOfEverythingHeld) {
  Push(InputEvent::Key(KeyCode::LeftShift, true));
  Push(InputEvent::Key(KeyCode::Mouse0, true));
  Frame();
  Push(InputEvent::FocusLost());
  Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::AnyKey());
}

// The release must be visible in the frame that follows the pause. The touch finishes as Canceled
// and not as Ended, so game code can tell it from a lifted finger.
TEST_F(KeyStateTest, PausingTheAppLetsGoOfEverythingHeld) {
  Push(InputEvent::Key(KeyCode::W, true));
  Push(InputEvent::Touch(engine::InputEventType::TouchDown, 1, {5, 5}));
  Frame();
  runtime().SetPaused(true);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
}

// Key names match with or without the space and in either case. An unknown name or a button number
// such as 9 reads as not pressed.
TEST_F(KeyStateTest, NamedKeysAndMouseButtons) {
  Push(InputEvent::Key(KeyCode::PageUp, true));
  Push(InputEvent::Key(KeyCode::Mouse1, true));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("page up"));
  EXPECT_TRUE(Input::GetKey("PageUp"));
  EXPECT_FALSE(Input::GetKey("page down"));
  EXPECT_FALSE(Input::GetKey("no such key"));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(9));
  EXPECT_TRUE(Input::AnyKeyDown());
}

// Motion within a frame adds up, 4 + 10 = 14 and -3 - 10 = -13, while the position is that of the
// last event. The second frame has no events, so the deltas fall to zero and the position stays.
TEST_F(KeyStateTest, MouseMotionAndScrollLastOneFrame) {
  Push(InputEvent::MouseMove({100, 200}, {4, -3}));
  Push(InputEvent::MouseMove({110, 190}, {10, -10}));
  Push(InputEvent::MouseWheel({0, 2}));
  Frame();
  EXPECT_EQ(Input::MousePosition(), engine::Vec2(110, 190));
  EXPECT_EQ(Input::MouseDelta(), engine::Vec2(14, -13));
  EXPECT_EQ(Input::MouseScrollDelta(), engine::Vec2(0, 2));
  Frame();
  EXPECT_EQ(Input::MousePosition(), engine::Vec2(110, 190));
  EXPECT_EQ(Input::MouseDelta(), engine::Vec2(0, 0));
  EXPECT_EQ(Input::MouseScrollDelta(), engine::Vec2(0, 0));
}

TEST_F(KeyStateTest, CursorStateIsKeptWithoutAWindow) {
  Input::SetCursorLockState(engine::CursorLockMode::Locked);
  Input::SetCursorVisible(false);
  Frame();
  EXPECT_EQ(Input::CursorLockState(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(Input::CursorVisible());
}

// Nothing here asks the runtime for an InputSystem, as the InputTest constructor does. Queries
// give neutral values, gravity still points along -z, and the requested cursor lock is not kept.
TEST(InputWithoutSystem, EveryQueryReadsAsNothing) {
  engine::Runtime runtime;
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(Input::System(), nullptr);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::Acceleration(), engine::Vec3(0, 0, -1));
  Input::SetCursorLockState(engine::CursorLockMode::Locked);
  EXPECT_EQ(Input::CursorLockState(), engine::CursorLockMode::None);
}

// Every value from 1 up must survive the trip to its name and back, so a new key code needs a name
// that parses to itself and to no other key.
TEST(KeyCodeNames, NamesReadBackAndShortNamesParse) {
  for (int i = 1; i < engine::kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
  }
  const std::pair<const char*, KeyCode> cases[] = {
      {"w", KeyCode::W},           {"1", KeyCode::Alpha1},     {"[4]", KeyCode::Keypad4},
      {"left shift", KeyCode::LeftShift}, {"page down", KeyCode::PageDown}, {"up", KeyCode::UpArrow},
      {"f12", KeyCode::F12},       {"mouse 2", KeyCode::Mouse2}, {"SPACE", KeyCode::Space},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(engine::KeyCodeFromName(name), key) << name;
  EXPECT_EQ(engine::KeyCodeFromName(""), std::nullopt);
  // A name that stands for no key gives nullopt, and "None" is treated the same way, so callers
  // have to handle the empty result.
  EXPECT_EQ(engine::KeyCodeFromName("mouse 7"), std::nullopt);
  EXPECT_EQ(engine::KeyCodeFromName("None"), std::nullopt);
}

}  // namespace
