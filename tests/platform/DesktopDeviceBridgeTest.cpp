/*
 * Tries the desktop version of the device bridge: toasts, saving pictures, permissions, the quit
 * flag and opening store pages. The fixture hands out settings that keep pictures in a temporary
 * folder and swap the URL opener for a helper program, so no browser starts. The store page tests
 * tell that helper through an environment variable where to write its argument, then read the file
 * back. The last test replaces the active bridge and checks when the default one returns.
 */
#include "engine/platform/DesktopDeviceBridge.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Runtime.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Begins as a PNG file does and stops before any picture data, which is enough for the bridge to
// accept it. The zero bytes and line ends inside would expose a copy that stops at a zero or
// translates text.
const std::vector<uint8_t> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty text,
// not an error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DesktopDeviceBridgeTest : public testing::Test {
 protected:
  // Builds a new value on each call, so a test can change one field without touching the others.
  // The pictures folder is named here but not created.
  DesktopDeviceBridge::Settings Settings() const {
    DesktopDeviceBridge::Settings settings;
    settings.picturesFolder = folder_ / "Pictures";
    settings.urlOpener = PLATFORM_HELPER_DIR "/platform_ArgumentRecorder";
    return settings;
  }

  TempFolder folder_;
};

TEST_F(DesktopDeviceBridgeTest, DescribesTheDesktop) {
  const DesktopDeviceBridge bridge(Settings());
  EXPECT_EQ(bridge.Kind(), PlatformKind::Desktop);
  EXPECT_EQ(bridge.DeviceIdentifier(), "ABC123ABC");
  EXPECT_EQ(bridge.AppVersion(), "1.0");
}

TEST_F(DesktopDeviceBridgeTest, ToastStaysUpForItsDuration) {
  DesktopDeviceBridge bridge(Settings());
  std::vector<Toast> heard;
  bridge.SetToastListener([&](const Toast& toast) { heard.push_back(toast); });
  EXPECT_FALSE(bridge.CurrentToast().has_value());

  const std::pair<ToastLength, float> lengths[] = {{ToastLength::Short, 2.0f}, {ToastLength::Long, 3.5f}};
  for (const auto& [length, seconds] : lengths) {
    bridge.ShowToast("saved", length);
    ASSERT_TRUE(bridge.CurrentToast().has_value());
    EXPECT_EQ(bridge.CurrentToast()->text, "saved");
    EXPECT_EQ(bridge.CurrentToast()->durationSeconds, seconds);
    // For the short toast this makes 1.9 of 2 seconds, so it still shows. The next step brings it
    // to 2.1 and it must be gone. Staying 0.1 away from the limit keeps float rounding out of the
    // result.
    bridge.AdvanceToast(seconds - 0.1f);
    EXPECT_TRUE(bridge.CurrentToast().has_value());
    bridge.AdvanceToast(0.2f);
    EXPECT_FALSE(bridge.CurrentToast().has_value());
  }
  // One call for each ShowToast, and none for a toast running out.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].length, ToastLength::Long);

  bridge.ShowToast("first", ToastLength::Long);
  // Half a second of the first toast is left here. The second must start with its own full 2
  // seconds and not inherit that rest.
  bridge.AdvanceToast(3.0f);
  bridge.ShowToast("second", ToastLength::Short);
  EXPECT_EQ(bridge.CurrentToast()->text, "second") << "a new toast replaces the old one";
  EXPECT_EQ(bridge.CurrentToast()->remainingSeconds, 2.0f);
}

TEST_F(DesktopDeviceBridgeTest, SavesPicturesWithoutOverwriting) {
  DesktopDeviceBridge bridge(Settings());
  const auto first = bridge.SavePictureToGallery(kPng, "Shot_7");
  const auto second = bridge.SavePictureToGallery(kPng, "Shot_7");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, folder_ / "Pictures/Shot_7.png");
  // The second name is left open on purpose: it has to differ and stay in the same folder, nothing
  // more.
  EXPECT_NE(*first, *second);
  EXPECT_EQ(second->parent_path(), folder_ / "Pictures");
  const std::string expected(kPng.begin(), kPng.end());
  EXPECT_EQ(ReadText(*first), expected);
  EXPECT_EQ(ReadText(*second), expected);
}

