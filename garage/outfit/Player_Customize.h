#pragma once
// Puts the saved hat and mask on the on-foot character, and the top, pants and shoe
// colours, when it starts (in the garage and in every map). The hat and mask pages call
// ChangeHATs and ChangeMASKs to show what the player steps to. A variant number outside its
// list is logged and shows variant 0.
//
// Scene data: on the character.
//   HATs, MASKs   parents whose children, in order, are the variants; 0 wears none
//   TopMaterial, PantMaterial, ShoeMaterial   the character's own materials
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class Player_Customize final : public engine::Component {
  ENGINE_COMPONENT(Player_Customize)

 public:
  engine::Ref<engine::GameObject> HATs, MASKs;
  engine::AssetRef<engine::Material> TopMaterial, PantMaterial, ShoeMaterial;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, HATs);
    FIELD(v, MASKs);
    FIELD(v, TopMaterial);
    FIELD(v, PantMaterial);
    FIELD(v, ShoeMaterial);
  }

  void ChangeHATs(int i);
  void ChangeMASKs(int i);
  void ChangeTopColor(const engine::Color& color);
  void ChangePantColor(const engine::Color& color);
  void ChangeShoeColor(const engine::Color& color);

  const std::vector<engine::Ref<engine::GameObject>>& HatItems();
  const std::vector<engine::Ref<engine::GameObject>>& MaskItems();

 protected:
  void Start() override;

 private:
  // The children of HATs and MASKs, gathered on first need: a page may step a hat before
  // the character has started.
  void Collect();

  bool collected_ = false;
  std::vector<engine::Ref<engine::GameObject>> hatItems_, maskItems_;
};

}  // namespace game
