#pragma once
// The developer mode: once activated (by holding SActiveDeveloperMode's element) it
// opens the developer panel, whose field names a map bundle in the data folder's "Maps/"
// to load. Only names of letters, digits, "_" and "-" are taken, so typed text can
// never reach a file outside that folder.
//
// Scene data ("Garage"):
//   DebugGamePanel  template of the developer panel, copied under this object's parent
//   Fieldd          InputField where the map's name (without ".orbisk") is typed
// Messages: "Actived", "LoadMapFromStorage" (for buttons bound in data).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"

namespace game {

class SDeveloperMode final : public engine::Component {
  ENGINE_COMPONENT(SDeveloperMode)

 public:
  static constexpr const char* kActivatedToast = "DEVELOPER MODE ACTIVED !";
  static constexpr size_t kMaxMapNameLength = 64;

  engine::Ref<engine::GameObject> DebugGamePanel;
  engine::Ref<engine::InputField> Fieldd;
  bool IsActive = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, DebugGamePanel);
    FIELD(v, Fieldd);
    FIELD(v, IsActive);
  }

  void Actived();
  // Loads Fieldd's text + ".orbisk" through the garage's loader; a name that is not
  // acceptable or names no file in "Maps/" is refused with a toast.
  void LoadMapFromStorage();

  // 1..64 characters, each a letter, a digit, "_" or "-".
  static bool IsAcceptableMapName(std::string_view name);

 protected:
  void Awake() override;
};

}  // namespace game
