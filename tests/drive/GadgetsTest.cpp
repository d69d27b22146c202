// The driving HUD's gadgets on the garage's first car, with the choices the garage saves.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioAssets.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/RenderAssets.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/gadgets/PenomaticHandler.h"
#include "garage/gadgets/PolicyLightManager.h"
#include "tests/drive/DriveTest.h"
#include "vehicle/lights/PolicyLight.h"

namespace {

using game::DATA;
using game::Dravik_CarControllerV3;

// Every test saves its garage choices first and calls Start after that, since the car and the HUD
// are built in Start and come up with what is saved by then.
class GadgetsTest : public DriveTest {
 protected:
  // Asset kinds are registered here so that Start can load the car template and Clip can load
  // sounds. Car 0 is saved as the selected car to match both the template Start loads and the
  // "CAR_0" prefix of the keys Save writes.
  GadgetsTest() {
    engine::RenderAssets::Register();
    engine::AudioAssets::Register();
    DATA::SetFloat(game::SavedKeys::kEffectVol, 1);
    DATA::SetInt(game::SavedKeys::kCarSelected, 0);
    FlatMap();
  }
  // Spawns the car before the HUD, then runs two frames so that both have updated before a test
  // looks at buttons or presses them.
  void Start() {
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car0");
    ASSERT_NE(prototype, nullptr);
    car = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), {0, 0.5f, 0}, {1, 0, 0, 0},
                                    true, true, true);
    Hud();
    Frames(2);
  }
  static engine::AssetRef<engine::AudioClip> Clip(const std::string& name) {
    return engine::Assets::Load<engine::AudioClip>(name);
  }
  // Builds the per-car key from the "CAR_0" prefix and the option's suffix, so the value counts
  // for car 0 alone. It has to run before Start.
  static void Save(std::string_view suffix, int value) { DATA::SetInt("CAR_0" + std::string(suffix), value); }
  // Press and release fall in separate frames, so the event system handles each on its own. A
  // click therefore takes two frames of game time.
  void Click(const std::string& path) {
    Down(0, Centre(path));
    Frames(1);
    Up(0, Centre(path));
    Frames(1);
  }
  bool Shown(const std::string& path) { return Named(path)->ActiveInHierarchy(); }
  engine::GameObject* Bar(int i) { return car->GetComponent<game::Customizeation_V3>()->PolicyChild(i); }
  game::PolicyLight* BarLight(int i) { return Bar(i)->GetComponent<game::PolicyLight>(); }
  // Front and Rear read the left wheel as the measure of its axle; the right wheels are not looked
  // at.
  float Front() { return car->FrontLeftWheelCollider->wheelCollider()->suspensionDistance; }
  float Rear() { return car->RearLeftWheelCollider->wheelCollider()->suspensionDistance; }

  Dravik_CarControllerV3* car = nullptr;
};

// Nothing is saved for police or smoke here, so both buttons must be hidden, while the horn and
// the air suspension come with the car.
TEST_F(GadgetsTest, PoliceAndSmokeButtonsShowOnlyWhenBought) {
  Start();
  EXPECT_FALSE(Shown("Gadgets/Police"));
  EXPECT_FALSE(Shown("Gadgets/Smoke"));
  EXPECT_TRUE(Shown("Gadgets/Horn"));
  EXPECT_TRUE(Shown("Gadgets/AirSuspension/Toggle"));
}

TEST_F(GadgetsTest, HornPlaysTheChosenHornFromItsStartOnEveryPress) {
  Save(DATA::Option_Horn, 3);
  Start();
  engine::AudioSource* horn = Named("Gadgets/Horn")->GetComponent<engine::AudioSource>();
  Down(0, Centre("Gadgets/Horn"));
  Frames(1);
  Up(0, Centre("Gadgets/Horn"));
  ASSERT_TRUE(horn->clip());
  // The saved number picks the clip by name: 3 gives horn_3.
  EXPECT_TRUE(horn->clip() == Clip("horn_3"));
  Frames(20);
  EXPECT_TRUE(horn->IsPlaying());  // it plays out after the release
  const float into = horn->time();
  Click("Gadgets/Horn");
  // More than 20 frames of the horn had played at the first reading. The second click spans only
  // two frames, so a horn begun again at its press stands at an earlier time.
  EXPECT_LT(horn->time(), into);
}

