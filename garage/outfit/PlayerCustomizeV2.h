#pragma once
// Dresses the on-foot character from its saved outfit ("Player_..." keys, SavedKeys) when it is created, in
// the garage and in every map: one variant each of jacket, pants and shoes, a tattoo picture,
// hair, beard and jacket colours, and five accessories. The outfit page calls the Change and
// Active operations to show what the player picks. A variant number outside its list (an
// edited save, an older outfit) is logged and shows variant 0.
//
// Scene data: on the character.
//   Jackets, Pants, Shoes   one object per variant; variant 0 is the character's own
//   Tattoo                  pictures for the skin's "_DiffuseMap"; 0 is bare skin
//   SkinMaterial, HairMaterial, BearedMaterial, Jacket1Material, Jacket2Material
//                           the character's own materials (no one else wears them)
//   Necklace, Watch, Glass, Cyber   accessory objects
//   Hand, Glove             the bare hands and the gloves worn instead of them
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace game {

class PlayerCustomizeV2 final : public engine::Component {
  ENGINE_COMPONENT(PlayerCustomizeV2)

 public:
  std::vector<engine::Ref<engine::GameObject>> Jackets, Pants, Shoes;
  std::vector<engine::AssetRef<engine::Texture>> Tattoo;
  engine::AssetRef<engine::Material> SkinMaterial, HairMaterial, BearedMaterial, Jacket1Material, Jacket2Material;
  engine::Ref<engine::GameObject> Necklace, Watch, Glass, Hand, Glove, Cyber;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Jackets);
    FIELD(v, Pants);
    FIELD(v, Shoes);
    FIELD(v, Tattoo);
    FIELD(v, SkinMaterial);
    FIELD(v, HairMaterial);
    FIELD(v, BearedMaterial);
    FIELD(v, Jacket1Material);
    FIELD(v, Jacket2Material);
    FIELD(v, Necklace);
    FIELD(v, Watch);
    FIELD(v, Glass);
    FIELD(v, Hand);
    FIELD(v, Glove);
    FIELD(v, Cyber);
  }

  void ApplySavedOutfit();
  void Change_Jackets(int i);
  void Change_Pants(int i);
  void Change_Shoes(int i);
  void Change_Tattoo(int i);
  void Change_HairColor(const engine::Color& color);
  void Change_BearedColor(const engine::Color& color);
  void Change_JacketColor(const engine::Color& color);
  void Active_Necklace(bool on);
  void Active_Watch(bool on);
  void Active_Glass(bool on);
  void Active_Cyber(bool on);
  // True wears the gloves in place of the bare hands.
  void Active_Glove(bool on);

 protected:
  void Awake() override;
};

}  // namespace game
