/*
 * Tests the text format that replays input, first the parser alone and then playback through the
 * running input system. Parsing turns each line into one or more timed events that remember their
 * line, and reports a bad line by throwing an InputScriptError. Loading adds checks on the file
 * itself before its text is parsed. Playback hands out the events as time passes, and the tests
 * look at what game code reads in each frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/InputScript.h"
#include "tests/input/InputTest.h"

using engine::Input;
using engine::InputEvent;
using engine::InputEventType;
using engine::InputScript;
using engine::InputScriptError;
using engine::KeyCode;
using engine::Vec2;

namespace {

TEST(InputScriptParse, EachLineFormReadsAsItsEvents) {
  const InputScript script = InputScript::Parse(
      "# a comment, then a blank line\n"
      "\n"
      "0.50 key down W\n"
      "0.6  key up left shift\r\n"
      "1.00 pointer down 640 360\n"
      "1.05 pointer move 650 350\n"
      "1.10 pointer up 650 350\n"
      "1.2 scroll -2\n"
      "1.3 touch down 2 100 200\n"
      "1.4 touch cancel 2 100 200\n"
      "1.5 tilt 0.5 0 -0.8\n"
      "3.0 axis Horizontal 1\n"
      "3.0 axis Mouse X -0.25\n"
      "3.5 button down Fire1\n");
  const auto& e = script.Entries();
  // Twelve lines carry events, but pointer down and pointer up each give two, a mouse move and a
  // button change, which makes 14.
  ASSERT_EQ(e.size(), 14u);
  EXPECT_EQ(e[0].time, 0.5);
  // Lines are counted from 1 and the comment and the blank line count too, so an error points at
  // the line an editor shows.
  EXPECT_EQ(e[0].line, 3);
  EXPECT_EQ(e[0].event.type, InputEventType::KeyDown);
  EXPECT_EQ(e[0].event.key, KeyCode::W);
  EXPECT_EQ(e[1].event.type, InputEventType::KeyUp);
  EXPECT_EQ(e[1].event.key, KeyCode::LeftShift);
  // A pointer line moves the mouse, then presses or releases its left button.
  EXPECT_EQ(e[2].event.type, InputEventType::MouseMove);
  EXPECT_EQ(e[2].event.position, Vec2(640, 360));
  // The first pointer line has no earlier position to measure from, so its motion is zero.
  EXPECT_EQ(e[2].event.motion, Vec2(0, 0));
  EXPECT_EQ(e[3].event.type, InputEventType::KeyDown);
  EXPECT_EQ(e[3].event.key, KeyCode::Mouse0);
  // Motion is the difference from the pointer line before: 650 - 640 and 350 - 360.
  EXPECT_EQ(e[4].event.motion, Vec2(10, -10));
  EXPECT_EQ(e[6].event.type, InputEventType::KeyUp);
  EXPECT_EQ(e[7].event.motion, Vec2(0, -2));
  EXPECT_EQ(e[8].event.type, InputEventType::TouchDown);
  EXPECT_EQ(e[8].event.finger, 2);
  EXPECT_EQ(e[8].event.position, Vec2(100, 200));
  EXPECT_EQ(e[9].event.type, InputEventType::TouchCancel);
  EXPECT_EQ(e[10].event.acceleration, engine::Vec3(0.5f, 0, -0.8f));
  EXPECT_EQ(e[11].event.name, "Horizontal");
  EXPECT_EQ(e[11].event.value, 1.f);
  // An axis name may contain spaces, so the last word is the value and all between is the name.
  EXPECT_EQ(e[12].event.name, "Mouse X");
  EXPECT_EQ(e[12].event.value, -0.25f);
  EXPECT_EQ(e[13].event.type, InputEventType::VirtualButtonDown);
  EXPECT_EQ(e[13].event.name, "Fire1");
  EXPECT_EQ(e[13].line, 14);
}

TEST(InputScriptParse, ABadLineIsNamedWithWhatIsWrong) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Each row breaks one rule, and the message has to quote the bad word or show the expected form.
  // "nan" needs its own refusal, since comparisons with it are false and it would slip past a
  // check for negative or decreasing times. "64O" ends in a letter, so a number has to be read to
  // the end of its word.
  const Case cases[] = {
      {"abc key down W", "'abc' is not a time"},
      {"-1 key down W", "is negative"},
      {"nan key down W", "'nan' is not a time"},
      {"1.0", "no event after the time"},
      {"1.0 jump", "unknown event 'jump'"},
      {"1.0 key down Wx", "unknown key 'Wx'"},
      {"1.0 key press W", "expected down or up, not 'press'"},
      {"1.0 key down", "expected '<seconds> key down|up <key>'"},
      {"1.0 pointer down 640", "pointer down|move|up <x> <y>"},
      {"1.0 pointer tap 1 2", "expected down, move or up"},
      {"1.0 pointer down 64O 360", "'64O' is not a number"},
      {"1.0 touch down 1.5 10 10", "finger '1.5' is not a whole number"},
      {"1.0 touch lift 1 10 10", "expected down, move, up or cancel"},
      {"1.0 tilt 1 2", "tilt <x> <y> <z>"},
      {"1.0 tilt 1 2 inf", "'inf' is not a number"},
      {"1.0 axis Horizontal", "axis <name> <value>"},
      {"1.0 button down", "button down|up <name>"},
      {"1.0 scroll", "scroll <amount>"},
  };
  for (const Case& c : cases) {
    // The bad line stands third, after a good line and a comment, which proves that comments are
    // counted. The good line's time of 0.1 lies before the 1.0 that most cases use, so the order
    // of times is not what fails there.
    const std::string text = std::string("0.1 key down A\n# fine so far\n") + c.line + "\n";
    try {
      InputScript::Parse(text);
      // Reached only if Parse did not throw, since a test that merely caught the error would pass
      // on silence.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const InputScriptError& error) {
      EXPECT_EQ(error.Line(), 3) << c.line;
      EXPECT_NE(std::string(error.what()).find("line 3: "), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(InputScriptParse, TimeMustNotGoBackwards) {
  try {
    InputScript::Parse("2.0 key down W\n1.0 key up W\n");
    ADD_FAILURE() << "accepted";
  } catch (const InputScriptError& error) {
    EXPECT_EQ(error.Line(), 2);
    EXPECT_NE(std::string(error.what()).find("earlier than the line before"), std::string::npos) << error.what();
  }
}

class InputScriptPlayback : public InputTest {};

TEST_F(InputScriptPlayback, LoadNamesTheFileInItsErrors) {
  const auto missing = dataDir() / "missing.txt";
  EXPECT_THROW(InputScript::Load(missing), InputScriptError);
  const auto bad = dataDir() / "bad.txt";
  // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before Load opens it.
  std::ofstream(bad) << "0.5 key down W\n0.7 key down ?\n";
  try {
    InputScript::Load(bad);
    ADD_FAILURE() << "accepted";
  } catch (const InputScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("bad.txt line 2: unknown key '?'"), std::string::npos) << error.what();
  }
}

// /dev/zero would be read until memory runs out, a FIFO waited on for ever.
TEST_F(InputScriptPlayback, OnlyRegularFilesOfBoundedSizeAreRead) {
  const auto big = dataDir() / "big.txt";
  std::ofstream(big) << "0 key down W\n";
  // One byte over the limit is the smallest size that has to be refused.
  std::filesystem::resize_file(big, InputScript::kMaxBytes + 1);  // sparse: costs no disk
  struct Case {
    std::filesystem::path path;
    const char* message;
  };
  // The last path does not exist and has a line break in its name. The message must show it as a
  // backslash and an n, so that each error stays on one line of the log.
  const Case cases[] = {
      {"/dev/zero", "not a regular file"},
      {dataDir(), "not a regular file"},
      {big, "larger than 16 MiB"},
      {dataDir() / "no\nsuch.txt", "no\\nsuch.txt"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::Load(c.path);
      ADD_FAILURE() << c.path << " accepted";
    } catch (const InputScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << error.what();
    }
  }
}

TEST_F(InputScriptPlayback, EventsArriveInTheFrameTheirTimeIsReached) {
  input().Play(InputScript::Parse("0.50 key down W\n2.00 key up W\n"));
  std::vector<double> downAt;
  std::vector<double> upAt;
  // The callback keeps references to the two vectors, so they have to outlive the frames run
  // below.
  ReadEachFrame([&] {
    if (Input::GetKeyDown(KeyCode::W)) downAt.push_back(engine::Time::UnscaledNow());
    if (Input::GetKeyUp(KeyCode::W)) upAt.push_back(engine::Time::UnscaledNow());
  });
  Seconds(1.f);
  ASSERT_EQ(downAt.size(), 1u);
  EXPECT_GE(downAt[0], 0.5);
  // An event belongs to the first frame at or after its time, so it may be late by less than one
  // frame and never early.
  EXPECT_LT(downAt[0], 0.5 + kFrame);
  // Half a second at 3 per second would be 1.5, which is capped at 1.
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.f, 1e-6);  // held half a second
  // The release at 2.0 s is still waiting after one second. The script counts as finished once its
  // last event has been delivered.
  EXPECT_FALSE(input().ScriptFinished());
  Seconds(1.5f);
  ASSERT_EQ(upAt.size(), 1u);
  EXPECT_GE(upAt[0], 2.0);
  EXPECT_LT(upAt[0], 2.0 + kFrame);
  EXPECT_TRUE(input().ScriptFinished());
}

TEST_F(InputScriptPlayback, ScriptedPointerAxesAndButtonsReachGameCode) {
  input().Play(InputScript::Parse(
      "0.10 pointer down 640 360\n"
      "0.20 pointer move 700 360\n"
      "0.30 pointer up 700 360\n"
      "0.40 axis Horizontal 1\n"
      "0.40 button down Horn\n"));
  // The pointer's touch phases that are not stationary, with that frame's mouse motion axis.
  std::vector<std::pair<engine::TouchPhase, float>> changes;
  ReadEachFrame([&] {
    // The scripted mouse press is seen by game code as a single touch. Frames in which it rests
    // are left out, so only the changes are recorded.
    if (Input::TouchCount() == 1 && Input::GetTouch(0).phase != engine::TouchPhase::Stationary) {
      changes.emplace_back(Input::GetTouch(0).phase, Input::GetAxis("Mouse X"));
      if (changes.size() == 1) {
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(640, 360));
      }
    }
  });
  Seconds(0.5f);
  // The move from 640 to 700 is 60 pixels, which the mouse axis scales by 0.1 to 6. The release is
  // at the same place and adds no motion. Comparing the whole list also proves that each phase
  // came once and in this order.
  const std::vector<std::pair<engine::TouchPhase, float>> expected = {
      {engine::TouchPhase::Began, 0.f}, {engine::TouchPhase::Moved, 6.f}, {engine::TouchPhase::Ended, 0.f}};
  EXPECT_EQ(changes, expected);
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Set at 0.4 s and read at 0.5 s, the axis is already at 1. A smoothed key would have reached
  // only about 0.3.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);  // a registered virtual axis
  EXPECT_TRUE(Input::GetButton("Horn"));
  EXPECT_FALSE(Logged("no axis or button"));
}

}  // namespace
