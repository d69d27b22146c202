// A garage car's lamps driven from the HUD and the pedals: head lights on the HUD button
// with their projectors, brake lights while braking, reverse lights in reverse, and
// indicators blinking on the car's one-second timer with a tick at the start of each flash.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/RenderAssets.h"
#include "tests/drive/DriveTest.h"
#include "vehicle/lights/Dravik_Light.h"
#include "vehicle/lights/HeadLightProjection.h"

namespace {

using game::Dravik_CarControllerV3;
using game::Dravik_Light;
using Indicators = Dravik_CarControllerV3::IndicatorsOn;

// Stands in for the car's looks: keeps the last head-light projection it was sent.
class ProjectorProbe final : public engine::Component {
  ENGINE_COMPONENT(ProjectorProbe)

 public:
  int received = 0;
  game::HeadLightProjection last;

 protected:
  void Awake() override {
    // The handler runs for every projection message that reaches the car's object, so the count
    // tells a single send from repeated ones while the payload keeps just the newest.
    OnMessageOf<game::HeadLightProjection>(game::HeadLightProjection::kMessage,
                                           [this](game::HeadLightProjection p) {
                                             ++received;
                                             last = p;
                                           });
  }
};

// Settings, sounds and templates are registered before the car is spawned, and the HUD comes last,
// so its buttons find a player car to act on. The probe joins the car's own object after the
// spawn, so it counts the messages sent from then on.
class CarLightsTest : public DriveTest {
 protected:
  CarLightsTest() {
    // The garage's cars with their meshes and sounds.
    engine::RenderAssets::Register();
    engine::AudioAssets::Register();
    settings().controllerType = game::Dravik_Settings::ControllerType::Mobile;
    settings().indicatorClip = engine::Assets::Load<engine::AudioClip>("indicator_tick");
    game::DATA::SetFloat(game::SavedKeys::kEffectVol, 1);
    FlatMap();
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car0");
    EXPECT_NE(prototype, nullptr);
    car = game::Dravik::SpawnDravik(*prototype->GetComponent<Dravik_CarControllerV3>(), {0, 0.5f, 0}, {1, 0, 0, 0},
                                    true, true, true);
    probe = car->gameObject().AddComponent<ProjectorProbe>();
    Hud();
    // Half a second of frames lets the car drop from its 0.5 m spawn height and settle before a
    // test reads its lamps.
    Frames(30);
  }
  // Gives null when the car has no such child or the child has no lamp component. Intensity and
  // Glows use the result unchecked, so the names passed to them must exist on the car.
  Dravik_Light* Lamp(const std::string& name) const {
    engine::Transform* found = car->transform().Find("Lights/" + name);
    return found ? found->gameObject().GetComponent<Dravik_Light>() : nullptr;
  }
  float Intensity(const std::string& name) const { return Lamp(name)->OwnLight()->intensity; }
  bool Glows(const std::string& name) const { return Lamp(name)->EmissRenderer->Enabled(); }
  // A frame runs after the press and another after the release, so the HUD handles them as two
  // separate steps and the effect of the click is in place on return.
  void Click(const std::string& path) {
    Down(0, Centre(path));
    Frames(1);
    Up(0, Centre(path));
    Frames(1);
  }

