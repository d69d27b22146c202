#pragma once
// Draws the traffic over the map: lanes (avenues orange, streets cyan), the paths through
// junctions (white), the people's walk graph (green, crossings yellow), a bar at every stop
// line in its light's colour, and a mark over each walker (cars green while moving, red
// while waiting or blocked; people magenta). Flat ribbons a little above the ground, drawn
// unlit so that they read from above.
#include "engine/core/Component.h"

namespace engine {

class Mesh;
class TrafficNetwork;

class TrafficDebugView final : public Component {
  ENGINE_COMPONENT(TrafficDebugView)

 public:
  float lift = 0.25f;  // m above the surfaces

  void Fields(FieldVisitor& v) override { FIELD(v, lift); }

  // Quads in the live mesh (lights and walkers) as of the last frame.
  int LiveQuads() const { return liveQuads_; }
  int StaticQuads() const { return staticQuads_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  GameObject* Layer(const char* name, std::shared_ptr<Mesh>& mesh);
  void BuildStatic(const TrafficNetwork& network);

  Ref<GameObject> staticLayer_, liveLayer_;
  std::shared_ptr<Mesh> staticMesh_, liveMesh_;
  bool built_ = false;
  int liveQuads_ = 0, staticQuads_ = 0;
};

}  // namespace engine
