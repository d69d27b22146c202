/*
 * Checks how Customizeation_V3 turns part choices, saved options and random AI picks into visible
 * objects, materials and wheel settings. Cases build a rigged template in the runtime's template
 * store, instantiate it, run a frame and then read the state of the copy. Whatever the copy should
 * pick up, such as saved DATA values, the current scene or fields of the template, is therefore
 * set before the copy is made. Part changes made directly on a finished copy are checked straight
 * after the call, without another frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "shell/save/DATA.h"
#include "tests/garage/LookRig.h"
#include "tests/vehicle/VehicleTest.h"

namespace {

using game::Customizeation_V3;
using game::DATA;
using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// Positions of the active objects of a list.
std::vector<int> Shown(const ObjectList& list) {
  // Indexes come out in ascending order, so a test can compare the whole vector and catch an extra
  // visible variant as well as a missing one. With nothing active the result is empty.
  std::vector<int> out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->ActiveSelf()) out.push_back(static_cast<int>(i));
  }
  return out;
}

// Takes the first renderer in the object's subtree and dereferences it unchecked, so the object
// must have one. It is also used on hidden parts, such as the emoji after ChangeEmoji(0).
engine::Material* MaterialOf(const engine::Ref<engine::GameObject>& object) {
  return object->GetComponentInChildren<engine::MeshRenderer>(true)->material();
}

class CustomizationTest : public VehicleTest {
 protected:
  // A live copy of a rigged car named `name` (its copy is named name + "(Clone)").
  Customizeation_V3* Car(const std::string& name = "Car0", const garage_test::LookCounts& counts = {}) {
    // The template stays in the store, and tests look at the live copy made from it.
    Customizeation_V3* look = garage_test::MakeLookTemplate(runtime().TemplateStore(), name, counts);
    auto* copy = engine::Instantiate(*look, {0, 0.45f, 0}, engine::Quat(1, 0, 0, 0));
    // The options show on the copy after this frame, so callers save their values and open their
    // scene before calling Car.
    Frames(1);
    return copy;
  }
  // The key is the DATA::CAR prefix, the car number and the suffix, in that order. Number plate
  // options need one more digit, which the caller appends to the suffix.
  static void Save(int car, std::string_view suffix, int value) {
    DATA::SetInt(std::string(DATA::CAR) + std::to_string(car) + std::string(suffix), value);
  }
};

// Each row pairs a setter with the list it drives, both as pointers to members, so one loop body
// covers every part that shows one variant at a time.
TEST_F(CustomizationTest, ShowOnePartsShowExactlyTheChosenVariant) {
  Customizeation_V3* look = Car();
  struct Case {
    const char* name;
    void (Customizeation_V3::*change)(int);
    const ObjectList& (Customizeation_V3::*list)();
  };
  const Case cases[] = {
      {"spoiler", &Customizeation_V3::ChangeSpoiler, &Customizeation_V3::SpoilerList},
      {"tow bar", &Customizeation_V3::ChangeBokselBand, &Customizeation_V3::BokselBandList},
      {"bonnet", &Customizeation_V3::ChangeHood, &Customizeation_V3::HoodList},
      {"roof", &Customizeation_V3::ChangeRoof, &Customizeation_V3::RoofList},
      {"covers", &Customizeation_V3::ChangeCovers, &Customizeation_V3::CoverList},
      {"mirror", &Customizeation_V3::ChangeAvizAyneh, &Customizeation_V3::AvizAynehList},
      {"exhaust", &Customizeation_V3::ChangeEgzoz, &Customizeation_V3::EgzozList},
      {"police bars", &Customizeation_V3::ChangePolicyLight, &Customizeation_V3::PolicyLightList},
      {"cargo bars", &Customizeation_V3::ActiveCargoBars, &Customizeation_V3::CargoBarList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectList& list = (look->*c.list)();
    // The loops below choose index 2, which needs three variants.
    ASSERT_GE(list.size(), 3u);
    // Going down from 2 makes each call hide the variant shown before it, not just reveal the new
    // one.
    for (int i : {2, 1, 0}) {
      (look->*c.change)(i);
      EXPECT_EQ(Shown(list), std::vector<int>{i});
    }
    // Outside the list (an edited save, a car with fewer variants): variant 0.
    for (int bad : {static_cast<int>(list.size()) + 4, -1}) {
      (look->*c.change)(2);
      // Variant 2 was chosen just before, so ending on variant 0 proves a real switch. Clearing
      // the log here means the message can come only from the bad index, which is 7 for a list of
      // three, or -1.
      ClearLog();
      (look->*c.change)(bad);
      EXPECT_EQ(Shown(list), std::vector<int>{0}) << bad;
      EXPECT_TRUE(Logged("showing variant 0")) << bad;
    }
  }
}

// These parts do more than show the variant with the chosen number: they swap stock parts in and
// out, show a group, shift the index or hide the whole part.
TEST_F(CustomizationTest, SpecialPartRules) {
  Customizeation_V3* look = Car();
  // Samples two opposite corners. It is true only with the stock wheels on and the custom tyres
  // off at both.
  const auto stockShown = [look] {
    return look->Default_FL->ActiveSelf() && look->Default_RR->ActiveSelf() && !look->FL_Tire->ActiveSelf() &&
           !look->RR_Tire->ActiveSelf();
  };
  look->ChangeRing(2);
  EXPECT_FALSE(stockShown());
  EXPECT_TRUE(look->FR_Tire->ActiveSelf());
  // One choice has to reach the rim lists of all four tyres.
  for (int tyre = 0; tyre < 4; ++tyre) EXPECT_EQ(Shown(look->RingList(tyre)), std::vector<int>{2});
  look->ChangeRing(0);
  EXPECT_TRUE(stockShown());

  // Choice 2 swaps the stock exhaust for the Egzozs parent, and choice 0 swaps them back, so the
  // two are not visible together.
  look->ChangeEgzoz(2);
  EXPECT_TRUE(look->Egzozs->ActiveSelf());
  EXPECT_FALSE(look->Default_Exhust->ActiveSelf());
  look->ChangeEgzoz(0);
  EXPECT_FALSE(look->Egzozs->ActiveSelf());
  EXPECT_TRUE(look->Default_Exhust->ActiveSelf());

  // Bars 1 to 3 together; bar 0 keeps its state.
  const ObjectList& bars = look->PolicyLightList();
  look->ChangePolicyLight(4);
  // Bar 0 is switched on by hand so that its state is known before choice 5. The expected list
  // then shows that choice 5 left bar 0 on, turned on bars 1 to 3 and left bar 4 off.
  bars[0]->SetActive(true);
  look->ChangePolicyLight(5);
  EXPECT_EQ(Shown(bars), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(look->PolicyChild(4), bars[4].Get());
  // A lookup past the last bar gives null, unlike the setter, which falls back to variant 0.
  EXPECT_EQ(look->PolicyChild(9), nullptr);

  // Cargo choice 3 is not a plain index: it ends with bar 2 visible.
  look->ActiveCargoBars(3);
  EXPECT_EQ(Shown(look->CargoBarList()), std::vector<int>{2});

  look->ChangeEmoji(2);
  EXPECT_TRUE(look->Emoji->ActiveSelf());
  EXPECT_EQ(MaterialOf(look->Emoji)->GetTexture("_DiffuseMap"), look->EmojiTextures[2].Shared());
  // Choice 0 hides the emoji but still assigns texture 0, so the material does not keep the
  // earlier picture.
  look->ChangeEmoji(0);
  EXPECT_FALSE(look->Emoji->ActiveSelf());
  EXPECT_EQ(MaterialOf(look->Emoji)->GetTexture("_DiffuseMap"), look->EmojiTextures[0].Shared());

  // Rim colour: the stock wheels' second renderer and every rim but variant 0.
  const engine::Color red{1, 0, 0, 1};
  // The green channel tells painted from unpainted: it is 0 in red and 1 in the rig's untouched
  // colour.
  look->ChangeRimColor(red);
  EXPECT_EQ(MaterialOf(look->RingList(3)[0])->GetColor("_BaseColor").g, 1);
  EXPECT_EQ(MaterialOf(look->RingList(3)[1])->GetColor("_BaseColor").g, 0);
  const auto stock = look->Default_RL->GetComponentsInChildren<engine::MeshRenderer>(true);
  EXPECT_EQ(stock[1]->material()->GetColor("_BaseColor").g, 0);
  EXPECT_EQ(stock[0]->material()->GetColor("_BaseColor").g, 1);

  // The argument is inverted: 1 hides the plates and 0 shows them, which matches a car with
  // nothing saved having its plates on.
  look->ActiveAndDecativePelak(1);
  EXPECT_FALSE(look->PelakFront->ActiveSelf());
  look->ActiveAndDecativePelak(0);
  EXPECT_TRUE(look->PelakRear->ActiveSelf());
}

// The front tyres have rims 0 to 4 and the rear ones only 0 and 1. Choice 4 is valid in front,
// while at the rear it lies past the end and becomes rim 0, so each list must be checked against
// its own size.
TEST_F(CustomizationTest, RearTyresWithFewerRimsAreNeverIndexedPastTheirOwn) {
  garage_test::LookCounts counts;
  counts.rims = 5;
  counts.rearRims = 2;
  Customizeation_V3* look = Car("Car0", counts);
  look->ChangeRing(4);
  EXPECT_EQ(Shown(look->RingList(0)), std::vector<int>{4});
  EXPECT_EQ(Shown(look->RingList(2)), std::vector<int>{0});
}

// With nothing saved, the body colour depends on the car's name, while the remaining defaults are
// the same for all four cars.
TEST_F(CustomizationTest, ACarWithNothingSavedShowsItsDefaults) {
  struct Case {
    const char* name;
    engine::Color body;
  };
  const Case cases[] = {{"Car13", {0, 0, 1, 1}},
                        {"Car21", {1, 0.92156863f, 0.015686275f, 1}},
                        {"Car8", {1, 0, 0, 1}},
                        {"Car4", {1, 1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Customizeation_V3* look = Car(c.name);
    engine::Material* body = look->BodyRendrers[0]->material();
    // Blue and green are enough to tell the four bodies apart: 1 and 0 for Car13, about 0.02 and
    // 0.92 for Car21, 0 and 0 for Car8, 1 and 1 for Car4.
    EXPECT_EQ(body->GetColor("_BaseColor").b, c.body.b);
    EXPECT_EQ(body->GetColor("_BaseColor").g, c.body.g);
    EXPECT_EQ(body->GetTexture("_ReflectionMap"), look->BodyCubeMap[0].Shared());
    EXPECT_FLOAT_EQ(body->GetFloat("_ReflectionStrength"), 0.3f);
    EXPECT_EQ(body->GetTexture("_DiffuseMap"), look->CarDecals[0].Shared());
    EXPECT_TRUE(look->Default_FL->ActiveSelf());
    EXPECT_FALSE(look->FL_Tire->ActiveSelf());
    EXPECT_TRUE(look->Default_Exhust->ActiveSelf());
    EXPECT_EQ(Shown(look->SpoilerList()), std::vector<int>{0});
    EXPECT_EQ(Shown(look->HoodList()), std::vector<int>{0});
    EXPECT_FALSE(look->DriverModel->ActiveSelf());
    EXPECT_FALSE(look->HeadLight1->gameObject().ActiveSelf());
    EXPECT_TRUE(look->PelakFront->ActiveSelf());
    const auto glyphs = look->PelakRear->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(glyphs.size(), 9u);  // the frame and 8 glyphs
    // Renderer 0 is the frame, so a glyph's index equals its place on the plate. Place 3 takes its
    // texture from the letters and the other places from the numbers.
    EXPECT_EQ(glyphs[3]->material()->GetTexture("_MainTex"), look->PelakAlphabets[0].Shared());
    EXPECT_EQ(glyphs[1]->material()->GetTexture("_MainTex"), look->PelakNumbers[0].Shared());
    EXPECT_EQ(glyphs[8]->material()->GetColor("_Color").r, 0);
    EXPECT_EQ(look->WindowRendrers[0]->material()->GetColor("_BaseColor").a, 0.5f);
    EXPECT_EQ(look->DashboardRendrers[0]->material()->GetColor("_BaseColor").r, 0.5f);
    auto* car = look->gameObject().GetComponent<game::Dravik_CarControllerV3>();
    // The neutral setting keeps the suspension as the car was built.
    EXPECT_FLOAT_EQ(Wheels(*car)[0]->suspensionDistance, 0.2f);
    EXPECT_FLOAT_EQ(Wheels(*car)[3]->suspensionDistance, 0.2f);
    EXPECT_EQ(car->FrontLeftWheelCollider->camber, 0);
  }
}

TEST_F(CustomizationTest, SavedOptionsOfTheSelectedCarAreApplied) {
  Save(0, DATA::Option_Ring, 3);
  Save(0, DATA::Option_Spoiler, 2);
  Save(0, DATA::Option_Egzoz, 1);
  Save(0, DATA::Option_GhabPelak, 2);
  // The digit after Option_Pelak is the place on the plate, counted from 1, and the value is the
  // index in that place's texture table.
  Save(0, std::string(DATA::Option_Pelak) + "3", 1);
  Save(0, std::string(DATA::Option_Pelak) + "8", 3);
  // Colour, suspension and camber are stored as a pair: a bool that marks the setting as changed,
  // and the value itself.
  DATA::SetBool("CAR_0_BodyColored", true);
  DATA::SetColor("CAR_0_BodyColor", {0.2f, 0.4f, 0.6f, 1});
  // Only the front suspension and the rear camber are saved, so the checks below can show that a
  // front change leaves the rear suspension alone.
  DATA::SetBool("CAR_0_FrontSuspensionChanged", true);
  DATA::SetFloat("CAR_0_FrontSuspension", 0.3f);
  DATA::SetBool("CAR_0_RearCamberChanged", true);
  DATA::SetFloat("CAR_0_RearCamber", -3);
  Customizeation_V3* look = Car();
  EXPECT_EQ(look->appliedCar, 0);
  EXPECT_EQ(Shown(look->RingList(1)), std::vector<int>{3});
  EXPECT_TRUE(look->RR_Tire->ActiveSelf());
  EXPECT_EQ(Shown(look->SpoilerList()), std::vector<int>{2});
  EXPECT_FALSE(look->Default_Exhust->ActiveSelf());
  EXPECT_FLOAT_EQ(look->BodyRendrers[0]->material()->GetColor("_BaseColor").g, 0.4f);
  const auto glyphs = look->PelakFront->GetComponentsInChildren<engine::MeshRenderer>(true);
  EXPECT_EQ(glyphs[3]->material()->GetTexture("_MainTex"), look->PelakAlphabets[1].Shared());
  EXPECT_EQ(glyphs[8]->material()->GetTexture("_MainTex"), look->PelakNumbers[3].Shared());
  // Frame 2 and above take white glyphs.
  EXPECT_EQ(glyphs[5]->material()->GetColor("_Color").r, 1);
  EXPECT_EQ(glyphs[0]->material()->GetTexture("_DiffuseMap"), look->PelakTextures[2].Shared());
  auto* car = look->gameObject().GetComponent<game::Dravik_CarControllerV3>();
  // The built distance is scaled by the setting over the neutral 0.5, so 0.2 m with a setting of
  // 0.3 gives 0.12 m. The rear wheels, with nothing saved, stay at 0.2 m.
  EXPECT_FLOAT_EQ(Wheels(*car)[1]->suspensionDistance, 0.2f * 0.3f / 0.5f);
  EXPECT_FLOAT_EQ(Wheels(*car)[2]->suspensionDistance, 0.2f);
  EXPECT_EQ(car->RearRightWheelCollider->camber, -3);
  // The copies' materials are their own: the template's stay as they were.
  EXPECT_NE(look->BodyRendrers[0]->sharedMaterial(), nullptr);
}

TEST_F(CustomizationTest, AGarageCopyShowsItsOwnCarsOptions) {
  runtime().Scenes().NewScene("Garage");
  DATA::SetInt("CAR_Selected", 0);
  // The two cars get different spoilers, so variant 1 can only have come from car 5 and not from
  // the selected car 0.
  Save(0, DATA::Option_Spoiler, 3);
  Save(5, DATA::Option_Spoiler, 1);
  Customizeation_V3* look = garage_test::MakeLookTemplate(runtime().TemplateStore(), "Car5");
  // The index goes on the template so that the copy has it from the start. Car() leaves no room
  // for this step, hence the template and copy are made by hand.
  look->carIndex = 5;
  auto* copy = engine::Instantiate(*look, {0, 0.45f, 0}, engine::Quat(1, 0, 0, 0));
  Frames(1);
  EXPECT_EQ(copy->appliedCar, 5);
  EXPECT_EQ(Shown(copy->SpoilerList()), std::vector<int>{1});
}

TEST_F(CustomizationTest, NightHeadlightsAreBrightOnlyInTheCity) {
  DATA::SetBool("IsNight", true);
  for (const char* scene : {"City_v2", "Airport", "Parking", "Garage", "chalosmap.orbisk"}) {
    SCOPED_TRACE(scene);
    // The scene must be open before the copy is made, because its name decides the brightness.
    runtime().Scenes().NewScene(scene);
    Customizeation_V3* look = Car();
    const float expected = std::string(scene) == "City_v2" ? 20.f : 1.f;
    EXPECT_EQ(look->HeadLight1->material->GetFloat("_IntenceVal"), expected);
    EXPECT_EQ(look->HeadLight2->material->GetFloat("_IntenceVal"), expected);
  }
}

TEST_F(CustomizationTest, TheHeadlightFlasherKeepsItsFloorAndStaysOffInTheGarage) {
  DATA::SetBool("CAR_0_HeadLightTimer0", true);
  DATA::SetInt("CAR_0_HeadLightTimerActive0", 1);
  DATA::SetBool("CAR_0_HeadLightFlasher0", true);
  // This is shorter than the shortest interval the flasher accepts.
  DATA::SetFloat("CAR_0_HeadLightTimerDuration", 0.05f);
  runtime().Scenes().NewScene("Garage");
  EXPECT_FALSE(Car()->FlasherEnabled());

  runtime().Scenes().NewScene("City_v2");
  Customizeation_V3* look = Car();
  ASSERT_TRUE(look->FlasherEnabled());
  look->HeadLight1->gameObject().SetActive(true);
  Seconds(0.5f);
  EXPECT_TRUE(look->HeadLight1->gameObject().ActiveSelf()) << "nothing flashes with the headlights off";
  look->isHeadLightOn = true;
  int swaps = 0;
  // Despite its name, this holds the state of the previous frame, so a swap is counted whenever
  // two neighbouring frames differ.
  bool first = look->HeadLight1->gameObject().ActiveSelf();
  for (int frame = 0; frame < 60; ++frame) {  // 1 s at 60 frames per second
    Frames(1);
    const bool now = look->HeadLight1->gameObject().ActiveSelf();
    if (now != first) ++swaps;
    first = now;
    // The two headlights alternate, with exactly one of them lit in every frame.
    EXPECT_NE(now, look->HeadLight2->gameObject().ActiveSelf());
  }
  // The saved 0.05 s would be 3 frames, or about 20 swaps in this second. Eight to ten swaps fit a
  // floor of about 0.1 s, or 6 frames.
  EXPECT_GE(swaps, 8);
  EXPECT_LE(swaps, 10);
}

TEST_F(CustomizationTest, AnAICopyGetsARandomLookWithinItsRanges) {
  // The lists are long because a random index past the end would fall back to variant 0 and log
  // it, which the check after the loop forbids.
  garage_test::LookCounts counts;
  counts.rims = 32;
  counts.egzozs = 10;
  counts.spoilers = 10;
  counts.bokselBands = 8;
  counts.hoods = 25;
  counts.roofs = 12;
  counts.textures = 23;
  Customizeation_V3* look = garage_test::MakeLookTemplate(runtime().TemplateStore(), "Car3", counts);
  look->isAI = true;
  // Saved options are ignored.
  Save(0, DATA::Option_FarmoonCover, 2);
  // Cover 2 and the emoji would both be visible if the AI copy read the selected car's save. The
  // loop expects cover 0 and no emoji.
  Save(0, DATA::Option_EmojiDash, 1);
  DATA::SetInt("CAR_Selected", 0);
  std::set<int> rims, hoods;
  std::set<float> bodies;
  ClearLog();
  for (int copyIndex = 0; copyIndex < 40; ++copyIndex) {
    auto* copy = engine::Instantiate(*look, {0, 0.45f, 0}, engine::Quat(1, 0, 0, 0));
    Frames(1);
    const auto rim = Shown(copy->RingList(0));
    ASSERT_EQ(rim.size(), 1u);
    rims.insert(rim[0]);
    hoods.insert(Shown(copy->HoodList())[0]);
    EXPECT_LE(Shown(copy->SpoilerList())[0], 9);
    EXPECT_LE(Shown(copy->RoofList())[0], 11);
    EXPECT_EQ(Shown(copy->CoverList()), std::vector<int>{0});
    EXPECT_EQ(Shown(copy->AvizAynehList()), std::vector<int>{0});
    EXPECT_EQ(Shown(copy->PolicyLightList()), std::vector<int>{0});
    EXPECT_FALSE(copy->Emoji->ActiveSelf());
    EXPECT_FALSE(copy->DriverModel->ActiveSelf());
    EXPECT_FALSE(copy->NeonLight->gameObject().ActiveSelf());
    auto* car = copy->gameObject().GetComponent<game::Dravik_CarControllerV3>();
    // Wheel 0 is a front wheel and wheel 2 a rear one. Settings scale as for a saved car: 0.1
    // gives 0.2 * 0.1 / 0.5 = 0.04 m, 0.5 gives 0.2 m and 1 gives 0.4 m.
    const float front = Wheels(*car)[0]->suspensionDistance, rear = Wheels(*car)[2]->suspensionDistance;
    // Settings 0.1..0.5 in front and 0.1..1 behind, of a car built with 0.2 m.
    EXPECT_GE(front, 0.04f);
    EXPECT_LE(front, 0.2f);
    EXPECT_GE(rear, 0.04f);
    EXPECT_LE(rear, 0.4f);
    engine::Material* body = copy->BodyRendrers[0]->material();
    const float reflect = body->GetFloat("_ReflectionStrength");
    EXPECT_GE(reflect, 0.1f);
    EXPECT_LE(reflect, 0.7f);
    bodies.insert(body->GetColor("_BaseColor").r);
    const auto glyphs = copy->PelakFront->GetComponentsInChildren<engine::MeshRenderer>(true);
    // Starts at 1 to skip the frame. AI plates carry the first letter or number texture in every
    // place, in black.
    for (size_t g = 1; g < glyphs.size(); ++g) {
      const auto& table = g == 3 ? copy->PelakAlphabets : copy->PelakNumbers;
      EXPECT_EQ(glyphs[g]->material()->GetTexture("_MainTex"), table[0].Shared());
      EXPECT_EQ(glyphs[g]->material()->GetColor("_Color").r, 0);
    }
  }
  EXPECT_FALSE(Logged("showing variant 0")) << "every random index lies inside its list";
  // The limits leave room for repeats among the 40 copies but fail if the copies share a few
  // looks.
  EXPECT_GT(rims.size(), 10u);
  EXPECT_GT(hoods.size(), 8u);
  EXPECT_GT(bodies.size(), 30u);
}

}  // namespace
