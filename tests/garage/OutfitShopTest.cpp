/*
 * Dresses the player's character through the garage's buttons and colour pickers, then checks what
 * it wears in the garage, on foot in the city and after a restart. The choices travel between
 * these places through the saved DATA keys. A restart is a second Runtime on the same data
 * directory, and since the GarageRun helpers act on the current runtime, they then drive the new
 * one. The last test skips the garage screens: it writes keys directly and instantiates the
 * character template on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/flow/OnFootOption.h"
#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/Text.h"
#include "garage/outfit/OutfitColors.h"
#include "garage/outfit/PlayerCustomizeV2.h"
#include "garage/outfit/Player_Customize.h"
#include "garage/shops/CUIColorPicker.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

class OutfitShopTest : public GarageRun {
 protected:
  // A missing object and one without a Text both give an empty string, so a wrong path fails the
  // comparison with a number instead of crashing.
  static std::string Label(const std::string& path) {
    engine::GameObject* object = Ui(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
  }
  static bool ShowsOnly(const std::vector<engine::Ref<engine::GameObject>>& variants, size_t shown) {
    for (size_t i = 0; i < variants.size(); ++i)
      if (variants[i]->ActiveSelf() != (i == shown)) return false;
    // Without this check an index past the end, or an empty list, would pass when nothing is
    // shown.
    return shown < variants.size();
  }
  // The character that wears the outfit in the scene now shown: the garage's model, or the
  // city's player.
  static PlayerCustomizeV2* Character() { return engine::FindObjectOfType<PlayerCustomizeV2>(); }
  // Holds the outfit the first test picks, as zero-based indexes, so that one list of checks
  // serves all three places. The watch is never tapped in that test and must stay off.
  static void ExpectDressed(PlayerCustomizeV2& character, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_TRUE(ShowsOnly(character.Jackets, 2));
    EXPECT_TRUE(ShowsOnly(character.Pants, 1));
    EXPECT_TRUE(character.Glass->ActiveSelf());
    EXPECT_FALSE(character.Watch->ActiveSelf());
    EXPECT_TRUE(character.Glove->ActiveSelf()) << "gloves on";
    EXPECT_EQ(character.SkinMaterial->GetTexture("_DiffuseMap"), character.Tattoo[1].Shared());
    // Hats and masks belong to a second component on the same object.
    auto* headwear = character.GetComponent<Player_Customize>();
    ASSERT_NE(headwear, nullptr);
    EXPECT_TRUE(ShowsOnly(headwear->HatItems(), 6)) << "the last hat";
    EXPECT_TRUE(ShowsOnly(headwear->MaskItems(), 0));
  }
};

// Starts below GarageUI, because Tap and Ui add that root themselves.
constexpr const char* kPage = "PlayerCustomizationPanel/Wardrobe/";

// From a first run: open the outfit screen, pick a jacket, pants, a tattoo, glasses and
// gloves, and find the character wearing them on foot in the city and after a restart.
TEST_F(OutfitShopTest, AnOutfitPickedInTheGarageIsWornInTheCityAndAfterARestart) {
  OpenGarage();
  ASSERT_TRUE(Tap("PlayerCustomize"));
  Settle();
  ASSERT_TRUE(Shown("PlayerCustomizationPanel"));
  // The labels count from one and the saved indexes from zero, so "4" here is jacket index 3, the
  // one checked on the model below.
  EXPECT_EQ(Label(std::string(kPage) + "JACKTS_Row/JACKTS_IndexState"), "4") << "the first run's outfit";
  EXPECT_EQ(Label(std::string(kPage) + "PAANTS_Row/PAANTS_IndexState"), "3");
  EXPECT_EQ(Label(std::string(kPage) + "SHOOES_Row/SHOOES_IndexState"), "2");
  PlayerCustomizeV2* model = Character();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(ShowsOnly(model->Jackets, 3));

  ASSERT_TRUE(Tap(std::string(kPage) + "JACKTS_Row/JACKTS_Next"));
  EXPECT_EQ(Label(std::string(kPage) + "JACKTS_Row/JACKTS_IndexState"), "1") << "next on the last jacket wraps";
  EXPECT_TRUE(ShowsOnly(model->Jackets, 0));
  // With the wrapping press above, the jacket goes 3, 0, 1, 2. The pants then go one back from
  // index 2 to 1.
  for (int step = 0; step < 2; ++step) ASSERT_TRUE(Tap(std::string(kPage) + "JACKTS_Row/JACKTS_Next"));
  ASSERT_TRUE(Tap(std::string(kPage) + "PAANTS_Row/PAANTS_Prev"));
  ASSERT_TRUE(Tap(std::string(kPage) + "TATTOO_Row/TATTOO_Next"));
  ASSERT_TRUE(Tap(std::string(kPage) + "HatRow/HatPrev"));
  EXPECT_EQ(Label(std::string(kPage) + "HatRow/HatIndexState"), "7") << "previous from the first hat wraps";
  // Previous from the first mask wraps to the eighth, and the next press wraps forward to index 0,
  // so both directions are covered and mask 0 is what gets saved.
  ASSERT_TRUE(Tap(std::string(kPage) + "MaskRow/MaskPrev"));
  EXPECT_EQ(Label(std::string(kPage) + "MaskRow/MaskIndexState"), "8");
  ASSERT_TRUE(Tap(std::string(kPage) + "MaskRow/MaskNext"));
  ASSERT_TRUE(Tap(std::string(kPage) + "Glass"));
  ASSERT_TRUE(Tap(std::string(kPage) + "Glove"));
  rt().RunFrames(2);
  EXPECT_EQ(DATA::GetInt(SavedKeys::kPlayerJacket), 2);
  EXPECT_EQ(DATA::GetInt(SavedKeys::kPlayerPant), 1);
  EXPECT_TRUE(DATA::GetBool(SavedKeys::kPlayerGlass));
  EXPECT_EQ(DATA::GetInt(SavedKeys::kPlayerHat), 6);
  EXPECT_EQ(DATA::GetInt(SavedKeys::kPlayerMask), 0);
  ExpectDressed(*model, "the garage");

  ASSERT_TRUE(Tap("PlayerCustomizationPanel/BackToGarageFromPlayerCustom"));
  Settle();
  // Set before the start button is tapped, so that the city already finds it when it opens.
  rt().GetSystem<OnFootOption>().startOnFoot = true;
  ASSERT_TRUE(Tap("DownPanel/StartButton"));
  ASSERT_TRUE(RunUntilScene("City_v2"));
  rt().RunSeconds(1);
  // Looked up again, because the model found earlier is the garage's and not the city's player.
  PlayerCustomizeV2* player = Character();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->gameObject().ActiveInHierarchy()) << "on foot";
  ExpectDressed(*player, "the city");

  engine::RuntimeOptions options;
  options.headless = true;
  // The same directory as the first run, which is how the second run finds the outfit saved there.
  options.dataDir = dataDir().string();
  engine::Runtime secondRun(options);
  // Must follow the construction of secondRun, since it sets up whichever runtime is current.
  Install();
  OpenGarage();
  ASSERT_NE(Character(), nullptr);
  ExpectDressed(*Character(), "the next start");
}

constexpr const char* kClothes = "PlayerCustomizationPanel/ClothesColours/";

// Allows 0.002 per channel, since the expected colours are worked out from drag positions. Alpha
// is compared too, so a clear colour cannot pass for an opaque one.
void ExpectColor(const engine::Color& got, const engine::Color& want, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(got.r, want.r, 2e-3f);
  EXPECT_NEAR(got.g, want.g, 2e-3f);
  EXPECT_NEAR(got.b, want.b, 2e-3f);
  EXPECT_NEAR(got.a, want.a, 2e-3f);
}

// A fixture of its own that reuses the helpers above. The tests written for OutfitShopTest are not
// run again under it.
class OutfitColorPagesTest : public OutfitShopTest {
 protected:
  static void OpenClothesColours() {
    OpenGarage();
    ASSERT_TRUE(Tap("PlayerCustomize"));
    Settle();
    ASSERT_TRUE(Tap(std::string(kPage) + "ClothesColoursTab"));
    ASSERT_TRUE(Shown(kClothes));
    EXPECT_FALSE(Shown("PlayerCustomizationPanel/OwnColours")) << "one group at a time";
  }
  // A point of a picker's widget, as fractions of its rectangle from the lower left, on screen.
  static engine::Vec2 At(const std::string& page, const std::string& widget, float fx, float fy) {
    // Corner 0 is the lower left and corner 2 the upper right, so the fractions 0.5 and 0.5 give
    // the centre.
    const auto corners = engine::RectTransform::Of(*Ui(kClothes + page + "/" + widget))->WorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * fx, corners[0].y + (corners[2].y - corners[0].y) * fy};
  }
  static void Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::UiTestDriver driver(rt());
    driver.Down(0, from);
    // Moves in quarters of the way. The fourth move already reaches the end point, so the release
    // changes no position.
    for (int step = 1; step <= 4; ++step) driver.Move(0, from + (to - from) * (static_cast<float>(step) / 4));
    driver.Up(0, to);
  }
  static engine::Color Worn(const engine::AssetRef<engine::Material>& material) {
    return material->GetColor("_DiffuseColor");
  }
};

// The top and pants colours dragged out on their pages show on the garage character at once,
// are kept, and are worn on foot in the city; the next start opens the pages on them, and a
// black, clear shoe colour in the save opens as white.
TEST_F(OutfitColorPagesTest, TopAndPantsColoursPickedInTheGarageAreWornInTheCity) {
  OpenClothesColours();
  auto* model = Character()->GetComponent<Player_Customize>();
  ASSERT_NE(model, nullptr);
  ExpectColor(Worn(model->TopMaterial), OutfitColors::kWhite, "a first run's top");

  // Two thirds of the way up the strip is 240 of 360 degrees, which is blue.
  Drag(At("TopColorPurchase", "Hue", 0.5f, 0.5f), At("TopColorPurchase", "Hue", 0.5f, 4.f / 6));  // blue
  Drag(At("TopColorPurchase", "SaturationValue", 0.5f, 0.5f), At("TopColorPurchase", "SaturationValue", 0.8f, 0.7f));
  Drag(At("PantColorPurchase", "SaturationValue", 0.5f, 0.5f), At("PantColorPurchase", "SaturationValue", 1, 0.5f));
  // The square runs saturation across and value up. Blue at saturation 0.8 and value 0.7 has 0.7
  // as its largest channel and 0.7 * (1 - 0.8) = 0.14 in the others. The pants' hue is left where
  // a white start puts it, at red, so full saturation and value 0.5 give 0.5, 0, 0.
  const engine::Color top{0.14f, 0.14f, 0.7f, 1}, pants{0.5f, 0, 0, 1};
  rt().RunFrames(1);
  ExpectColor(Worn(model->TopMaterial), top, "the top on the garage character");
  ExpectColor(Worn(model->PantMaterial), pants, "the pants on the garage character");
  ExpectColor(Worn(model->ShoeMaterial), OutfitColors::kWhite, "the shoes, untouched");
  ExpectColor(DATA::GetColor(SavedKeys::kPlayerTopColor), top, "the top kept");
  ExpectColor(DATA::GetColor(SavedKeys::kPlayerPantColor), pants, "the pants kept");

  ASSERT_TRUE(Tap(std::string(kPage) + "OwnColoursTab"));
  EXPECT_FALSE(Shown(kClothes));
  EXPECT_TRUE(Shown("PlayerCustomizationPanel/OwnColours"));
  ASSERT_TRUE(Tap("PlayerCustomizationPanel/BackToGarageFromPlayerCustom"));
  Settle();
  rt().GetSystem<OnFootOption>().startOnFoot = true;
  ASSERT_TRUE(Tap("DownPanel/StartButton"));
  ASSERT_TRUE(RunUntilScene("City_v2"));
  rt().RunSeconds(1);
  auto* player = Character()->GetComponent<Player_Customize>();
  ASSERT_NE(player, nullptr);
  ExpectColor(Worn(player->TopMaterial), top, "the top in the city");
  ExpectColor(Worn(player->PantMaterial), pants, "the pants in the city");

  // Written before the second runtime exists, so that its shoe page opens on this stored value.
  DATA::SetColor(SavedKeys::kPlayerShoeColor, {0, 0, 0, 0});
  engine::RuntimeOptions options;
  options.headless = true;
  options.dataDir = dataDir().string();
  engine::Runtime secondRun(options);
  Install();
  OpenClothesColours();
  // Reads the picker's own colour, so the page and the character are checked separately.
  const auto picked = [](const char* page) { return Ui(kClothes + std::string(page))->GetComponent<CUIColorPicker>()->Color(); };
  ExpectColor(picked("TopColorPurchase"), top, "the top page opens on the kept colour");
  ExpectColor(picked("ShoeColorPurchase"), OutfitColors::kWhite, "a black, clear shoe colour reads as missing");
  model = Character()->GetComponent<Player_Customize>();
  ExpectColor(Worn(model->TopMaterial), top, "the top after a restart");
  ExpectColor(Worn(model->ShoeMaterial), OutfitColors::kWhite, "the shoes after a restart");
}

// The saved outfit as an edited or damaged save may hold it.
TEST_F(OutfitShopTest, TheCharacterDressesSafelyFromAnyStoredOutfit) {
  engine::GameObject* prototype = engine::Templates::Load("Characters/OutfitModel");
  ASSERT_NE(prototype, nullptr);
  struct Case {
    const char* what;
    int jacket;
    engine::Color hair;
    size_t shownJacket;
    engine::Color hairShown;
  };
  const engine::Color auburn{0.6f, 0.2f, 0.1f, 1};
  // Both indexes outside the list must fall back to jacket 0. The tiny red value in the last case
  // shows that a colour need not be exactly zero to count as missing.
  const Case cases[] = {
      {"a stored outfit", 1, auburn, 1, auburn},
      {"a jacket past the list and a black, clear hair colour", 9, {0, 0, 0, 0}, 0, OutfitColors::kGrey},
      {"a negative jacket and a near-black hair colour", -1, {1e-6f, 0, 0, 0}, 0, OutfitColors::kGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The keys must be written before the copy is made, because the copy dresses itself from them
    // as it starts.
    DATA::SetInt(SavedKeys::kPlayerJacket, c.jacket);
    DATA::SetColor(SavedKeys::kPlayerHairColor, c.hair);
    engine::GameObject* copy = engine::Instantiate(*prototype);
    rt().RunFrames(1);
    auto* outfit = copy->GetComponent<PlayerCustomizeV2>();
    ASSERT_NE(outfit, nullptr);
    EXPECT_TRUE(ShowsOnly(outfit->Jackets, c.shownJacket));
    // Compared exactly, unlike the picker colours: the value goes from the save to the material
    // with no drag in between.
    EXPECT_EQ(outfit->HairMaterial->GetColor("_DiffuseColor"), c.hairShown);
    EXPECT_EQ(outfit->Jacket1Material->GetColor("_DiffuseColor"), OutfitColors::kWhite) << "no jacket colour saved";
    // The frame after this lets the copy go before the next case makes its own.
    engine::Destroy(copy);
    rt().RunFrames(1);
  }
}

}  // namespace
}  // namespace game
