#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without
// allowSwitchOff the one that is on cannot be clicked off.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  ENGINE_COMPONENT(ToggleGroup)

 public:
  void Fields(FieldVisitor& v) override { FIELD(v, allowSwitchOff); }

  bool allowSwitchOff = false;

  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle);
  std::vector<Toggle*> ActiveToggles() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