TEST_F(GadgetsTest, PoliceButtonRunsTheSirenAndBlinksTheChosenBars) {
  Save(DATA::Option_PolicyLight, 1);
  Save(DATA::Option_PolicySiren, 2);
  Start();
  ASSERT_TRUE(Shown("Gadgets/Police"));
  Seconds(2.1f);
  engine::AudioSource* siren = Named("Gadgets/Police")->GetComponent<engine::AudioSource>();
  Click("Gadgets/Police");
  EXPECT_TRUE(siren->IsPlaying());
  EXPECT_TRUE(siren->clip() == Clip("siren_2"));
  // The saved light number is also the child index of the bar, so option 1 is expected to light
  // bar 1.
  game::PolicyLight* bar = BarLight(1);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsActive);
  // Red and blue take turns every 0.1 s.
  int changes = 0;
  bool red = bar->RedFlare->ActiveSelf();
  // 60 frames are one second. A swap every 0.1 s gives about 10 changes, and the bounds of 8 and
  // 11 leave room for where in the cycle the count begins.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    if (bar->RedFlare->ActiveSelf() != red) ++changes;
    red = bar->RedFlare->ActiveSelf();
    // The first 11 frames are left out of the check. They cover more than one 0.1 s turn (6
    // frames), so the alternation is under way by then and exactly one flare must be lit.
    if (i > 10) {
      EXPECT_NE(bar->RedFlare->ActiveSelf(), bar->BlueFlare->ActiveSelf());
    }
  }
  EXPECT_GE(changes, 8);
  EXPECT_LE(changes, 11);
  // Read before the click that stops the siren. A siren started over would be only a frame or two
  // in at the last check, well below this.
  const float heard = siren->time();
  Click("Gadgets/Police");
  EXPECT_FALSE(siren->IsPlaying());
  EXPECT_FALSE(bar->IsActive);
  EXPECT_FALSE(bar->RedFlare->ActiveSelf());
  EXPECT_FALSE(bar->BlueFlare->ActiveSelf());
  Click("Gadgets/Police");
  EXPECT_GE(siren->time(), heard);  // resumed, not restarted
}

// Option 5 is a combination and not a bar index: bars 1, 2 and 3 run together and bar 4 stays off.
TEST_F(GadgetsTest, LightBarFiveSwitchesBarsOneToThreeTogether) {
  Save(DATA::Option_PolicyLight, 5);
  Start();
  Seconds(2.1f);
  Click("Gadgets/Police");
  for (int i : {1, 2, 3}) EXPECT_TRUE(BarLight(i)->IsActive) << i;
  EXPECT_FALSE(BarLight(4)->IsActive);
}

TEST_F(GadgetsTest, AirSuspensionRaisesAndLowersTheAxlesWhileHeld) {
  Start();
  Seconds(2.1f);
  EXPECT_FALSE(Shown("Gadgets/AirSuspension/Panel"));
  Click("Gadgets/AirSuspension/Toggle");
  ASSERT_TRUE(Shown("Gadgets/AirSuspension/Panel"));
  auto* handler = Named("Gadgets/AirSuspension")->GetComponent<game::PenomaticHandler>();
  const float front0 = Front(), rear0 = Rear(), setting0 = handler->FrontSuspenion;
  EXPECT_NEAR(setting0, game::Customizeation_V3::kNeutralSuspension, 1e-3f);

  Hold(0, "Gadgets/AirSuspension/Panel/FrontUp");
  Seconds(1);
  Release(0, "Gadgets/AirSuspension/Panel/FrontUp");
  Frames(1);
  // About 63 % of the way to 1.5 in a second, in the garage's units of the built height.
  const float setting1 = handler->FrontSuspenion;
  // Measured as the share of the gap to 1.5 that has closed. Closing the gap at a rate of 1 per
  // second leaves e^-1, about 0.37 of it, after one second, hence 0.63.
  EXPECT_NEAR((setting1 - setting0) / (1.5f - setting0), 0.63f, 0.03f);
  // The wheel's suspension distance scales with the setting: front0 belongs to setting0, so the
  // new distance is front0 times setting1 / setting0. The rear must not move, as only the front
  // button was held.
  EXPECT_NEAR(Front(), front0 * setting1 / setting0, 1e-3f);
  EXPECT_NEAR(Rear(), rear0, 1e-5f);
  Seconds(0.5f);
  EXPECT_NEAR(handler->FrontSuspenion, setting1, 1e-5f);  // stays where it was let go

  // The front starts this step raised and the rear at its built height. Both must still end below
  // their first distances, and with the same setting.
  Hold(0, "Gadgets/AirSuspension/Panel/BothDown");
  Seconds(2);
  Release(0, "Gadgets/AirSuspension/Panel/BothDown");
  EXPECT_LT(Front(), front0);
  EXPECT_LT(Rear(), rear0);
  EXPECT_NEAR(handler->FrontSuspenion, handler->RearSuspenion, 1e-6f);
}

TEST_F(GadgetsTest, SmokeGeneratorEmitsWhileItsButtonIsHeld) {
  // Unlike the options written by Save, this one is a bool, and its key carries a further "0"
  // after the suffix.
  DATA::SetBool("CAR_0" + std::string(DATA::Option_InstallDoodza) + "0", true);
  Start();
  ASSERT_TRUE(Shown("Gadgets/Smoke"));
  engine::ParticleSystem* smoke = car->GetComponent<game::Customizeation_V3>()->Doodza.Get();
  ASSERT_NE(smoke, nullptr);
  Hold(0, "Gadgets/Smoke");
  Seconds(0.5f);
  EXPECT_TRUE(smoke->IsPlaying());
  EXPECT_GT(smoke->ParticleCount(), 0);
  Release(0, "Gadgets/Smoke");
  Frames(1);
  // One frame after the release the system must have stopped playing. Particles already in the air
  // are not checked.
  EXPECT_FALSE(smoke->IsPlaying());
}

}  // namespace