  Dravik_CarControllerV3* car = nullptr;
  ProjectorProbe* probe = nullptr;
};

TEST_F(CarLightsTest, HeadLightsAndProjectorsFollowTheHudButton) {
  for (const char* lamp : {"HeadLightLeft", "HeadLightRight"}) {
    ASSERT_NE(Lamp(lamp), nullptr) << lamp;
    EXPECT_EQ(Intensity(lamp), 0.f);
    EXPECT_FALSE(Glows(lamp));
  }
  Click("Dashboard/Headlights");
  // Lamps ease towards their target intensity instead of jumping, so half a second passes before
  // the value is compared, and then with a tolerance of 0.01.
  Frames(30);
  for (const char* lamp : {"HeadLightLeft", "HeadLightRight"}) {
    EXPECT_NEAR(Intensity(lamp), 0.5f, 0.01f) << lamp;
    EXPECT_TRUE(Glows(lamp));
    EXPECT_EQ(Lamp(lamp)->OwnLight()->range, 50.f);
  }
  // One click must send one projection for the whole car, not one per head lamp or one per frame,
  // even though 30 frames have run since.
  ASSERT_EQ(probe->received, 1);
  EXPECT_TRUE(probe->last.on);
  EXPECT_EQ(probe->last.farClip, 20.f) << "no night reach outside the city at night";
  EXPECT_EQ(probe->last.aspect, 2.f);
  // The tail lamps share the brake light objects: 0.5 here comes from the head lights alone,
  // whereas braking takes the same lamps to 1 in the next test.
  EXPECT_NEAR(Intensity("BrakeLightLeft"), 0.5f, 0.01f) << "tail lamps glow with the low beams";
  Click("Dashboard/Headlights");
  Frames(30);
  EXPECT_NEAR(Intensity("HeadLightLeft"), 0.f, 0.01f);
  EXPECT_FALSE(Glows("HeadLightLeft"));
  EXPECT_FALSE(probe->last.on);
}

TEST_F(CarLightsTest, BrakeLightsWhileBrakingAndReverseLightsInReverse) {
  const char* const brakes[] = {"BrakeLightLeft", "BrakeLightRight", "ParkLightLeft", "ParkLightRight"};
  const char* const reverses[] = {"ReverseLightLeft", "ReverseLightRight"};
  for (const char* lamp : brakes) EXPECT_EQ(Intensity(lamp), 0.f) << lamp;
  Hold(0, "Brake");  // held at a standstill: lit, then the automatic box reverses
  // A third of a second is long enough for the brake lamps to reach full intensity but too short
  // for the gearbox to pick reverse, so the reverse lamps can still be required to be exactly 0
  // below.
  Frames(20);
  for (const char* lamp : brakes) {
    EXPECT_NEAR(Intensity(lamp), 1.f, 0.01f) << lamp;
    EXPECT_TRUE(Glows(lamp));
  }
  for (const char* lamp : reverses) EXPECT_EQ(Intensity(lamp), 0.f) << lamp;
  Seconds(1);
  // The lamp checks below mean something only once reverse is engaged, so the test stops here if
  // the car has not changed direction.
  ASSERT_EQ(car->direction, -1);
  for (const char* lamp : reverses) {
    EXPECT_NEAR(Intensity(lamp), 1.f, 0.01f) << lamp;
    EXPECT_TRUE(Glows(lamp));
  }
  Release(0, "Brake");
  // Finger 1 takes the gas after finger 0 has left the brake, so what lights the brake lamps here
  // is the gas pedal alone.
  Hold(1, "Gas");  // in reverse the gas pedal brakes
  Frames(20);
  for (const char* lamp : brakes) EXPECT_NEAR(Intensity(lamp), 1.f, 0.01f) << lamp;
  Release(1, "Gas");
  Frames(40);
  for (const char* lamp : brakes) EXPECT_NEAR(Intensity(lamp), 0.f, 0.01f) << lamp;
}

TEST_F(CarLightsTest, IndicatorsBlinkOnTheTimerWithATick) {
  const struct {
    const char* button;
    Indicators mode;
    bool left, right;
  } rows[] = {{"Dashboard/LeftIndicator", Indicators::Left, true, false},
              {"Dashboard/RightIndicator", Indicators::Right, false, true},
              {"Dashboard/HazardLights", Indicators::All, true, true}};
  // The tick source is looked up by its path under the car. The assertion stops the test before a
  // missing object could be dereferenced on the next line.
  engine::Transform* tickObject = car->transform().Find("All Audio Sources/Indicator Sound AudioSource");
  ASSERT_NE(tickObject, nullptr);
  auto* tick = tickObject->gameObject().GetComponent<engine::AudioSource>();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    Click(row.button);
    ASSERT_EQ(car->indicatorsOn, row.mode);
    // 3 s in frames: count flashes (dark to lit), lit frames and ticks started.
    int flashes = 0, litFrames = 0, ticks = 0, wrongSide = 0;
    // The loop counts changes from dark to lit, so it needs the state left by the click. A flash
    // already under way at this point is not counted as a new one, which is one reason the count
    // below may be off by one.
    bool wasLit = Glows("IndicatorFrontLeft") || Glows("IndicatorFrontRight");
    bool wasTicking = tick->IsPlaying();
    for (int frame = 0; frame < 180; ++frame) {
      Frames(1);
      // A side counts as lit only when its front and rear lamps glow together, so a side with one
      // dead lamp fails the count of lit frames.
      const bool left = Glows("IndicatorFrontLeft") && Glows("IndicatorRearLeft");
      const bool right = Glows("IndicatorFrontRight") && Glows("IndicatorRearRight");
      const bool lit = row.left ? left : right;
      // For the side that should rest, one glowing lamp is enough to count. With hazards row.left
      // is true, so lit follows the left side and this follows the right, and the two must agree
      // in every frame.
      const bool other = row.left ? Glows("IndicatorFrontRight") || Glows("IndicatorRearRight")
                                  : Glows("IndicatorFrontLeft") || Glows("IndicatorRearLeft");
      // The other side stays dark, except for hazards, where both flash together.
      if (row.left && row.right ? other != lit : other) ++wrongSide;
      if (lit && !wasLit) ++flashes;
      if (lit) ++litFrames;
      if (tick->IsPlaying() && !wasTicking) ++ticks;
      wasLit = lit;
      wasTicking = tick->IsPlaying();
    }
    EXPECT_NEAR(flashes, 3, 1);
    // Three seconds at 60 frames a second are 180 frames, and half of them lit makes 90. The
    // margin of 6 covers where in the blink the counting starts and ends.
    EXPECT_NEAR(litFrames, 90, 6) << "lit half of each second";
    EXPECT_NEAR(ticks, flashes, 1);
    EXPECT_EQ(wrongSide, 0);
    // A second click on the same button switches the mode off. The timer must return to 0 as well,
    // so the next row starts its blink from the beginning and not partway through.
    Click(row.button);
    Frames(2);
    EXPECT_FALSE(Glows("IndicatorFrontLeft") || Glows("IndicatorFrontRight"));
    EXPECT_EQ(car->indicatorTimer, 0.f);
  }
}

}  // namespace
