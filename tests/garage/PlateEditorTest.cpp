#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Find.h"
#include "engine/render/MeshRenderer.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/shops/PelakPurchase.h"
#include "shell/save/DATA.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

using Plate = std::array<int, PelakPurchase::kSlots>;

class PlateEditorTest : public GarageRun {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenCustomizationPage("Pelak"));
    page = engine::FindObjectOfType<PelakPurchase>();
    ASSERT_NE(page, nullptr);
  }
  static bool Press(int slot, int times = 1) {
    for (int i = 0; i < times; ++i)
      if (!Tap("CustomizationPanel/Pages/PelakPanel/Bar/Button" + std::to_string(slot + 1))) return false;
    return true;
  }
  // What each glyph of one plate of `look` shows, as indexes into its picture tables.
  static Plate Shows(Customizeation_V3& look, bool rear) {
    Plate out{};
    const auto& glyphs = look.PlateGlyphs(rear);
    for (int slot = 0; slot < PelakPurchase::kSlots; ++slot) {
      out[static_cast<size_t>(slot)] = -1;
      if (static_cast<size_t>(slot) >= glyphs.size()) continue;
      auto* renderer = glyphs[static_cast<size_t>(slot)]->GetComponent<engine::MeshRenderer>();
      const auto texture = renderer->material()->GetTexture("_MainTex");
      const auto& table = slot == PelakPurchase::kLetterSlot ? look.PelakAlphabets : look.PelakNumbers;
      for (size_t i = 0; i < table.size(); ++i)
        if (table[i].Shared() == texture) out[static_cast<size_t>(slot)] = static_cast<int>(i);
    }
    return out;
  }
  // What the page's own glyph images show.
  Plate PageShows() const {
    Plate out{};
    for (int slot = 0; slot < PelakPurchase::kSlots; ++slot) {
      const auto& sprite = page->imgs[static_cast<size_t>(slot)]->sprite;
      const auto& table = slot == PelakPurchase::kLetterSlot ? page->PelakAlphabets : page->PelakNumbers;
      out[static_cast<size_t>(slot)] = -1;
      for (size_t i = 0; i < table.size(); ++i)
        if (sprite && sprite.Shared()->texture() == table[i].Shared()) out[static_cast<size_t>(slot)] = static_cast<int>(i);
    }
    return out;
  }
  static Customizeation_V3& ShownLook() { return *Selection()->ShownCar()->GetComponent<Customizeation_V3>(); }

  PelakPurchase* page = nullptr;
};

// A first plate reads all zeros; each slot wraps after its last value (ten digits, fifteen
// letters); every press shows at once on the page and on both plates of the car; nothing
// is stored until yes, and back to the tabs puts the stored plate back.
TEST_F(PlateEditorTest, SlotsStepAndWrapAndOnlyYesStoresThem) {
  EXPECT_EQ(PageShows(), Plate{});
  EXPECT_EQ(Shows(ShownLook(), false), Plate{});
  ASSERT_EQ(page->PelakNumbers.size(), 10u);
  ASSERT_EQ(page->PelakAlphabets.size(), 15u);
  struct Case {
    int slot, presses, shows;
  };
  const Case cases[] = {{0, 10, 0}, {PelakPurchase::kLetterSlot, 15, 0}, {7, 3, 3}, {PelakPurchase::kLetterSlot, 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const int before = page->Slot(c.slot);
    ASSERT_TRUE(Press(c.slot, c.presses));
    EXPECT_EQ(page->Slot(c.slot), (before + c.shows) % (c.slot == PelakPurchase::kLetterSlot ? 15 : 10));
  }
  const Plate edited{0, 0, 1, 0, 0, 0, 0, 3};
  EXPECT_EQ(PageShows(), edited);
  EXPECT_EQ(Shows(ShownLook(), false), edited);
  EXPECT_EQ(Shows(ShownLook(), true), edited);
  EXPECT_EQ(DATA::GetInt("CAR_0_Pelak8"), 0) << "nothing stored before yes";

  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  EXPECT_EQ(Shows(ShownLook(), false), Plate{});
}

// A plate composed and bought is on both plates of the car in the city.
TEST_F(PlateEditorTest, ABoughtPlateIsOnBothPlatesInTheCity) {
  const Plate composed{1, 2, 4, 3, 4, 5, 6, 7};
  for (int slot = 0; slot < PelakPurchase::kSlots; ++slot) ASSERT_TRUE(Press(slot, composed[static_cast<size_t>(slot)]));
  ASSERT_TRUE(Tap("CustomizationPanel/Pages/PelakPanel/Bar/Buy"));
  ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  for (int slot = 0; slot < PelakPurchase::kSlots; ++slot)
    EXPECT_EQ(DATA::GetInt("CAR_0_Pelak" + std::to_string(slot + 1)), composed[static_cast<size_t>(slot)]);
  EXPECT_TRUE(Shown("Purchased/PurchasedDialog"));

  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  ASSERT_TRUE(Tap("CustomizationPanel/BackToGarage"));
  Settle();
  engine::GameObject* cityCar = StartCityCar();
  ASSERT_NE(cityCar, nullptr);
  auto& city = *cityCar->GetComponent<Customizeation_V3>();
  EXPECT_EQ(Shows(city, false), composed);
  EXPECT_EQ(Shows(city, true), composed);
}

// A stored value that is no character of its slot shows 0 instead.
TEST_F(PlateEditorTest, AStoredValueOutsideItsSlotShowsZero) {
  DATA::SetInt("CAR_0_Pelak3", 15);
  DATA::SetInt("CAR_0_Pelak1", -4);
  DATA::SetInt("CAR_0_Pelak2", 9);
  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/Pelak"));
  EXPECT_EQ(PageShows(), (Plate{0, 9, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace game
