/*
 * Takes the player from the garage into a map and checks how the map is paused, restarted and
 * left. A switch first asks the loader to start, and only then turns off the tagged objects and
 * unmutes the menu music, so a refused load leaves the map untouched and a later failure can be
 * undone. Probes on the tagged objects write to one shared list, which shows the order in which
 * they were turned off.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "shell/flow/GoToGarage.h"
#include "shell/flow/StopGame.h"
#include "tests/shell/ShellTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {
namespace {

// Writes the object's name into `log` when it is switched off.
class DisableProbe final : public engine::Component {
  ENGINE_COMPONENT(DisableProbe)

 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void OnDisable() override {
    // Without a log the probe stays silent, which is how TearDown disconnects it.
    if (log) log->push_back(gameObject().Name());
  }
};

class StopGameTest : public ShellTest {
 protected:
  // The scenes are registered before the run starts, and the map is entered through the garage so
  // that the loader is already there. Toasts from the way in are dropped, as tests compare the
  // whole list.
  void SetUp() override {
    AddLoadingScene();
    AddGarage();
    AddMap("City_v2");
    StartIn("Garage");
    Find<GoToCity>()->LoadCity();
    RunUntilScene("City_v2");
    toasts.clear();
  }
  // The probes outlive this fixture's members while the engine shuts down.
  void TearDown() override {
    // Inactive objects are included because a test may end with the tagged ones switched off.
    for (DisableProbe* probe : engine::FindObjectsOfType<DisableProbe>(true)) probe->log = nullptr;
  }

  // A map with the pause menu, its cover, buttons, a player car in the registry, and
  // objects tagged "Player" and "Destroy".
  void AddMap(const std::string& name) {
    // The builder runs again each time the map is loaded, so every restarted copy gets new objects
    // whose probes write to the same list.
    runtime().Scenes().RegisterScene(name, [this](engine::Scene& s) {
      auto* menu = Object(s, "StopGame")->AddComponent<StopGame>();
      engine::GameObject* cover = Object(s, "Cover");
      // The cover is built hidden, so a test that finds it after loading knows the map itself
      // switched it on.
      cover->SetActive(false);
      cover->AddComponent<FirstInitCity>();
      menu->FirstInit = cover;
      menu->StopGamePanel = Object(s, "PausePanel");
      menu->StopGamePanel->SetActive(false);
      menu->StopGameButton = Object(s, "Pause")->AddComponent<engine::Button>();
      menu->ContinueGameButton = Object(s, "Continue")->AddComponent<engine::Button>();
      menu->RestartGameButton = Object(s, "Restart")->AddComponent<engine::Button>();
      menu->BackToGarageButton = Object(s, "Back")->AddComponent<engine::Button>();
      // The player object is created first, so the expected order, destroy before player, cannot
      // come about through creation order.
      for (const char* tag : {"Player", "Destroy"}) {
        engine::GameObject* o = Object(s, std::string(tag) + "Object");
        o->SetTag(tag);
        o->AddComponent<DisableProbe>()->log = &switchedOff;
      }
      Object(s, "Registry")->AddComponent<Dravik_SceneManager>();
      // Two cars let a test change which one is the player and see that the other is left alone.
      for (const char* car : {"Car A", "Car B"}) {
        engine::GameObject* o = Object(s, car);
        o->AddComponent<engine::Rigidbody>();
        o->AddComponent<Dravik_CarControllerV3>();
      }
    });
  }
  StopGame* menu() { return Find<StopGame>(); }
  // Finds active objects only, so a null result means switched off or gone. Car() uses the result
  // unchecked and needs an active car.
  engine::GameObject* Named(const std::string& name) { return engine::GameObject::Find(name); }
  Dravik_CarControllerV3* Car(const std::string& name) { return Named(name)->GetComponent<Dravik_CarControllerV3>(); }
  void MakePlayer(const std::string& car) { Find<Dravik_SceneManager>()->RegisterPlayer(Car(car)); }
  bool Muted() { return loader()->Audio->mute; }

  std::vector<std::string> switchedOff;
};

TEST_F(StopGameTest, MapStartsCoveredForTwoSecondsWithTheMenuMusicMuted) {
  engine::GameObject* cover = Named("Cover");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(Muted());
  EXPECT_EQ(Named("PausePanel"), nullptr);
  // The two checks fall at 1.8 s and 2.2 s, on either side of the two seconds, with room for the
  // frames already spent on loading.
  runtime().RunSeconds(1.8f);
  EXPECT_NE(Named("Cover"), nullptr);
  runtime().RunSeconds(0.4f);
  EXPECT_EQ(Named("Cover"), nullptr);
}

TEST_F(StopGameTest, SwitchStartsTheLoadThenClearsDestroyThenPlayerObjectsAndUnmutes) {
  menu()->RestartGameButton->Press();
  // No frame runs between the press and these checks, so the load request, the clearing and the
  // unmuting must all happen within the press.
  EXPECT_EQ(switchedOff, (std::vector<std::string>{"DestroyObject", "PlayerObject"}));
  EXPECT_FALSE(Muted());
  EXPECT_TRUE(loader()->IsLoading());
  // Emptied so that the list does not mix the first press with what follows.
  switchedOff.clear();
  RunUntilScene("City_v2");
  EXPECT_TRUE(Muted()) << "the restarted map mutes the music again";
  EXPECT_NE(Named("Cover"), nullptr) << "a fresh copy of the map";

  menu()->BackToGarageButton->Press();
  menu()->RestartGameButton->Press();  // a second press while loading is ignored
  RunUntilScene("Garage");
  // The extra frames give a wrongly queued restart time to show itself by leaving the garage.
  runtime().RunFrames(15);
  EXPECT_EQ(ActiveScene(), "Garage");
  EXPECT_FALSE(Muted());
}

TEST_F(StopGameTest, RestartNameIsTheActiveSceneAndABundleMapRestartsFromItsFile) {
  EXPECT_EQ(menu()->RestartName(), "City_v2");
  // The flag alone changes the name, from the scene's "City_v2" to that name with the bundle
  // extension.
  menu()->IsMapAssetBundle = true;
  EXPECT_EQ(menu()->RestartName(), "City_v2.orbisk");
}

TEST_F(StopGameTest, SwitchThatCannotStartLeavesTheMapAsItWas) {
  // Neither map is registered here, so both loads are refused at once. Each attempt adds its own
  // toast, and the second names the bundle file.
  menu()->LoadAirport();
  menu()->LoadChalosMap();
  runtime().RunFrames(2);
  EXPECT_EQ(ActiveScene(), "City_v2");
  // An empty list proves that the load is tried before anything is switched off.
  EXPECT_TRUE(switchedOff.empty());
  EXPECT_TRUE(Named("PlayerObject")->ActiveSelf());
  EXPECT_TRUE(Muted());
  EXPECT_EQ(toasts, (std::vector<std::string>{"Could not load Airport", "Could not load chalosmap.orbisk"}));
}

TEST_F(StopGameTest, SwitchThatFailsAfterItStartedBringsThePlayerBack) {
  // Captured by reference in the step builder below, so it has to live until the load has ended,
  // which happens within this test.
  bool fail = false;
  using engine::SceneManager;
  runtime().Scenes().AddProvider(
      [](const std::string& wanted) -> std::optional<SceneManager::Builder> {
        // Returning nothing leaves other names to the other scene sources.
        if (wanted != "Parking") return std::nullopt;
        return SceneManager::Builder([](engine::Scene&, std::string&) { return true; });
      },
      [&fail](const std::string&) -> std::optional<SceneManager::StepBuilder> {
        // Stays at 0.3 and running for as long as the test wants, then fails once the flag is set.
        // This gives a load that starts properly and breaks midway.
        return SceneManager::StepBuilder([&fail](engine::Scene&, float& progress, std::string&) {
          progress = 0.3f;
          return fail ? SceneManager::StepResult::Failed : SceneManager::StepResult::Running;
        });
      });
  menu()->LoadParking();
  runtime().RunFrames(3);
  EXPECT_EQ(Named("PlayerObject"), nullptr) << "switched off while loading";
  EXPECT_FALSE(Muted());
  fail = true;
  runtime().RunFrames(2);
  EXPECT_EQ(ActiveScene(), "City_v2");
  // Both tagged objects are active again and the music is muted again, so the failed switch has
  // been undone in full.
  ASSERT_NE(Named("PlayerObject"), nullptr);
  EXPECT_NE(Named("DestroyObject"), nullptr);
  EXPECT_TRUE(Muted());
  EXPECT_FALSE(loader()->LoadingPanel->ActiveSelf());
  EXPECT_EQ(toasts, std::vector<std::string>{"Could not load Parking"});
}

TEST_F(StopGameTest, PauseTakesControlFromTheCurrentPlayerCarAndContinueGivesBackWhatItHad) {
  struct Case {
    const char* player;
    bool controlBefore;
  };
  // The third case starts with a car that had no control, so continuing must give back the earlier
  // state and not simply true.
  for (const Case& c : {Case{"Car A", true}, {"Car B", true}, {"Car A", false}}) {
    SCOPED_TRACE(c.player);
    MakePlayer(c.player);
    // Set after registering the player, so the case's value is the one the pause finds.
    Car(c.player)->canControl = c.controlBefore;
    Car(c.player == std::string("Car A") ? "Car B" : "Car A")->canControl = true;
    menu()->StopGameButton->Press();
    EXPECT_TRUE(Named("PausePanel")->ActiveSelf());
    EXPECT_FALSE(Car(c.player)->canControl);
    // If this pause recorded the state again it would store false, and continuing would leave the
    // car without control.
    menu()->PauseGame();  // a second pause keeps what the first took away
    menu()->ContinueGameButton->Press();
    EXPECT_EQ(Named("PausePanel"), nullptr);
    EXPECT_EQ(Car(c.player)->canControl, c.controlBefore);
    EXPECT_TRUE(Car(c.player == std::string("Car A") ? "Car B" : "Car A")->canControl) << "the other car is untouched";
  }
  // The paused car is gone by the time the player continues.
  Car("Car A")->canControl = true;
  MakePlayer("Car B");
  menu()->PauseGame();
  // The frame after this completes the destruction, so continuing has to cope with a paused car
  // that no longer exists and must not turn to Car A instead.
  engine::Destroy(Named("Car B"));
  runtime().RunFrames(1);
  menu()->Continuee();
  EXPECT_TRUE(Car("Car A")->canControl);
}

TEST_F(StopGameTest, PauseWithoutAPlayerCarOnlyShowsThePanel) {
  // Car A still stands in the map, so this shows that the pause goes by the registered player and
  // not by any car it can find.
  Find<Dravik_SceneManager>()->DeRegisterPlayer();
  Car("Car A")->canControl = true;
  menu()->PauseGame();
  EXPECT_TRUE(Named("PausePanel")->ActiveSelf());
  EXPECT_TRUE(Car("Car A")->canControl);
  menu()->Continuee();
  EXPECT_EQ(Named("PausePanel"), nullptr);
}

TEST_F(StopGameTest, MapWithoutPauseMenuGoesBackToTheGarageTheSameWay) {
  // Registering the scene makes LoadAirport succeed here. This map has only the exit component and
  // the tagged objects, with no StopGame in it.
  runtime().Scenes().RegisterScene("Airport", [this](engine::Scene& s) {
    Object(s, "Exit")->AddComponent<GoToGarage>();
    for (const char* tag : {"Player", "Destroy"}) {
      engine::GameObject* o = Object(s, std::string(tag) + "Object");
      o->SetTag(tag);
      o->AddComponent<DisableProbe>()->log = &switchedOff;
    }
  });
  menu()->LoadAirport();
  RunUntilScene("Airport");
  EXPECT_TRUE(Muted());
  // Leaving the city has already written its own two entries, so they are dropped before the exit
  // is checked.
  switchedOff.clear();
  Find<GoToGarage>()->LoadGarage();
  EXPECT_EQ(switchedOff, (std::vector<std::string>{"DestroyObject", "PlayerObject"}));
  EXPECT_FALSE(Muted());
  RunUntilScene("Garage");
}

}  // namespace
}  // namespace game
