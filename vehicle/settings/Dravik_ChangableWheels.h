#pragma once
// The wheels a car's wheels can be changed for (Dravik_Customization::ChangeWheels), each
// a template of one whole wheel. Loaded once from the resource
// "Dravik Assets/Dravik_ChangableWheels" and shared.
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

struct ChangableWheel {
  engine::Ref<engine::GameObject> wheel;  // template
  void Fields(engine::FieldVisitor& v) { FIELD(v, wheel); }
};

class Dravik_ChangableWheels final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Dravik Assets/Dravik_ChangableWheels";

  const char* AssetKind() const override { return "Dravik_ChangableWheels"; }
  void Fields(engine::FieldVisitor& v) override { FIELD(v, wheels); }

  // The running game's instance: loaded on first use; none (reported once) when the
  // resource is missing or is not a wheels list.
  static Dravik_ChangableWheels* Instance();

  std::vector<ChangableWheel> wheels;
};

}  // namespace game
