#include "tools/blastgen/FractureTool.h"

#include <algorithm>
#include <cmath>

namespace blastgen {
namespace {

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return {a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t}; }

Vec3 RandomDirection(std::mt19937& random) {
  std::uniform_real_distribution<float> unit(-1, 1), turn(0, 6.2831853f);
  const float z = unit(random), a = turn(random), r = std::sqrt(std::max(0.f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

void FractureTool::MeshPart::AddTriangle(size_t submesh, const Corner& a, const Corner& b, const Corner& c) {
  for (const Corner* corner : {&a, &b, &c}) {
    mesh.submeshes[submesh].push_back(static_cast<int>(mesh.vertices.size()));
    mesh.vertices.push_back(corner->position);
    mesh.normals.push_back(corner->normal);
    mesh.uvs.push_back(corner->uv);
  }
}

FractureTool::Corner FractureTool::MeshPart::CornerAt(int index) const {
  const auto i = static_cast<size_t>(index);
  return {mesh.vertices[i], i < mesh.normals.size() ? mesh.normals[i] : Vec3{},
          i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{}};
}

void FractureTool::DestroyMesh(const std::string& name, const FractureMesh& mesh, std::mt19937& random) {
  NewFracturedObject = FracturedObject{name + " Fractured", {}};
  std::vector<MeshPart> parts(1);
  parts[0].mesh = mesh;
  parts[0].bounds = mesh.Bounds();
  for (int pass = 0; pass < Fractures; ++pass) {
    std::vector<MeshPart> halves;
    for (const MeshPart& part : parts) {
      const Vec3 grow = Vec3{kExpand, kExpand, kExpand} * 0.5f;
      const Vec3 lo = part.bounds.min - grow, hi = part.bounds.max + grow;
      std::uniform_real_distribution<float> x(lo.x, hi.x), y(lo.y, hi.y), z(lo.z, hi.z);
      const Vec3 normal = RandomDirection(random);
      const Vec3 point{x(random), y(random), z(random)};
      const Plane plane{normal, -Dot(normal, point)};
      for (const bool positive : {true, false}) {
        MeshPart half = CutToSide(part, plane, positive);
        // A plane that passed beside the mesh leaves one half empty: nothing to keep.
        if (!half.mesh.Empty()) halves.push_back(std::move(half));
      }
    }
    parts = std::move(halves);
  }
  for (MeshPart& part : parts) NewFracturedObject->pieces.push_back({name, std::move(part.mesh)});
  DestroySmallFractures();
}

int FractureTool::DestroySmallFractures() {
  if (!NewFracturedObject) return 0;
  std::vector<Piece>& pieces = NewFracturedObject->pieces;
  int removed = 0;
  for (size_t i = pieces.size(); i-- > 0;) {
    const Vec3 size = pieces[i].mesh.Bounds().Size();
    if (size.x < MinFracturedSize && size.y < MinFracturedSize && size.z < MinFracturedSize) {
      pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
      ++removed;
    }
  }
  return removed;
}

FractureTool::MeshPart FractureTool::CutToSide(const MeshPart& part, const Plane& plane, bool positive) {
  MeshPart out;
  out.mesh.submeshes.resize(part.mesh.submeshes.size());
  capPlane = plane;
  // The cap faces out of this half: against the normal on the positive side.
  const Vec3 capNormal = positive ? plane.normal * -1.f : plane.normal;
  // Where an edge meets the plane, always reckoned from its positive end, so the two
  // triangles sharing the edge, and the two halves, get the very same point.
  const auto meet = [&plane](const Corner& a, const Corner& b) {
    const bool aUp = plane.Side(a.position) > 0;
    const Corner& from = aUp ? a : b;
    const Corner& to = aUp ? b : a;
    const float s0 = plane.Side(from.position), s1 = plane.Side(to.position);
    const float t = std::clamp(s0 / (s0 - s1), 0.f, 1.f);
    const Vec3 n = Lerp(from.normal, to.normal, t);
    return Corner{Lerp(from.position, to.position, t), scenekit::Normalized(n), Lerp(from.uv, to.uv, t)};
  };
  for (size_t s = 0; s < part.mesh.submeshes.size(); ++s) {
    capStarted = false;
    const std::vector<int>& triangles = part.mesh.submeshes[s];
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const Corner c[3] = {part.CornerAt(triangles[i]), part.CornerAt(triangles[i + 1]), part.CornerAt(triangles[i + 2])};
      bool kept[3];
      int count = 0;
      for (int k = 0; k < 3; ++k) {
        kept[k] = (plane.Side(c[k].position) > 0) == positive;
        count += kept[k] ? 1 : 0;
      }
      if (count == 0) continue;
      if (count == 3) {
        out.AddTriangle(s, c[0], c[1], c[2]);
        continue;
      }
      // Turn the corners round, keeping the winding, until the odd one out comes first.
      int lone = 0;
      for (int k = 0; k < 3; ++k)
        if (kept[k] != kept[(k + 1) % 3] && kept[k] != kept[(k + 2) % 3]) lone = k;
      const Corner& a = c[lone];
      const Corner& b = c[(lone + 1) % 3];
      const Corner& d = c[(lone + 2) % 3];
      const Corner ab = meet(a, b), ad = meet(a, d);
      if (count == 1) {
        out.AddTriangle(s, a, ab, ad);
        AddCapEdge(out, s, ad, ab, capNormal);
      } else {
        out.AddTriangle(s, ab, b, d);
        out.AddTriangle(s, ab, d, ad);
        AddCapEdge(out, s, ab, ad, capNormal);
      }
    }
  }
  out.bounds = out.mesh.Bounds();
  return out;
}

void FractureTool::AddCapEdge(MeshPart& out, size_t submesh, const Corner& a, const Corner& b, const Vec3& capNormal) {
  if (!capStarted) {
    capStarted = true;
    capFirstVertex = a.position;
    capFirstUV = a.uv;
    return;
  }
  // Only a triangle on the first corner itself is left out; one merely in line with it
  // still closes the edges beside it.
  if (a.position == capFirstVertex || b.position == capFirstVertex) return;
  // The edge runs against the kept side's own edge on the cut, so the fan winds round the
  // cut face the way the rest of the surface does: out along the cap normal for a convex face.
  out.AddTriangle(submesh, {capFirstVertex, capNormal, capFirstUV}, {a.position, capNormal, a.uv},
                  {b.position, capNormal, b.uv});
}

}  // namespace blastgen
