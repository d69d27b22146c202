#pragma once
// The garage's day and night buttons: store the time of day ("IsNight") and load the city.
// Messages (buttons): "Select_Day", "Select_Night".
#include "engine/core/Component.h"
#include "shell/flow/GoToCity.h"

namespace game {

class WeatherChanger final : public engine::Component {
  ENGINE_COMPONENT(WeatherChanger)

 public:
  engine::Ref<GoToCity> _CityLoader;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, _CityLoader); }

  void Select_Day();
  void Select_Night();

 protected:
  void Awake() override;

 private:
  void Select(bool night);
};

}  // namespace game
