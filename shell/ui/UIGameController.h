#pragma once
// Switches between the info panel and the controls it covers (the engine-force text, the
// restart and info buttons). The info is shown when it starts.
// Messages: "ShowInfo", "HideInfo", "RestartGame".
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class UIGameController final : public engine::Component {
  ENGINE_COMPONENT(UIGameController)

 public:
  engine::Ref<engine::Text> EngineForceView;
  engine::Ref<engine::GameObject> RestartButton;
  engine::Ref<engine::GameObject> InfoButton;
  engine::Ref<engine::GameObject> InfoPanel;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, EngineForceView);
    FIELD(v, RestartButton);
    FIELD(v, InfoButton);
    FIELD(v, InfoPanel);
  }

  // The last one created in this run, or none.
  static UIGameController* runtime();

  void ShowInfo();
  void HideInfo();
  // Does nothing: restarting is the pause menu's.
  void RestartGame() {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetInfo(bool shown);
};

}  // namespace game
