// The shell's small pieces for the player: cheats on the on-foot character, the selfie
// mode, the garage's on/off switches and the store links.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopDeviceBridge.h"
#include "engine/ui/Image.h"
#include "shell/media/PictureCapture.h"
#include "shell/media/TakeSelfie.h"
#include "shell/save/SavedKeys.h"
#include "shell/ui/CheatCodes.h"
#include "shell/ui/ContactUs.h"
#include "shell/ui/SwitchColors.h"
#include "shell/ui/TrafficSystemChoise.h"
#include "shell/ui/WantedSystemChoise.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;

engine::Image* ImageOn(const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Image>(); }

// A character with the cheat buttons, made in code: only its controller and health.
struct Character {
  // Members are initialised in the order they are declared, so the object has to stay first: the
  // components below are added to it. The constructor body then gives the cheats their images
  // before any frame runs.
  engine::GameObject* object = engine::GameObject::Create("Player");
  ThirdPersonController* controller = object->AddComponent<ThirdPersonController>();
  PlayerAbillitys* abilities = object->AddComponent<PlayerAbillitys>();
  CheatCodes* cheats = object->AddComponent<CheatCodes>();
  Character() {
    cheats->BigHeadImg = ImageOn("BigHead");
    cheats->BigJumpImg = ImageOn("BigJump");
    cheats->BigArmWeaponImg = ImageOn("BigArm");
  }
};

TEST_F(ShellTest, CheatButtonsToggleTheirEffectAndColour) {
  Character player;
  rt().RunFrames(1);
  // The starting force is used only in the failure message below. Switching the cheat off sets the
  // fixed kNormalJumpForce and does not bring this value back.
  const float before = player.controller->JumpForce;
  struct Case {
    const char* message;
    // Pointers to members let one loop read the flag and the image that belong to each message.
    bool CheatCodes::*flag;
    engine::Ref<engine::Image> CheatCodes::*image;
  };
  for (const Case& c : {Case{"ActiveBigJump", &CheatCodes::BigJump, &CheatCodes::BigJumpImg},
                        Case{"ActiveBigHead", &CheatCodes::BigHead, &CheatCodes::BigHeadImg},
                        Case{"ActiveBigArmWeapon", &CheatCodes::BigArmWeapon, &CheatCodes::BigArmWeaponImg}}) {
    SCOPED_TRACE(c.message);
    // The same message is sent twice, first to switch the cheat on and then to switch it off, and
    // it reaches the method by name as a button would.
    player.object->SendMessage(c.message);
    EXPECT_TRUE(player.cheats->*c.flag);
    EXPECT_EQ((player.cheats->*c.image)->color, SwitchColors::kActive);
    if (c.flag == &CheatCodes::BigJump) {
      EXPECT_EQ(player.controller->JumpForce, CheatCodes::kBigJumpForce);
    }
    player.object->SendMessage(c.message);
    EXPECT_FALSE(player.cheats->*c.flag);
    EXPECT_EQ((player.cheats->*c.image)->color, SwitchColors::kInactive);
  }
  EXPECT_EQ(player.controller->JumpForce, CheatCodes::kNormalJumpForce) << "not back to " << before;
  // The message goes to the whole object, and the result is read from the health of its
  // PlayerAbillitys component.
  player.object->SendMessage("Suicide");
  EXPECT_EQ(player.abilities->Health, 0.f);
}

