#include "engine/render/CameraFacingMesh.h"

#include "engine/render/DefaultMaterials.h"

namespace engine {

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
  DrawCommand draw;
  draw.mesh = &mesh;
  draw.material = material ? material : &DefaultMaterials::Line();
  draw.castShadows = false;
  out.push_back(draw);
}

void CameraFacingMesh::Billboards(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points) {
  std::vector<Vec3> v;
  std::vector<Vec2> uv;
  std::vector<Color> c;
  std::vector<Vec3> n;
  std::vector<uint32_t> t;
  const Vec3 right = math::Normalized(glm::cross(camera.up, camera.forward));
  const Vec3 up = glm::cross(camera.forward, right);
  v.reserve(points.size() * 4);
  for (const StripPoint& p : points) {
    const Vec3 r = right * (p.width * 0.5f), u = up * (p.width * 0.5f);
    const auto base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u});
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    c.insert(c.end(), 4, p.color);
    n.insert(n.end(), 4, -camera.forward);
    t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh.SetVertices(std::move(v));
  mesh.SetUv(std::move(uv));
  mesh.SetColors(std::move(c));
  mesh.SetNormals(std::move(n));
  mesh.SetTriangles(std::move(t));
  mesh.RecalculateBounds();
}

void CameraFacingMesh::Strip(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points) {
  std::vector<Vec3> v;
  std::vector<Vec2> uv;
  std::vector<Color> c;
  std::vector<Vec3> n;
  std::vector<uint32_t> t;
  if (points.size() >= 2) {
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec3 prev = points[i == 0 ? 0 : i - 1].position;
      const Vec3 next = points[i + 1 < points.size() ? i + 1 : i].position;
      const Vec3 toEye = camera.position - points[i].position;
      Vec3 side = math::Normalized(glm::cross(next - prev, toEye));
      if (side == Vec3(0.f)) side = math::Normalized(glm::cross(camera.up, camera.forward));
      const Vec3 half = side * (points[i].width * 0.5f);
      if (i > 0) length += math::Distance(points[i].position, points[i - 1].position);
      v.insert(v.end(), {points[i].position - half, points[i].position + half});
      uv.insert(uv.end(), {{length, 0}, {length, 1}});
      c.insert(c.end(), 2, points[i].color);
      n.insert(n.end(), 2, math::Normalized(toEye));
      if (i > 0) {
        const auto b = static_cast<uint32_t>(v.size() - 4);
        t.insert(t.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
      }
    }
  }
  mesh.SetVertices(std::move(v));
  mesh.SetUv(std::move(uv));
  mesh.SetColors(std::move(c));
  mesh.SetNormals(std::move(n));
  mesh.SetTriangles(std::move(t));
  mesh.RecalculateBounds();
}

}  // namespace engine