TEST_F(DesktopDeviceBridgeTest, PictureTitlesCannotLeaveTheFolder) {
  DesktopDeviceBridge bridge(Settings());
  // Titles with parent steps, absolute paths, both kinds of slash, nothing at all, a leading dot
  // and a line break. All of them must still give a saved picture, so a bad title is altered and
  // not refused.
  for (const std::string_view title : {"../../escape", "/etc/passwd", "..", "a/b\\c", "", ".hidden", "x\ny"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(title)));
    const auto saved = bridge.SavePictureToGallery(kPng, title);
    ASSERT_TRUE(saved.has_value());
    // The comparison is on the path's text, so a result such as Pictures/../escape.png would fail
    // it too.
    EXPECT_EQ(saved->parent_path(), folder_ / "Pictures");
    EXPECT_NE(saved->filename().string()[0], '.');
  }
}

TEST_F(DesktopDeviceBridgeTest, PictureFailuresAreReported) {
  DesktopDeviceBridge bridge(Settings());
  // The data is refused for how it begins, since a GIF header is not that of a PNG. Empty data
  // must fail as well.
  EXPECT_FALSE(bridge.SavePictureToGallery(std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, "x"));
  EXPECT_FALSE(bridge.SavePictureToGallery({}, "x"));
  EXPECT_FALSE(bridge.SavePictureFileToGallery(folder_ / "missing.png", "x"));

  auto blocked = Settings();
  // A plain file where the folder should be stops the save even for root, whom permission bits
  // would not stop.
  blocked.picturesFolder = folder_ / "a-file";
  std::ofstream(blocked.picturesFolder) << "not a folder";
  DesktopDeviceBridge blockedBridge(blocked);
  EXPECT_FALSE(blockedBridge.SavePictureToGallery(kPng, "x"));
}

TEST_F(DesktopDeviceBridgeTest, SavesPictureFromAFile) {
  DesktopDeviceBridge bridge(Settings());
  const fs::path source = folder_ / "capture.png";
  std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char*>(kPng.data()), kPng.size());
  // The title names the saved file, so capture.png becomes Selfie.png.
  const auto saved = bridge.SavePictureFileToGallery(source, "Selfie");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, folder_ / "Pictures/Selfie.png");
  EXPECT_EQ(ReadText(*saved), ReadText(source));
}

TEST_F(DesktopDeviceBridgeTest, PermissionIsGranted) {
  DesktopDeviceBridge bridge(Settings());
  // Stays empty until the callback runs, which tells "not answered" from "refused". Checking it
  // right after the call also demands that the answer comes before RequestPermission returns.
  std::optional<bool> answer;
  bridge.RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE", [&](bool granted) { answer = granted; });
  EXPECT_EQ(answer, true);
  // A null callback is allowed; the test passes if this does not crash.
  bridge.RequestPermission("any", nullptr);
}

TEST_F(DesktopDeviceBridgeTest, QuitRequestIsAFlag) {
  DesktopDeviceBridge bridge(Settings());
  EXPECT_FALSE(bridge.QuitRequested());
  bridge.RequestQuit();
  EXPECT_TRUE(bridge.QuitRequested());
}

