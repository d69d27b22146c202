/*
 * Both button messages end in Select, differing only in the flag they pass.
 */
#include "world/time/WeatherChanger.h"

#include "shell/flow/GoToCity.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void WeatherChanger::Awake() {
  OnMessage("Select_Day", [this] { Select_Day(); });
  OnMessage("Select_Night", [this] { Select_Night(); });
}

void WeatherChanger::Select_Day() { Select(false); }
void WeatherChanger::Select_Night() { Select(true); }

void WeatherChanger::Select(bool night) {
  // Stored before the load, because map components such as LightmapHandler read the flag in their
  // Start.
  DATA::SetBool(SavedKeys::kIsNight, night);
  if (_CityLoader) _CityLoader->LoadCity();
}

}  // namespace game
