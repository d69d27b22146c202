#pragma once
// The project's named layers (0..31). Built-in names: 0 Default, 1 TransparentFX,
// 2 Ignore Raycast, 4 Water, 5 UI; the game names more in assets/project.json:
//   {"layers": {"8": "Car", "9": "Wheel"}}
// Read once per runtime, on first use.
#include <array>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
 public:
  static constexpr int kLayers = 32;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
};

}  // namespace engine
