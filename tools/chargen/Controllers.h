#pragma once
// The animator controllers of the game's people, as AnimatorController resource files:
// the on-foot player, the driver (cars, bikes, aircraft, jetpack, parachute), the
// pedestrian and the policeman. See docs/animator-controllers.md for the format.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace chargen {

// (asset name, file body): "Characters/Controllers/Player", ...
std::vector<std::pair<std::string, nlohmann::json>> Controllers();

}  // namespace chargen
