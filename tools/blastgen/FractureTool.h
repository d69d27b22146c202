#pragma once
// Cuts a prop's mesh into the pre-broken pieces the game swaps in when the prop breaks. Each
// pass cuts every piece in two by a plane with a random normal through a random point of
// the piece's bounds (grown by 0.15 m), so `Fractures` passes give up to 2^Fractures pieces;
// each cut face is closed with a fan of triangles, so every piece stays a closed solid.
// Pieces smaller than `MinFracturedSize` in all three extents are removed afterwards.
//
// A submesh should be one convex solid (a box, a prism): its cut face is then one convex
// polygon, which the fan covers exactly. A prop of several parts has one submesh per part.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/blastgen/FractureMesh.h"

namespace blastgen {

class FractureTool {
 public:
  static constexpr float kExpand = 0.15f;  // m added to each extent of a piece's bounds before a cut

  struct Piece {
    std::string name;
    FractureMesh mesh;
  };
  // The pieces of the last run, under "<name> Fractured".
  struct FracturedObject {
    std::string name;
    std::vector<Piece> pieces;
  };

  int Fractures = 2;
  float MinFracturedSize = 0.2f;  // m
  std::optional<FracturedObject> NewFracturedObject;

  // Fractures `mesh` (the object `name`), replacing the pieces of any earlier run.
  void DestroyMesh(const std::string& name, const FractureMesh& mesh, std::mt19937& random);
  // Removes the small pieces of the last run; returns how many went.
  int DestroySmallFractures();

 private:
  struct Plane {
    Vec3 normal;
    float distance = 0;  // the plane holds p where Dot(normal, p) + distance = 0
    float Side(const Vec3& p) const { return Dot(normal, p) + distance; }
  };
  struct Corner {
    Vec3 position, normal;
    Vec2 uv;
  };
  // One piece under construction: corners and one triangle list per submesh.
  struct MeshPart {
    FractureMesh mesh;
    MeshBounds bounds;
    void AddTriangle(size_t submesh, const Corner& a, const Corner& b, const Corner& c);
    Corner CornerAt(int index) const;
  };

  MeshPart CutToSide(const MeshPart& part, const Plane& plane, bool positive);
  // Adds the cut edge a → b (against the kept side's own edge there) to the current submesh's cap.
  void AddCapEdge(MeshPart& out, size_t submesh, const Corner& a, const Corner& b, const Vec3& capNormal);

  bool capStarted = false;
  Vec3 capFirstVertex;
  Vec2 capFirstUV;
  Plane capPlane;
};

}  // namespace blastgen
