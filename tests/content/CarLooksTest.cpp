// Every car carries the look rig its look component and the shops expect: the part lists
// with their variants, each unlike its neighbours, and the picture tables; and the city's
// car shows the parts saved for it.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "garage/customization/Customizeation_V3.h"
#include "shell/save/DATA.h"
#include "tests/content/ContentTest.h"

namespace {

using game::Customizeation_V3;

// What a variant draws: each renderer's mesh, material, place and size, to 1 mm.
std::string Signature(const engine::GameObject& variant) {
  std::ostringstream out;
  for (const auto* renderer : variant.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Transform& t = renderer->gameObject().transform();
    const auto* filter = renderer->gameObject().GetComponent<engine::MeshFilter>();
    // The cast cuts toward zero rather than rounding to nearest: 0.0129 m gives 12 and -0.0129 m
    // gives -12.
    const auto round = [](float v) { return static_cast<int>(v * 1000); };
    // A missing mesh or material is written as "?", so the text is empty only when the variant
    // holds no renderer at all, which is what the emptiness check in ExpectVariants relies on.
    // Places and sizes are relative to the renderer's own parent, so a shift made on a node above
    // it does not show here.
    out << (filter && filter->sharedMesh ? filter->sharedMesh->Name() : "?") << ":"
        << (renderer->sharedMaterial() ? renderer->sharedMaterial()->Name() : "?") << ":"
        << round(t.LocalPosition().x) << "," << round(t.LocalPosition().y) << "," << round(t.LocalPosition().z) << ":"
        << round(t.LocalScale().x) << "," << round(t.LocalScale().y) << "," << round(t.LocalScale().z) << ";";
  }
  return out.str();
}

// Checks one list of look options, whose children are the variants in order. The count includes
// the bare variant 0, so 33 rims means 32 that draw something. An ASSERT here returns from this
// helper only: the test is marked failed, but the caller goes on to the next list.
void ExpectVariants(const engine::GameObject* parent, int count, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(parent->transform().ChildCount(), count);
  EXPECT_TRUE(parent->transform().GetChild(0)->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true).empty())
      << "variant 0 is the look without the option";
  // Each variant is compared with the one before it, not with the whole list. For variant 1 this
  // is still the empty string, so its comparison repeats the emptiness check.
  std::string previous;
  for (int i = 1; i < count; ++i) {
    const std::string signature = Signature(parent->transform().GetChild(i)->gameObject());
    // The exemption hangs on the label given in the caller's table, so renaming "police bars"
    // there brings the check back for variant 5. It is the last of the six, so skipping the update
    // of previous affects no later comparison.
    if (what == "police bars" && i == 5) continue;  // shows bars 1 to 3, holds nothing itself
    EXPECT_FALSE(signature.empty()) << "variant " << i;
    EXPECT_NE(signature, previous) << "variant " << i << " looks like variant " << i - 1;
    previous = signature;
  }
}