TEST_F(ShellTest, SelfieModeSwapsTheViewsAndTurnsTheBigCheatsOff) {
  Character player;
  auto* selfie = engine::GameObject::Create("Selfie")->AddComponent<TakeSelfie>();
  // Selfie mode reaches the cheats through this reference and switches them off when it starts.
  selfie->Cheats = player.cheats;
  for (auto field : {&TakeSelfie::TPS_BUTTONS, &TakeSelfie::TPS_CAMERA, &TakeSelfie::MINIMAP, &TakeSelfie::PAUSE}) {
    selfie->*field = engine::GameObject::Create("OnFoot");
  }
  selfie->SELFIE_UI = engine::GameObject::Create("SelfieUi");
  selfie->SELFIE_CAMERA = engine::GameObject::Create("SelfieCamera");
  selfie->SELFIE_IK = engine::GameObject::Create("SelfieIk");
  selfie->NORMAL_IK = engine::GameObject::Create("NormalIk");
  // BackSelfie puts SELFIE_IK at this position, so it differs from the origin where that object
  // begins.
  selfie->NORMAL_IK->transform().SetPosition({1, 2, 3});
  rt().RunFrames(1);
  // Both cheats are on beforehand, so that ReadyForSelfie has something to switch off.
  player.cheats->ActiveBigHead();
  player.cheats->ActiveBigArmWeapon();

  selfie->ReadyForSelfie();
  EXPECT_FALSE(player.cheats->BigHead || player.cheats->BigArmWeapon);
  // The button colour has to follow too, so clearing the flag alone would not pass.
  EXPECT_EQ(player.cheats->BigHeadImg->color, SwitchColors::kInactive);
  EXPECT_FALSE(selfie->TPS_BUTTONS->ActiveSelf() || selfie->PAUSE->ActiveSelf());
  EXPECT_TRUE(selfie->SELFIE_UI->ActiveSelf() && selfie->SELFIE_CAMERA->ActiveSelf());
  // Half a stick forward for 1 s moves the camera 1 m ahead.
  engine::VirtualInput& sticks = rt().GetSystem<engine::InputSystem>().Virtual();
  sticks.RegisterAxis("Vertical");
  sticks.SetAxis("Vertical", 0.5f);
  rt().RunSeconds(1.f);
  // The stick is released so that it no longer moves the camera target.
  sticks.SetAxis("Vertical", 0);
  // Half a stick for 1 s gives 1 m, so a full stick moves 2 m/s. The target starts from z = 0 and
  // not from the 3 of NORMAL_IK, which shows that entering the mode leaves it where it was.
  EXPECT_NEAR(selfie->SELFIE_IK->transform().Position().z, 1.f, 0.05f);

  selfie->BackSelfie();
  EXPECT_TRUE(selfie->TPS_BUTTONS->ActiveSelf() && selfie->MINIMAP->ActiveSelf());
  EXPECT_FALSE(selfie->SELFIE_UI->ActiveSelf());
  EXPECT_EQ(selfie->SELFIE_IK->transform().Position(), engine::Vec3(1, 2, 3));
  EXPECT_FALSE(player.cheats->BigHead) << "the cheats stay off";
}

TEST_F(ShellTest, AFailedPictureStillBringsTheUiBackAndSaysSo) {
  const fs::path blocked = dataDir() / "not-a-folder";
  // The temporary stream closes at the end of this statement, leaving a plain file at the path. No
  // folder can be made below a plain file, so saving to the pictures folder has to fail.
  std::ofstream(blocked) << "a file where the pictures folder should be";
  engine::DesktopDeviceBridge::Settings settings;
  settings.picturesFolder = blocked / "Open Road";
  engine::DeviceBridge::SetActive(std::make_shared<engine::DesktopDeviceBridge>(settings));
  // The listener belongs to the bridge, so the new one needs its own before its toasts reach the
  // list.
  engine::DeviceBridge::Active().SetToastListener([this](const engine::Toast& t) { toasts.push_back(t.text); });
  auto* selfie = engine::GameObject::Create("Selfie")->AddComponent<TakeSelfie>();
  selfie->TakeBtn = engine::GameObject::Create("TakeBtn");
  selfie->CloseBtn = engine::GameObject::Create("CloseBtn");
  rt().RunFrames(1);
  selfie->Take();
  EXPECT_FALSE(selfie->TakeBtn->ActiveSelf()) << "hidden while the picture is taken";
  // Take only begins the work; the picture is dealt with in the frames after it, and the buttons
  // return even though it fails.
  rt().RunFrames(3);
  EXPECT_TRUE(selfie->TakeBtn->ActiveSelf() && selfie->CloseBtn->ActiveSelf());
  EXPECT_EQ(toasts, std::vector<std::string>{PictureCapture::kNotSaved});
}

TEST_F(ShellTest, PictureTitlesAreTheClockSecondWithoutALeadingZero) {
  const std::string title = PictureCapture::Title();
  ASSERT_TRUE(title.starts_with(PictureCapture::kTitlePrefix));
  const std::string second = title.substr(std::string(PictureCapture::kTitlePrefix).size());
  ASSERT_FALSE(second.empty());
  // Second 7 must read "7" and not "07", while a lone "0" is allowed.
  EXPECT_TRUE(second == "0" || second[0] != '0') << second;
  EXPECT_LT(std::stoi(second), 60);
}

