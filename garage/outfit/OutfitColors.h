#pragma once
// The saved colours of the on-foot character's outfit (keys in SavedKeys). A stored colour
// whose four components are all (near) zero counts as missing and reads as its default.
#include <string_view>

#include "engine/core/Math.h"

namespace game {

struct OutfitColors {
  static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};  // hair and beard
  static constexpr engine::Color kWhite{1, 1, 1, 1};          // jacket

  // The colour stored under `key`, or `fallback` when it is missing or (near) black and clear.
  static engine::Color Stored(std::string_view key, const engine::Color& fallback);
};

}  // namespace game
