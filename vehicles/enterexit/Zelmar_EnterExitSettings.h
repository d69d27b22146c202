#pragma once
// The enter/exit settings asset, loaded once per run from the resource
// "Zelmar_EnterExitSettings"; its defaults stand when the resource is missing.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace game {

class Zelmar_EnterExitSettings final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Zelmar_EnterExitSettings";

  const char* AssetKind() const override { return "Zelmar_EnterExitSettings"; }
  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ZelmarVersion);
    FIELD(v, enableEnterExit);
    FIELD(v, enterExitVehicleKB);
    FIELD(v, keepEnginesAlive);
    FIELD(v, enterExitSpeedLimit);
  }

  // The run's settings: the resource, or the defaults when it cannot be loaded.
  static const Zelmar_EnterExitSettings& Instance();

  std::string ZelmarVersion = "0.01b";
  bool enableEnterExit = false;          // kept, not consulted
  std::string enterExitVehicleKB = "E";  // engine key name
  bool keepEnginesAlive = true;          // kept: leaving a car always stops its engine
  float enterExitSpeedLimit = 20;        // km/h; a car is left only at or below it
};

}  // namespace game
