#include "shell/ui/PlainSwitch.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/ui/SwitchColors.h"

namespace game {
namespace {

engine::PreferenceStore& Store() { return engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store(); }

}  // namespace

void PlainSwitch::Set(std::string_view key, int value) { Store().SetInt(key, value); }

bool PlainSwitch::IsOn(std::string_view key) { return Store().GetInt(key) == kOn; }

void PlainSwitch::Refresh(std::string_view key, const engine::Ref<engine::Image>& on,
                          const engine::Ref<engine::Image>& off) {
  const bool running = IsOn(key);
  if (on) on->color = running ? SwitchColors::kActive : SwitchColors::kInactive;
  if (off) off->color = running ? SwitchColors::kInactive : SwitchColors::kActive;
}

}  // namespace game
