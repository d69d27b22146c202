#pragma once
// What the HUD gadgets read of the selected car's garage choices, and where they find the
// player's car and its looks.
#include <string_view>

namespace game {

class Customizeation_V3;
class Dravik_CarControllerV3;

class CarOptions {
 public:
  // The selected car's saved option: "CAR_" + selected car + suffix.
  static int SelectedInt(std::string_view suffix);
  static bool SelectedBool(std::string_view key);
  // The registry's active player vehicle, or none.
  static Dravik_CarControllerV3* PlayerCar();
  // The looks of `car`, or none.
  static Customizeation_V3* Looks(Dravik_CarControllerV3* car);
};

}  // namespace game
