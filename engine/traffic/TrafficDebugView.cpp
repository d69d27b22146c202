/*
 * Keeps two layers, each a separate object with its own mesh. The static one is filled once per
 * enabling, as soon as a loaded network is found; the live one is gathered anew every LateUpdate,
 * since lights and walkers change. Both go through Ribbons, which collects quads and then hands
 * its vectors to the mesh.
 */
#include "engine/traffic/TrafficDebugView.h"

#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/CarWalker.h"
#include "engine/traffic/TrafficNetwork.h"

namespace engine {
namespace {

// Flat quads gathered into one mesh.
struct Ribbons {
  std::vector<Vec3> vertices;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
  int quads = 0;

  // Corners go round the quad; it is split into 0-1-2 and 0-2-3 from its own base, so the second
  // quad indexes 4-5-6 and 4-6-7.
  void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const Vec3& p : {a, b, c, d}) {
      vertices.push_back(p);
      colors.push_back(color);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + i);
    ++quads;
  }
  void Line(Vec3 a, Vec3 b, float width, float lift, const Color& color) {
    Vec3 along{b.x - a.x, 0, b.z - a.z};
    // A stretch under 1 mm long on the ground has no direction to take the side from, so it is
    // left out.
    if (math::SqrMagnitude(along) < 1e-6f) return;
    along = math::Normalized(along);
    const Vec3 side = Vec3(along.z, 0, -along.x) * (width * 0.5f);
    a.y += lift;
    b.y += lift;
    Quad(a - side, a + side, b + side, b - side, color);
  }
  void Path(const LanePath& path, float width, float lift, const Color& color) {
    // Testing i + 1 rather than size() − 1 keeps an empty path from wrapping round to a huge
    // count.
    for (size_t i = 0; i + 1 < path.points.size(); ++i) Line(path.points[i], path.points[i + 1], width, lift, color);
  }
  void Mark(const Vec3& at, float half, float lift, const Color& color) {
    const Vec3 p = at + Vec3(0, lift, 0);
    Quad(p + Vec3(-half, 0, -half), p + Vec3(-half, 0, half), p + Vec3(half, 0, half), p + Vec3(half, 0, -half), color);
  }
  // Moves the vectors out, so a Ribbons fills one mesh; quads stays readable.
  void Into(Mesh& mesh) {
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
  }
};

Color LightColorOf(LightColor c) {
  switch (c) {
    case LightColor::Green: return {0.1f, 0.95f, 0.2f, 1};
    case LightColor::Amber: return {1.f, 0.7f, 0.05f, 1};
    case LightColor::Red: return {1.f, 0.1f, 0.1f, 1};
  }
  return Color::White();
}

}  // namespace

// The filter and the caller share the mesh, so refilling it through the member changes what the
// layer draws.
GameObject* TrafficDebugView::Layer(const char* name, std::shared_ptr<Mesh>& mesh) {
  GameObject* layer = GameObject::Create(name);
  mesh = std::make_shared<Mesh>();
  layer->AddComponent<MeshFilter>()->SetMesh(mesh);
  auto* renderer = layer->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(DefaultMaterials::Line().Clone());
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  return layer;
}

void TrafficDebugView::OnEnable() {
  staticLayer_.Reset(Layer("TrafficDebugLanes", staticMesh_));
  liveLayer_.Reset(Layer("TrafficDebugLive", liveMesh_));
  // The new static mesh is empty, so the lanes have to be built again after every enabling.
  built_ = false;
}

void TrafficDebugView::OnDisable() {
  // Layer gives its objects no parent, so they have to be destroyed by hand.
  if (GameObject* o = staticLayer_.Get()) Destroy(o);
  if (GameObject* o = liveLayer_.Get()) Destroy(o);
  staticLayer_.Reset();
  liveLayer_.Reset();
}

void TrafficDebugView::BuildStatic(const TrafficNetwork& network) {
  const LaneGraph& g = network.Graph();
  Ribbons r;
  for (const TrafficLane& lane : g.lanes)
    r.Path(lane.path, 0.35f, lift, lane.speedLimit > 15.f ? Color{1.f, 0.55f, 0.1f, 1} : Color{0.2f, 0.85f, 1.f, 1});
  for (const TrafficConnection& c : g.connections) r.Path(c.path, 0.15f, lift, {0.9f, 0.9f, 0.9f, 0.8f});
  for (const WalkEdge& e : g.walkEdges)
    r.Line(g.walkNodes[static_cast<size_t>(e.a)].position, g.walkNodes[static_cast<size_t>(e.b)].position, 0.3f, lift,
           e.crossing ? Color{1.f, 0.95f, 0.2f, 1} : Color{0.3f, 0.9f, 0.3f, 1});
  staticQuads_ = r.quads;
  r.Into(*staticMesh_);
  if (GameObject* o = staticLayer_.Get()) o->GetComponent<MeshRenderer>()->BoundsChanged();
  built_ = true;
}

void TrafficDebugView::LateUpdate() {
  const TrafficNetwork* network = Runtime::Current().Registered().First<TrafficNetwork>();
  // Until the network has loaded nothing is drawn, and the test comes round again next frame.
  if (!network || !network->Loaded() || !staticMesh_ || !liveMesh_) return;
  if (!built_) BuildStatic(*network);
  const LaneGraph& g = network->Graph();
  Ribbons r;
  for (const TrafficLane& lane : g.lanes) {
    if (lane.phase < 0) continue;
    // The bar reaches 1.6 m to either side of the stop point, and lies 0.02 m above the lane
    // ribbon so that the two do not flicker through each other.
    const Vec3 at = lane.path.PointAt(lane.stopAt), dir = lane.path.DirectionAt(lane.stopAt);
    const Vec3 side{dir.z, 0, -dir.x};
    r.Line(at - side * 1.6f, at + side * 1.6f, 0.8f, lift + 0.02f, LightColorOf(network->LaneLight(lane.id)));
  }
  for (const LaneWalker* w : network->Walkers()) {
    const bool waiting = w->Yielding() || w->BlockedBy() != 0;
    // Waiting or blocked matters for cars alone; people keep one colour.
    const Color color = !w->IsCar() ? Color{1.f, 0.2f, 0.9f, 1}
                        : waiting   ? Color{1.f, 0.15f, 0.15f, 1}
                                    : Color{0.2f, 1.f, 0.3f, 1};
    r.Mark(w->transform().Position(), w->IsCar() ? 1.2f : 0.5f, w->IsCar() ? 2.2f : 2.1f, color);
  }
  liveQuads_ = r.quads;
  r.Into(*liveMesh_);
  if (GameObject* o = liveLayer_.Get()) o->GetComponent<MeshRenderer>()->BoundsChanged();
}

}  // namespace engine