TEST_F(ContentTest, EveryCarCarriesItsLookRig) {
  // A fatal check in this body ends the test at the first car that fails it, while the EXPECT
  // lines let the remaining cars be examined as well.
  for (int car = 0; car < kCars; ++car) {
    SCOPED_TRACE("car " + std::to_string(car));
    engine::GameObject* prototype = engine::Templates::Load("Cars/Car" + std::to_string(car));
    ASSERT_NE(prototype, nullptr);
    auto* look = prototype->GetComponent<Customizeation_V3>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->carIndex, car);
    EXPECT_FALSE(look->isAI);
    for (const auto* tyre : {&look->FL_Tire, &look->FR_Tire, &look->RL_Tire, &look->RR_Tire}) {
      ASSERT_TRUE(*tyre);
      engine::Transform* rings = (*tyre)->transform().Find("Rings");
      // A tyre without a "Rings" child is passed on as null, so it fails by name inside the helper
      // instead of being dereferenced here.
      ExpectVariants(rings ? &rings->gameObject() : nullptr, 33, "rims");
    }
    for (const auto* stock : {&look->Default_FL, &look->Default_FR, &look->Default_RL, &look->Default_RR}) {
      ASSERT_TRUE(*stock);
      EXPECT_GE((*stock)->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 2u) << "tyre and rim";
    }
    // Each row pairs a list's parent with its exact child count and the label shown on failure.
    // Adding a variant to the cars means raising the count here: 11 spoilers are the bare look
    // plus ten parts. An unset parent reaches the helper as null and fails there.
    const std::pair<const engine::Ref<engine::GameObject>*, std::pair<int, const char*>> lists[] = {
        {&look->Spoilers, {11, "spoilers"}},    {&look->Hoods, {26, "bonnets"}},
        {&look->Roofs, {13, "roof items"}},     {&look->Egzozs, {11, "exhausts"}},
        {&look->BokselBands, {9, "tow bars"}},  {&look->Covers, {7, "covers"}},
        {&look->AvizAyneh, {16, "mirror ornaments"}}, {&look->PolicyLightParent, {6, "police bars"}},
        {&look->CargoBars, {3, "cargo bars"}},
    };
    for (const auto& [parent, expected] : lists) ExpectVariants(parent->Get(), expected.first, expected.second);
    for (const auto* plate : {&look->PelakFront, &look->PelakRear}) {
      ASSERT_TRUE(*plate);
      EXPECT_NE((*plate)->GetComponent<engine::MeshRenderer>(), nullptr);
      // A plate needs exactly one child for each character place, no spare ones.
      EXPECT_EQ((*plate)->transform().ChildCount(), Customizeation_V3::kGlyphs);
    }
    EXPECT_FALSE(look->BodyRendrers.empty());
    EXPECT_FALSE(look->WindowRendrers.empty());
    EXPECT_FALSE(look->DashboardRendrers.empty());
    for (const auto* object : {&look->DriverModel, &look->Emoji, &look->KapotSmoke, &look->KapotFire}) {
      EXPECT_TRUE(*object);
    }
    EXPECT_TRUE(look->HeadLight1 && look->HeadLight2 && look->NeonLight && look->Doodza && look->BehindWindowSprite);
    // The sizes are exact, so a picture added to or dropped from a table has to be matched here.
    // The loop below also wants each entry set, since a table of the right length could still hold
    // gaps.
    const std::pair<const std::vector<engine::AssetRef<engine::Texture>>*, size_t> tables[] = {
        {&look->PelakNumbers, 10}, {&look->PelakAlphabets, 15}, {&look->PelakTextures, 4}, {&look->CarDecals, 24},
        {&look->EmojiTextures, 11}, {&look->BehindWindowSprites, 20}, {&look->BodyCubeMap, 2}};
    for (const auto& [table, size] : tables) {
      ASSERT_EQ(table->size(), size);
      for (const auto& picture : *table) EXPECT_TRUE(picture);
    }
    for (const auto& cube : look->BodyCubeMap) EXPECT_TRUE(cube->IsCube()) << cube->Name();
  }
}

TEST_F(ContentTest, TheCityCarShowsTheRimAndSpoilerSavedForIt) {
  // Both values are saved before the car is made. The 3 in the keys is the same index that is
  // handed to SpawnInCity and expected in appliedCar below.
  game::DATA::SetInt("CAR_3_Ring", 7);
  game::DATA::SetInt("CAR_3_Spoiler", 2);
  engine::GameObject* car = SpawnInCity(3);
  ASSERT_NE(car, nullptr);
  runtime().RunFrames(2);
  auto* look = car->GetComponent<Customizeation_V3>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->appliedCar, 3);
  for (int tyre = 0; tyre < 4; ++tyre) {
    const auto& rims = look->RingList(tyre);
    // Fatal, because the lines below index the list directly and rims[7] must exist.
    ASSERT_EQ(rims.size(), 33u);
    // A shown part must have its parents switched on too, hence ActiveInHierarchy. The hidden ones
    // are asked with ActiveSelf, because a part under a switched-off parent would look hidden even
    // with its own switch left on.
    EXPECT_TRUE(rims[7]->ActiveInHierarchy()) << "tyre " << tyre;
    EXPECT_FALSE(rims[0]->ActiveSelf());
  }
  // The saved rim takes the place of the stock wheel, so the two must not be shown together.
  EXPECT_FALSE(look->Default_FL->ActiveSelf());
  EXPECT_TRUE(look->SpoilerList()[2]->ActiveInHierarchy());
  EXPECT_FALSE(look->SpoilerList()[0]->ActiveSelf());
  // This test saves nothing for the bonnet, so the first optional one has to stay off.
  EXPECT_FALSE(look->HoodList()[1]->ActiveSelf());
}

}  // namespace
