/*
 * Covers the path of a tuning value: an operation checks it and applies it to a live car,
 * SaveStats writes it to the preference store under the car's name, and LoadStats reads it back
 * through the same value rules. The lowest layer, the typed store, is tested first for its stored
 * form, byte order and refusal of damaged entries. Later tests use whole cars, which run a few
 * frames before their wheels are read or tuned. Saved keys start with the object's name, so cars
 * sharing a name share their entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Base64.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/customization/Dravik_Customization.h"
#include "vehicle/customization/TypedPrefsStore.h"
#include "vehicle/lights/Dravik_Light.h"
#include "vehicle/lights/Dravik_LightEmission.h"

namespace {

using game::Dravik_Customization;
using game::TypedPrefsStore;

class TuningStoreTest : public VehicleTest {
 protected:
  // The raw store beneath TypedPrefsStore, used to check the stored form itself and to plant
  // edited or damaged entries.
  engine::PreferenceStore& store() { return runtime().GetSystem<engine::PreferenceSystem>().Store(); }
  game::Dravik_CarControllerV3* LiveCar(const std::string& name = "Car1") {
    auto* car = Spawn(*CarTemplate());
    // Set after spawning, since the clone carries a name of its own and this one becomes the
    // prefix of the saved keys.
    car->gameObject().SetName(name);
    return car;
  }
};

// Pins the exact stored text: a changed format would fail here even if writing and reading still
// agreed with each other.
constexpr const char* kWhite = "AAAAgD8AAIA/AACAPwAAgD8=";

TEST_F(TuningStoreTest, StoredKindsRoundTripInTheirStoredForm) {
  EXPECT_TRUE(TypedPrefsStore::StoreColor("white", engine::Color::White()));
  EXPECT_EQ(store().GetString("white"), kWhite);
  // A negative and a very small channel show that storing neither clamps nor rounds, hence the
  // exact comparisons below.
  const engine::Color odd{0.25f, -3.5f, 1e-7f, 0.5f};
  EXPECT_TRUE(TypedPrefsStore::StoreColor("odd", odd));
  const engine::Color back = TypedPrefsStore::ReadColor("odd");
  EXPECT_EQ(back.r, odd.r);
  EXPECT_EQ(back.g, odd.g);
  EXPECT_EQ(back.b, odd.b);
  EXPECT_EQ(back.a, odd.a);
  EXPECT_EQ(TypedPrefsStore::ReadColor("white").g, 1.f);

  const std::vector<float> floats = {1.5f, -0.f, 3e38f};
  EXPECT_TRUE(TypedPrefsStore::StoreFloats("floats", floats));
  EXPECT_EQ(TypedPrefsStore::ReadFloats("floats"), floats);
  // An empty array can be stored, and it reads back empty just as a missing key does.
  EXPECT_TRUE(TypedPrefsStore::StoreFloats("none", {}));
  EXPECT_TRUE(TypedPrefsStore::ReadFloats("none").empty());

  EXPECT_TRUE(TypedPrefsStore::StoreBool("on", true));
  EXPECT_TRUE(TypedPrefsStore::StoreBool("off", false));
  EXPECT_EQ(store().GetInt("on"), 1);
  EXPECT_EQ(store().GetInt("off"), 0);
  // Each default is the opposite of the stored value, so falling back to it would fail.
  EXPECT_TRUE(TypedPrefsStore::ReadBool("on", false));
  EXPECT_FALSE(TypedPrefsStore::ReadBool("off", true));
  EXPECT_TRUE(TypedPrefsStore::ReadBool("missing", true));
  EXPECT_FALSE(TypedPrefsStore::ReadBool("missing", false));
  EXPECT_TRUE(TypedPrefsStore::ReadFloats("missing").empty());
}

TEST_F(TuningStoreTest, BigEndianMachinesStoreTheSameLittleEndianBytes) {
  const std::vector<float> values = {1.f, -2.25f, 123456.75f};
  TypedPrefsStore::Codec little(TypedPrefsStore::ByteOrder::Little);
  TypedPrefsStore::Codec big(TypedPrefsStore::ByteOrder::Big);
  const std::vector<uint8_t> bytes = little.EncodeFloats(values);
  EXPECT_EQ(big.EncodeFloats(values), bytes);
  // The first byte gives the array's kind; the other four are 1.f with its lowest byte first,
  // 0x3F800000 becoming 00 00 80 3F.
  const std::vector<uint8_t> one = {0, 0, 0, 0x80, 0x3F};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5), one);
  std::string error;
  // Bytes written by the little-endian codec are read by the big-endian one, so a save can move
  // between machines.
  EXPECT_EQ(big.DecodeFloats("k", engine::Base64::Encode(bytes), error), values);
  EXPECT_TRUE(error.empty());
}

TEST_F(TuningStoreTest, CorruptArraysAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::string text;
    std::string log;
  };
  // A valid length is one kind byte plus four per float: 1, 5, 9, 13, 17. Sixteen leaves a float
  // incomplete.
  const std::vector<uint8_t> sixteen(16, 0);
  // The length is right for one value and just the kind byte differs, so this reaches the kind
  // check instead of the length check.
  const std::vector<uint8_t> intKind = {1, 0, 0, 0x80, 0x3F};
  const Case cases[] = {
      {"short", engine::Base64::Encode(sixteen), "Corrupt preference file for short"},
      {"empty", "", "Corrupt preference file for empty"},
      {"garbled", "not base64!", "Corrupt preference file for garbled"},
      {"ints", engine::Base64::Encode(intKind), "ints is not a Float array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().SetString(c.name, c.text);
    // Without this, a message from the read of an earlier case could satisfy the check.
    ClearLog();
    EXPECT_TRUE(TypedPrefsStore::ReadFloats(c.name).empty());
    EXPECT_TRUE(Logged(c.log));
    const engine::Color none = TypedPrefsStore::ReadColor(c.name);
    // A refused colour comes back as zeros, alpha included, and not as white or black.
    EXPECT_EQ(none.r + none.g + none.b + none.a, 0.f);
  }
}

TEST_F(TuningStoreTest, OperationsApplyTheirValueRules) {
  FlatMap();
  auto* car = LiveCar();
  Frames(2);
  // Indexes follow the template's order: 0 and 1 are the front wheels, 2 and 3 the rear ones.
  const auto wheels = Wheels(*car);
  struct Case {
    const char* name;
    // Plain function pointers suffice because the readers below capture nothing; what they need is
    // passed in.
    void (*op)(game::Dravik_CarControllerV3*, float);
    float in;
    float (*read)(game::Dravik_CarControllerV3&, const std::vector<engine::WheelCollider*>&);
    float expected;
  };
  using C = game::Dravik_CarControllerV3;
  using W = std::vector<engine::WheelCollider*>;
  // NaN fails every comparison, so std::clamp would pass it through; it needs a check of its own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The cases run in order on one car and some rely on what an earlier one left: the NaN speed
  // keeps the 300 set just before, and the refused spring keeps 30000. Out-of-range numbers are
  // clamped where a limit exists, as 400 becomes 300, while a negative spring or an infinite
  // damper leaves the old value. The target position is clamped to 0..1 and then inverted: 0.2
  // gives 0.8, -1 gives 1 and 2 gives 0.
  const Case cases[] = {
      {"speed low", &Dravik_Customization::SetMaximumSpeed, 5, [](C& c, const W&) { return c.maxspeed; }, 10},
      {"speed high", &Dravik_Customization::SetMaximumSpeed, 400, [](C& c, const W&) { return c.maxspeed; }, 300},
      {"speed nan kept", &Dravik_Customization::SetMaximumSpeed, nan, [](C& c, const W&) { return c.maxspeed; }, 300},
      {"torque", &Dravik_Customization::SetMaximumTorque, 100, [](C& c, const W&) { return c.engineTorque; }, 500},
      {"brake", &Dravik_Customization::SetMaximumBrake, -5, [](C& c, const W&) { return c.brakeTorque; }, 0},
      {"front distance 0", &Dravik_Customization::SetFrontSuspensionsDistances, 0,
       [](C&, const W& w) { return w[1]->suspensionDistance; }, 0.05f},
      {"front distance -1", &Dravik_Customization::SetFrontSuspensionsDistances, -1,
       [](C&, const W& w) { return w[0]->suspensionDistance; }, 0.05f},
      {"front distance 0.3", &Dravik_Customization::SetFrontSuspensionsDistances, 0.3f,
       [](C&, const W& w) { return w[0]->suspensionDistance; }, 0.3f},
      {"rear untouched by front", &Dravik_Customization::SetFrontSuspensionsDistances, 0.3f,
       [](C&, const W& w) { return w[2]->suspensionDistance; }, 0.2f},
      {"target 0.2", &Dravik_Customization::SetFrontSuspensionsTargetPos, 0.2f,
       [](C&, const W& w) { return w[1]->suspensionSpring.targetPosition; }, 0.8f},
      {"target -1", &Dravik_Customization::SetFrontSuspensionsTargetPos, -1,
       [](C&, const W& w) { return w[0]->suspensionSpring.targetPosition; }, 1},
      {"target 2", &Dravik_Customization::SetFrontSuspensionsTargetPos, 2,
       [](C&, const W& w) { return w[0]->suspensionSpring.targetPosition; }, 0},
      {"rear spring", &Dravik_Customization::SetRearSuspensionsSpringForce, 30000,
       [](C&, const W& w) { return w[3]->suspensionSpring.spring; }, 30000},
      {"rear spring keeps damper", &Dravik_Customization::SetRearSuspensionsSpringForce, 30000,
       [](C&, const W& w) { return w[3]->suspensionSpring.damper; }, 1500},
      {"negative spring refused", &Dravik_Customization::SetRearSuspensionsSpringForce, -1,
       [](C&, const W& w) { return w[2]->suspensionSpring.spring; }, 30000},
      {"infinite damper refused", &Dravik_Customization::SetFrontSuspensionsSpringDamper,
       std::numeric_limits<float>::infinity(), [](C&, const W& w) { return w[1]->suspensionSpring.damper; }, 1500},
      {"negative camber", &Dravik_Customization::SetRearCambers, -4,
       [](C& c, const W&) { return c.RearRightWheelCollider->camber; }, -4},
      {"negative threshold refused", &Dravik_Customization::SetGearShiftingThreshold, -0.5f,
       [](C& c, const W&) { return c.gearShiftingThreshold; }, 0.85f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.op(car, c.in);
    // Read with no frame in between: an operation takes effect before it returns.
    EXPECT_FLOAT_EQ(c.read(*car, wheels), c.expected);
  }

  Dravik_Customization::SetMaximumSpeed(nullptr, 100);
  EXPECT_TRUE(Logged("Vehicle is missing!"));
}

TEST_F(TuningStoreTest, ATuningChangeWakesACarAtRest) {
  FlatMap();
  auto* car = LiveCar();
  Seconds(3);
  // Asserted, since the wake-up check below proves nothing if the car never came to rest.
  ASSERT_TRUE(car->IsSleeping());
  Dravik_Customization::SetFrontCambers(car, 2);
  // Physics skips sleeping bodies, so a change that left the car asleep would not show until
  // something else disturbed it.
  EXPECT_FALSE(car->IsSleeping());
  EXPECT_EQ(car->FrontRightWheelCollider->camber, 2);
  Dravik_Customization::SetABS(car, false);
  EXPECT_FALSE(car->ABS);
}

TEST_F(TuningStoreTest, SavedStatsComeBackUnderTheCarsName) {
  FlatMap();
  auto* car = LiveCar("Car1");
  Frames(2);
  Dravik_Customization::SetFrontCambers(car, 3);
  Dravik_Customization::SetNOS(car, true);
  Dravik_Customization::SetMaximumSpeed(car, 180);
  Dravik_Customization::SetDrivetrainMode(car, game::Dravik_CarControllerV3::WheelType::BIASED);
  Dravik_Customization::SaveStats(car);
  // Key spelling is part of the saved format: some names follow the car's directly, others after
  // an underscore. Changing either would orphan existing saves.
  EXPECT_EQ(store().GetInt("Car1NOS"), 1);
  EXPECT_FLOAT_EQ(store().GetFloat("Car1_FrontCamber"), 3);
  // The mode is stored by name, not number, so reordering the enum does not alter the meaning of a
  // save.
  EXPECT_EQ(store().GetString("Car1_DrivetrainMode"), "BIASED");

  // A second car with the same name and untouched settings, so the values checked below can come
  // from the store alone.
  auto* other = LiveCar("Car1");
  Frames(2);
  Dravik_Customization::LoadStats(other);
  EXPECT_EQ(other->FrontLeftWheelCollider->camber, 3);
  EXPECT_TRUE(other->useNOS);
  EXPECT_FLOAT_EQ(other->maxspeed, 180);
  EXPECT_EQ(other->_wheelTypeChoise, game::Dravik_CarControllerV3::WheelType::BIASED);

  // Edited entries: a clamp applies, a value that is no number keeps the current one.
  store().SetFloat("Car1_MaximumSpeed", 500);
  // Text under a number's key stands for a hand-edited save. It does not parse to a finite number,
  // so the spring and damper must keep what the car has now.
  store().SetString("Car1_RearSuspensionsSpring", "nan");
  store().SetString("Car1_FrontSuspensionsDamper", "-inf");
  // No such mode exists; the car stays on BIASED, which the first load gave it.
  store().SetString("Car1_DrivetrainMode", "HOVER");
  const float spring = Wheels(*other)[2]->suspensionSpring.spring;
  Dravik_Customization::LoadStats(other);
  EXPECT_FLOAT_EQ(other->maxspeed, 300);
  EXPECT_FLOAT_EQ(Wheels(*other)[2]->suspensionSpring.spring, spring);
  EXPECT_FLOAT_EQ(Wheels(*other)[0]->suspensionSpring.damper, 1500);
  EXPECT_EQ(other->_wheelTypeChoise, game::Dravik_CarControllerV3::WheelType::BIASED);
}

TEST_F(TuningStoreTest, LoadingWithNothingSavedChangesNothing) {
  FlatMap();
  auto* car = LiveCar("Fresh");
  Frames(2);
  const float speed = car->maxspeed, torque = car->engineTorque, distance = Wheels(*car)[0]->suspensionDistance;
  Dravik_Customization::LoadStats(car);
  EXPECT_EQ(car->maxspeed, speed);
  EXPECT_EQ(car->engineTorque, torque);
  EXPECT_EQ(Wheels(*car)[0]->suspensionDistance, distance);
  // Loading reads without writing, so a car that was never saved gains no entries.
  EXPECT_FALSE(store().HasKey("Fresh_MaximumSpeed"));
}

TEST_F(TuningStoreTest, ResetCopiesTheDefaultsCarAndSavesThem) {
  FlatMap();
  auto* defaults = LiveCar("Stock");
  auto* car = LiveCar("Tuned");
  Frames(2);
  Dravik_Customization::SetMaximumTorque(car, 9000);
  Dravik_Customization::SetTurbo(car, true);
  // Changed on the defaults car, so the AWD expected below shows that the reset copies that live
  // car and not built-in constants.
  Dravik_Customization::SetDrivetrainMode(defaults, game::Dravik_CarControllerV3::WheelType::AWD);
  Dravik_Customization::ResetStats(car, defaults);
  EXPECT_EQ(car->engineTorque, defaults->engineTorque);
  EXPECT_FALSE(car->useTurbo);
  EXPECT_EQ(car->_wheelTypeChoise, game::Dravik_CarControllerV3::WheelType::AWD);
  EXPECT_EQ(store().GetString("Tuned_DrivetrainMode"), "AWD");
  // The fallback 7 tells a saved 0 from a missing key, which would return 7.
  EXPECT_EQ(store().GetInt("TunedTurbo", 7), 0);
}

TEST_F(TuningStoreTest, ChangedWheelsReplaceTheirPredecessor) {
  FlatMap();
  auto* car = LiveCar();
  Frames(2);
  // Made in the template store, so the original is no wheel in the scene and can be cloned
  // repeatedly.
  engine::GameObject* wheel = runtime().TemplateStore().CreateObject("Wheel");
  Dravik_Customization::ChangeWheels(car, *wheel);
  Frames(1);
  Dravik_Customization::ChangeWheels(car, *wheel);
  // Destruction completes with the frame, so the first replacement is gone before the copies are
  // counted.
  Frames(1);
  for (const auto& collider : car->AllWheelColliders()) {
    const engine::GameObject& model = *collider->wheelModel;
    int copies = 0;
    float scaleX = 0;
    for (engine::Transform* child : model.transform().Children()) {
      if (child->gameObject().Name() == "ChangedWheel" && !child->gameObject().IsDestroyed()) {
        ++copies;
        scaleX = child->LocalScale().x;
      }
    }
    EXPECT_EQ(copies, 1) << model.Name();
    // Wheels on the right are mirrored so that their outer face points outwards: a model at x =
    // 0.8 gets -1, one at x = -0.8 gets 1.
    EXPECT_EQ(scaleX, model.transform().LocalPosition().x > 0 ? -1.f : 1.f) << model.Name();
  }
}

}  // namespace

namespace {

TEST_F(TuningStoreTest, HeadlightColourReachesEveryHeadLightAndItsGlow) {
  FlatMap();
  game::Dravik_CarControllerV3* prototype = CarTemplate();
  // This local hides the fixture's store() within the test: here it is the template scene, not the
  // preferences.
  engine::Scene& store = runtime().TemplateStore();
  // Creation order decides the indexes used below: lights[0] is the head light and lights[1] the
  // brake light.
  for (auto type : {game::Dravik_Light::LightType::HeadLight, game::Dravik_Light::LightType::BrakeLight}) {
    engine::GameObject* lamp = store.CreateObject("Lamp", &prototype->gameObject());
    lamp->AddComponent<engine::Light>();
    lamp->AddComponent<game::Dravik_Light>()->lightType = type;
    engine::GameObject* glow = store.CreateObject("Glow", lamp);
    auto* renderer = glow->AddComponent<engine::MeshRenderer>();
    // Each lamp gets its own material, so tinting one glow cannot colour the other through a
    // shared one.
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Color"));
    lamp->AddComponent<game::Dravik_LightEmission>()->lightRenderer = renderer;
  }
  auto* car = Spawn(*prototype);
  // Must come before SaveStats, which builds its keys from this name.
  car->gameObject().SetName("Lit");
  Frames(2);
  const engine::Color amber{1, 0.6f, 0.1f, 1};
  Dravik_Customization::SetHeadlightsColor(car, amber);
  const auto lights = car->gameObject().GetComponentsInChildren<game::Dravik_Light>(true);
  ASSERT_EQ(lights.size(), 2u);
  EXPECT_FLOAT_EQ(lights[0]->gameObject().GetComponent<engine::Light>()->color.g, 0.6f);
  EXPECT_FLOAT_EQ(lights[1]->gameObject().GetComponent<engine::Light>()->color.g, 1.f) << "a brake light keeps its colour";
  auto* glow = lights[0]->gameObject().GetComponent<game::Dravik_LightEmission>()->lightRenderer.Get();
  EXPECT_FLOAT_EQ(glow->material()->GetColor("_Color").b, 0.1f);

  Dravik_Customization::SaveStats(car);
  EXPECT_EQ(TypedPrefsStore::ReadColor("Lit_HeadlightsColor").g, 0.6f);
  // White replaces amber on the car but is not saved, so the green of 0.6 after loading can come
  // from the store alone.
  Dravik_Customization::SetHeadlightsColor(car, engine::Color::White());
  Dravik_Customization::LoadStats(car);
  EXPECT_FLOAT_EQ(lights[0]->gameObject().GetComponent<engine::Light>()->color.g, 0.6f);
}

}  // namespace