TEST(DesktopDeviceBridgeUrls, OnlyStoreAndWebLinksAreAccepted) {
  // The scheme is matched whatever its case, and something must follow it. Spaces, control
  // characters and bytes outside ASCII are refused, and so is the last entry with its 3008
  // characters. A text like --help could be taken for an option by the opener.
  const std::pair<std::string, bool> cases[] = {
      {"https://example.com/app?id=openroad", true},
      {"http://example.com", true},
      {"market://details?id=com.example.openroad", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"https://example.com/a;b$(touch${IFS}x)`id`", true},  // never reaches a shell
      {"", false},
      {"https://", false},
      {"example.com", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\xC3\xA9", false},
      {"https://" + std::string(3000, 'a'), false},
  };
  for (const auto& [url, accepted] : cases) {
    SCOPED_TRACE(testing::PrintToString(url));
    EXPECT_EQ(DesktopDeviceBridge::IsAcceptedStoreUrl(url), accepted);
  }
}

// Adds the record file to the fixture. The variable is set in this process so that the opener
// started from it inherits it.
class StorePageTest : public DesktopDeviceBridgeTest {
 protected:
  StorePageTest() { setenv("ARGUMENT_RECORD_FILE", record_.c_str(), 1); }
  ~StorePageTest() override { unsetenv("ARGUMENT_RECORD_FILE"); }

  // Looks every 10 ms, up to 500 times, so it gives up after about 5 seconds. An opener that never
  // wrote its file gives nullopt, which compares unequal to any expected text.
  std::optional<std::string> WaitForRecord() const {
    for (int i = 0; i < 500 && !fs::exists(record_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(record_)) return std::nullopt;
    return ReadText(record_);
  }

  fs::path record_ = folder_ / "arguments.txt";
};

TEST_F(StorePageTest, UrlReachesTheOpenerAsOneArgument) {
  DesktopDeviceBridge bridge(Settings());
  // Quotes, a pipe, an ampersand and a command substitution would split or change this text if a
  // shell read it. The record must show it unchanged, and no file named pwned may appear.
  const std::string accepted = "https://example.com/a;b$(touch${IFS}pwned)&c='d'|\"e\"";
  ASSERT_TRUE(bridge.OpenStorePage(accepted));
  EXPECT_EQ(WaitForRecord(), accepted + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(StorePageTest, RefusedUrlLaunchesNothing) {
  DesktopDeviceBridge bridge(Settings());
  EXPECT_FALSE(bridge.OpenStorePage("file:///etc/passwd"));
  // Gives an opener started by mistake time to leave its record before the test looks for it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(record_));
}

// A program that cannot be started has to show in the result of the call itself.
TEST_F(StorePageTest, MissingOpenerIsAFailure) {
  auto settings = Settings();
  settings.urlOpener = "no-such-opener-program";
  DesktopDeviceBridge bridge(settings);
  EXPECT_FALSE(bridge.OpenStorePage("https://example.com"));
}

class FakeBridge : public DesktopDeviceBridge {
 public:
  std::string AppVersion() const override { return "fake"; }
};

TEST(DeviceBridgeActive, TestsCanReplaceTheBridge) {
  Runtime runtime;
  EXPECT_EQ(DeviceBridge::Active().Kind(), PlatformKind::Desktop);
  // The test keeps its own reference, so the fake stays alive after being replaced and its address
  // cannot be reused by the bridge it is compared with.
  auto fake = std::make_shared<FakeBridge>();
  DeviceBridge::SetActive(fake);
  EXPECT_EQ(&DeviceBridge::Active(), fake.get());
  EXPECT_EQ(DeviceBridge::Active().AppVersion(), "fake");
  // Null brings back a default bridge, so Active still has something to return.
  DeviceBridge::SetActive(nullptr);
  EXPECT_NE(&DeviceBridge::Active(), fake.get());
  EXPECT_EQ(DeviceBridge::Active().AppVersion(), "1.0");
  DeviceBridge::SetActive(fake);
  // The first runtime is still alive here; starting another is enough to drop the fake.
  Runtime next;
  EXPECT_NE(&DeviceBridge::Active(), fake.get()) << "a new run starts with its own bridge";
}

}  // namespace
}  // namespace engine
