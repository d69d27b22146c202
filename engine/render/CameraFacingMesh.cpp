/*
 * Builds camera-facing quads and ribbons on the CPU and queues them as draw commands. Each Submit
 * call takes the mesh that belongs to the camera's index, refills it from a scratch Geometry and
 * pushes a command for it. The command keeps plain pointers to the mesh and the material, so both
 * have to outlive the drawing of the list, and a second submit for the same camera on the same
 * object overwrites the geometry of the first.
 */
#include "engine/render/CameraFacingMesh.h"

#include "engine/render/DefaultMaterials.h"

namespace engine {
namespace {

struct Geometry {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  std::vector<Vec3> normals;
  std::vector<uint32_t> triangles;

  // Also runs with nothing collected: an empty point list then replaces the mesh's previous
  // geometry instead of leaving it on screen.
  void MoveInto(Mesh& mesh) {
    mesh.SetVertices(std::move(vertices));
    mesh.SetUv(std::move(uv));
    mesh.SetColors(std::move(colors));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
  }
};

}  // namespace

// A negative index shares slot 0. The meshes sit behind pointers, so growing the vector does not
// move a mesh that a queued command already points at.
Mesh& CameraFacingMesh::Begin(const CameraView& camera) {
  const size_t slot = static_cast<size_t>(std::max(camera.index, 0));
  if (meshes_.size() <= slot) meshes_.resize(slot + 1);
  if (!meshes_[slot]) meshes_[slot] = std::make_shared<Mesh>();
  return *meshes_[slot];
}

void CameraFacingMesh::SubmitStrip(const CameraView& camera, const std::vector<StripPoint>& points,
                                   const Material* material, std::vector<DrawCommand>& out) {
  Mesh& mesh = Begin(camera);
  Strip(mesh, camera, points);
  Queue(mesh, material ? *material : DefaultMaterials::Line(), out);
}

void CameraFacingMesh::SubmitBillboards(const CameraView& camera, const std::vector<StripPoint>& points,
                                        const Material* material, std::vector<DrawCommand>& out) {
  Mesh& mesh = Begin(camera);
  Billboards(mesh, camera, points);
  Queue(mesh, material ? *material : DefaultMaterials::Particle(), out);
}

void CameraFacingMesh::Queue(const Mesh& mesh, const Material& material, std::vector<DrawCommand>& out) {
  DrawCommand draw;
  draw.mesh = &mesh;
  draw.material = &material;
  draw.castShadows = false;
  out.push_back(draw);
}

void CameraFacingMesh::Billboards(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points) {
  Geometry g;
  auto& [v, uv, c, n, t] = g;
  const Vec3 right = math::Normalized(glm::cross(camera.up, camera.forward));
  // Needs no normalising while forward has unit length, because right is perpendicular to it.
  const Vec3 up = glm::cross(camera.forward, right);
  v.reserve(points.size() * 4);
  for (const StripPoint& p : points) {
    const Vec3 r = right * (p.width * 0.5f), u = up * (p.width * 0.5f);
    const auto base = static_cast<uint32_t>(v.size());
    // Bottom left, top left, top right, bottom right, which is clockwise as the camera sees it.
    // The second point has base 4 and gives triangles 4, 5, 6 and 4, 6, 7.
    v.insert(v.end(), {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u});
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    c.insert(c.end(), 4, p.color);
    n.insert(n.end(), 4, -camera.forward);
    t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  g.MoveInto(mesh);
}

void CameraFacingMesh::Strip(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points) {
  Geometry g;
  auto& [v, uv, c, n, t] = g;
  // One point has no direction to widen across, so it gives an empty mesh.
  if (points.size() >= 2) {
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      // The direction at a point runs from its previous to its next neighbour, which bends the
      // joints evenly; an end point stands in for its own missing neighbour.
      const Vec3 prev = points[i == 0 ? 0 : i - 1].position;
      const Vec3 next = points[i + 1 < points.size() ? i + 1 : i].position;
      const Vec3 toEye = camera.position - points[i].position;
      Vec3 side = math::Normalized(glm::cross(next - prev, toEye));
      // The cross product vanishes when the neighbours coincide or the line runs straight at the
      // eye; the camera's right then keeps the strip's width.
      if (side == Vec3(0.f)) side = math::Normalized(glm::cross(camera.up, camera.forward));
      const Vec3 half = side * (points[i].width * 0.5f);
      if (i > 0) length += math::Distance(points[i].position, points[i - 1].position);
      v.insert(v.end(), {points[i].position - half, points[i].position + half});
      // The texture runs along the ribbon by metres travelled, not by point count, so uneven
      // spacing does not stretch it.
      uv.insert(uv.end(), {{length, 0}, {length, 1}});
      c.insert(c.end(), 2, points[i].color);
      n.insert(n.end(), 2, math::Normalized(toEye));
      if (i > 0) {
        // First vertex of the previous pair: at i = 2 there are 6 vertices, b is 2, and the quad
        // is 2, 3, 5 and 2, 5, 4.
        const auto b = static_cast<uint32_t>(v.size() - 4);
        t.insert(t.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
      }
    }
  }
  g.MoveInto(mesh);
}

}  // namespace engine
