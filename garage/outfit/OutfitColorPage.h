#pragma once
// What the top, pants and shoe colour pages share: on opening, the stored colour (white when
// missing) goes on the character, the swatch and the picker; while the page is shown the
// swatch's colour goes on the character and is stored every frame (the colours are free).
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace game {

class CUIColorPicker;

class OutfitColorPage {
 public:
  using Apply = std::function<void(const engine::Color&)>;

  explicit OutfitColorPage(std::string_view key) : key_(key) {}

  void Open(const engine::Ref<engine::Image>& result, const engine::Ref<CUIColorPicker>& picker,
            const Apply& apply) const;
  void Keep(const engine::Ref<engine::Image>& result, const Apply& apply) const;

 private:
  std::string_view key_;
};

}  // namespace game