TEST_F(ShellTest, OnOffSwitchesStartOnAndWriteTheirPlainPreference) {
  struct Switch {
    std::string_view key;
    engine::Ref<engine::Image> on, off;
    // The callbacks capture the traffic and wanted pointers by reference, so they may be called
    // only while those locals exist.
    std::function<void()> pressOff, pressOn;
  };
  auto* traffic = engine::GameObject::Create("Traffic")->AddComponent<TrafficSystemChoise>();
  auto* wanted = engine::GameObject::Create("Wanted")->AddComponent<WantedSystemChoise>();
  traffic->ON = ImageOn("TrafficOn");
  traffic->OFF = ImageOn("TrafficOff");
  wanted->ON = ImageOn("WantedOn");
  wanted->OFF = ImageOn("WantedOff");
  rt().RunFrames(1);
  // The table copies the image references, so it is built after ON and OFF are assigned, and after
  // the frame in which the components set their first colours.
  const Switch switches[] = {
      {PlainKeys::kActiveTraffic, traffic->ON, traffic->OFF, [&] { traffic->OFF_CLICK(); }, [&] { traffic->ON_CLICK(); }},
      {PlainKeys::kActiveWanted, wanted->ON, wanted->OFF, [&] { wanted->OFF_CLICK(); }, [&] { wanted->ON_CLICK(); }}};
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ(s.on->color, SwitchColors::kActive) << "a fresh install shows on";
    EXPECT_EQ(s.off->color, SwitchColors::kInactive);
    s.pressOff();
    // The stored value is inverted: pressing off writes 1 and pressing on writes 0.
    EXPECT_EQ(store().GetInt(s.key), 1);
    EXPECT_EQ(s.on->color, SwitchColors::kInactive);
    EXPECT_EQ(s.off->color, SwitchColors::kActive);
    s.pressOn();
    EXPECT_EQ(store().GetInt(s.key), 0);
    EXPECT_EQ(s.on->color, SwitchColors::kActive);
  }
}

class StoreLinkTest : public ShellTest {
 protected:
  StoreLinkTest() {
    // A started program inherits the environment, so the variable has to be set before any link is
    // opened. It tells the recorder where to write.
    setenv("ARGUMENT_RECORD_FILE", record_.c_str(), 1);
    engine::DesktopDeviceBridge::Settings settings;
    // The recorder takes the place of the real opener, so no browser starts and the test can read
    // the arguments it was given.
    settings.urlOpener = ARGUMENT_RECORDER;
    engine::DeviceBridge::SetActive(std::make_shared<engine::DesktopDeviceBridge>(settings));
  }
  ~StoreLinkTest() override { unsetenv("ARGUMENT_RECORD_FILE"); }

  // What the opener was started with, one argument a line; none if it never ran.
  std::optional<std::string> Recorded() const {
    // The opener runs as a process of its own and may write later than the call returns, so this
    // waits up to 500 times 10 ms, about 5 s, for its file.
    for (int i = 0; i < 500 && !fs::exists(record_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(record_)) return std::nullopt;
    std::ifstream in(record_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The base class is complete before this initialiser runs, so dataDir can be used here, and the
  // path is ready when the constructor body exports it.
  fs::path record_ = dataDir() / "opened.txt";
};

TEST_F(StoreLinkTest, LinksReachTheOpenerAsTheyStandAndShellCharactersDoNoHarm) {
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<ContactUs>();
  // A shell would split this at the semicolon, the ampersand and the bar, expand ${IFS} to a space
  // and run touch, creating the files pwned and pwned2.
  menu->RateLink = "market://details?id=game;touch${IFS}pwned&$(touch${IFS}pwned2)|'x'";
  menu->BuildStore = ContactUs::AppStore::Second;
  menu->FirstStoreGames = "https://first.example/dev";
  menu->SecondStoreGames = "https://second.example/dev?a=1&b=2";
  rt().RunFrames(1);
  const fs::path before = fs::current_path();
  // The touch commands use relative names, so the working folder moves to where the check below
  // looks for their files.
  fs::current_path(dataDir());
  menu->gameObject().SendMessage("RateClick");
  // The recorder writes one argument a line, so a single line equal to the link shows that it
  // arrived whole, as one argument.
  EXPECT_EQ(Recorded(), menu->RateLink + "\n");
  EXPECT_FALSE(fs::exists(dataDir() / "pwned") || fs::exists(dataDir() / "pwned2"));
  // Without this, Recorded would find the old file at once and return the previous link.
  fs::remove(record_);
  // BuildStore is Second, so the second store's page is opened; its ampersand must come through
  // unchanged as well.
  EXPECT_TRUE(menu->OpenOtherGames());
  EXPECT_EQ(Recorded(), menu->SecondStoreGames + "\n") << "the page of the build's store";
  fs::remove(record_);
  menu->RateLink = "file:///etc/passwd";
  EXPECT_FALSE(menu->RateClick());
  // A fixed short wait gives a wrongly started opener time to write; Recorded would spend its full
  // 5 s here, as no file is expected.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(record_)) << "a refused link starts nothing";
  // The working folder is shared by the whole process, so it is put back for later tests.
  fs::current_path(before);
}

}  // namespace
}  // namespace game
