/*
 * Checks the axes, buttons and keys that on-screen controls drive, and how they combine with
 * keyboard and mouse input of the same name. Names have to be registered before they can be set or
 * pressed, and values then come back through the ordinary Input queries. Timing depends on where a
 * press is made: between frames it counts for the next frame, while inside a frame it is seen by
 * components that update later in that frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/input/InputTest.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

class VirtualInputTest : public InputTest {
 protected:
  engine::VirtualInput& touch() { return input().Virtual(); }
};

TEST_F(VirtualInputTest, RegistryRefusesDuplicatesUnknownNamesAndNonNumbers) {
  EXPECT_TRUE(touch().RegisterAxis("Steer"));
  EXPECT_FALSE(touch().RegisterAxis("Steer"));
  EXPECT_TRUE(touch().SetAxis("Steer", 0.25f));
  // A refused value leaves the old one in place, so the axis still reads 0.25 after both attempts.
  EXPECT_FALSE(touch().SetAxis("Steer", NAN));
  EXPECT_FALSE(touch().SetAxis("Steer", INFINITY));
  EXPECT_EQ(touch().Axis("Steer"), 0.25f);
  EXPECT_FALSE(touch().SetAxis("Nothing", 1.f));
  EXPECT_FALSE(touch().PressButton("Nothing"));
  EXPECT_TRUE(touch().RegisterButton("Horn"));
  EXPECT_FALSE(touch().RegisterButton("Horn"));
  touch().UnregisterAxis("Steer");
  touch().UnregisterButton("Horn");
  EXPECT_FALSE(touch().AxisExists("Steer"));
  EXPECT_FALSE(touch().ButtonExists("Horn"));
}

// With no keyboard binding of that name the value passes through unclamped, 1.7 included, and no
// unknown-axis message is logged.
TEST_F(VirtualInputTest, AVirtualAxisOfItsOwnNeedsNoKeyboardBinding) {
  touch().RegisterAxis("Steer");
  touch().SetAxis("Steer", 1.7f);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Steer"), 1.7f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Steer"), 1.7f);
  EXPECT_FALSE(Logged("no axis or button"));
}

// The two sources are added and then limited to the range from -1 to 1: 1 + 1 gives 1, and -1 + 1
// gives 0.
TEST_F(VirtualInputTest, VirtualAndKeyboardAxesOfOneNameAddUpWithinTheRange) {
  struct Case {
    float stick;
    bool rightArrow;
    float expected;
  };
  const Case cases[] = {{1.f, true, 1.f}, {0.5f, false, 0.5f}, {-1.f, true, 0.f}, {-0.4f, false, -0.4f}};
  touch().RegisterAxis("Horizontal");
  for (const Case& c : cases) {
    touch().SetAxis("Horizontal", c.stick);
    if (c.rightArrow) Push(InputEvent::Key(KeyCode::RightArrow, true));
    // A keyboard axis moves gradually, so a full second lets it reach its end value. The second
    // wait, after the release, brings it back to zero so that no case affects the next.
    Frame(60);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.expected) << c.stick << " " << c.rightArrow;
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.expected) << c.stick << " " << c.rightArrow;
    if (c.rightArrow) Push(InputEvent::Key(KeyCode::RightArrow, false));
    Frame(60);
  }
}

// Mouse motion of 20 gives 2 on the axis, and the virtual 3 makes it 5, well beyond the limit that
// applies to keyboard axes.
TEST_F(VirtualInputTest, MouseAxesAddTheVirtualValueWithoutClamping) {
  touch().RegisterAxis("Mouse X");
  touch().SetAxis("Mouse X", 3.f);
  Push(InputEvent::MouseMove({0, 0}, {20, 0}));
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.f);
}

TEST_F(VirtualInputTest, UnregisteringFallsBackToTheKeyboard) {
  touch().RegisterAxis("Vertical");
  touch().SetAxis("Vertical", 1.f);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.f);
  touch().UnregisterAxis("Vertical");
  // No frame runs in between, so the removed axis must stop counting at once.
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
}

// Stands in for a widget pressed during the frame's UI events: it runs before the reader.
class PressingWidget final : public engine::Component {
  ENGINE_COMPONENT(PressingWidget)

 public:
  std::vector<std::function<void(engine::VirtualInput&)>> script;  // one step per frame

 protected:
  // Lower numbers update first. With the default order the reader might run before the press and
  // see it a frame late.
  int ExecutionOrder() const override { return -1; }
  void Update() override {
    // Frames beyond the end of the script do nothing, which gives the sixth frame of the test
    // below its idle reading.
    if (frame_ < script.size()) script[frame_](engine::Input::System()->Virtual());
    ++frame_;
  }

 private:
  std::size_t frame_ = 0;
};

// Each entry spells held, down and up as H, D and U. The fifth step presses and releases within
// one Update, so both edges show although the button is not held.
TEST_F(VirtualInputTest, ButtonsGoDownAndUpInTheFrameOfThePressAndOfTheRelease) {
  touch().RegisterButton("Jump");
  auto* widget = engine::GameObject::Create("Widget")->AddComponent<PressingWidget>();
  widget->script = {
      [](auto& v) { v.PressButton("Jump"); }, [](auto&) {}, [](auto& v) { v.ReleaseButton("Jump"); }, [](auto&) {},
      [](auto& v) {
        v.PressButton("Jump");
        v.ReleaseButton("Jump");
      },
  };
  std::vector<std::string> seen;
  ReadEachFrame([&] {
    seen.push_back(std::string(Input::GetButton("Jump") ? "H" : "-") + (Input::GetButtonDown("Jump") ? "D" : "-") +
                   (Input::GetButtonUp("Jump") ? "U" : "-"));
  });
  Frame(6);
  const std::vector<std::string> expected = {"HD-", "H--", "--U", "---", "-DU", "---"};
  EXPECT_EQ(seen, expected);
}

// Here the press is made outside the frame loop. The down edge must wait for the next frame and
// last exactly one, while held goes on.
TEST_F(VirtualInputTest, APressBetweenFramesBelongsToTheNextFrame) {
  touch().RegisterButton("Fire1");
  Frame();
  touch().PressButton("Fire1");
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  Frame();
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
}

// Edges from the two sources are merged without cancelling each other, so one frame can report
// held, down and up together.
TEST_F(VirtualInputTest, VirtualAndKeyboardButtonsOfOneNameEitherHold) {
  touch().RegisterButton("Jump");
  Push(InputEvent::Key(KeyCode::Space, true));
  Frame();
  touch().PressButton("Jump");
  Push(InputEvent::Key(KeyCode::Space, false));
  Frame();
  EXPECT_TRUE(Input::GetButton("Jump"));
  EXPECT_TRUE(Input::GetButtonDown("Jump"));  // the on-screen press
  EXPECT_TRUE(Input::GetButtonUp("Jump"));    // the key's release
}

TEST_F(VirtualInputTest, OnScreenButtonsBoundToKeysReadAsThoseKeys) {
  // The flight controls collect the held keys of their table each physics step.
  const KeyCode table[] = {KeyCode::Space, KeyCode::C, KeyCode::W, KeyCode::S,
                           KeyCode::A,     KeyCode::D, KeyCode::Q, KeyCode::E};
  Push(InputEvent::Key(KeyCode::W, true));
  touch().PressKey(KeyCode::Q);
  Frame();
  std::vector<int> held;
  // The bound has to match the length of the table. W comes from the keyboard at index 2 and Q
  // from the screen at index 6.
  for (int i = 0; i < 8; ++i) {
    if (Input::GetKey(table[i])) held.push_back(i);
  }
  EXPECT_EQ(held, (std::vector<int>{2, 6}));
}

}  // namespace
