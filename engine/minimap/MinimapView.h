#pragma once
// The minimap: a square of the HUD that draws the map's roads (read from the map's layout
// file) around the player, turned so that the player's heading points up, with every shown
// MinimapIcon on it. The player is `target`, else the object with the Player icon, else the
// main camera.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class MinimapView final : public Graphic {
  ENGINE_COMPONENT(MinimapView)

 public:
  std::string layout;     // layout file name; empty: the scene's name
  float radius = 150.f;   // m from the centre to the edge
  Ref<GameObject> target;
  Color backgroundColor{0.1f, 0.14f, 0.1f, 0.8f};
  Color roadColor{0.75f, 0.75f, 0.72f, 1.f};

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    FIELD(v, layout);
    FIELD(v, radius);
    FIELD(v, target);
    FIELD(v, backgroundColor);
    FIELD(v, roadColor);
  }

  struct RoadRect {
    float minX, minZ, maxX, maxZ;
  };
  const std::vector<RoadRect>& Roads() const { return roads_; }
  // Where a world point falls in the view's rect (local units), for the player now.
  Vec2 ToView(const Vec3& world) const;

 protected:
  void Start() override;
  void Populate(const GraphicDrawContext& context, const StencilState& stencil) override;

 private:
  bool Centre(Vec3& position, float& yaw) const;
  // ToView for a centre found once, as a whole map of points shares it.
  Vec2 ToView(const Vec3& world, const Rect& r, const Vec3& at, float yaw) const;

  std::vector<RoadRect> roads_;
};

}  // namespace engine
