/*
 * Open paints the saved colour on the swatch first, so the Keep calls that follow read it back
 * instead of overwriting the save with the scene's colour.
 */
#include "garage/outfit/OutfitColorPage.h"

#include "garage/outfit/OutfitColors.h"
#include "garage/shops/CUIColorPicker.h"
#include "shell/save/DATA.h"

namespace game {

void OutfitColorPage::Open(const engine::Ref<engine::Image>& result, const engine::Ref<CUIColorPicker>& picker,
                           const Apply& apply) const {
  const engine::Color color = OutfitColors::Stored(key_, OutfitColors::kWhite);
  if (result) result->color = color;
  if (apply) apply(color);
  if (picker) picker->SetColor(color);
}

void OutfitColorPage::Keep(const engine::Ref<engine::Image>& result, const Apply& apply) const {
  // With no swatch there is no colour to read, so the saved one stays.
  if (!result) return;
  if (apply) apply(result->color);
  DATA::SetColor(key_, result->color);
}

}  // namespace game
