#pragma once
// Low-polygon skinned geometry in the engine's frame: flat-shaded triangles (each with its
// own corners and face normal, turned to face away from the part's centre), a colour per
// part and up to two bones a corner.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace chargen {

struct SkinWeight {
  int bones[4] = {0, 0, 0, 0};
  float weights[4] = {1, 0, 0, 0};
};

struct SkinnedMesh {
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec4> colors;
  std::vector<SkinWeight> weights;
  std::vector<uint32_t> indices;
};

class MeshBuilder {
 public:
  using Weigh = std::function<SkinWeight(const glm::vec3&)>;
  explicit MeshBuilder(SkinnedMesh& out) : out_(out) {}

  // One bone, or a blend from `from` at `a` to `to` at `b` over the span's first `share`.
  static Weigh Rigid(int bone);
  static Weigh Blend(int parent, int bone, glm::vec3 a, glm::vec3 b, float share);

  // A tube from `a` to `b` whose section is an ellipse of radii `ra` at a and `rb` at b
  // (first radius along `side`, the second along the third axis), with closed ends.
  void Tube(glm::vec3 a, glm::vec3 b, glm::vec2 ra, glm::vec2 rb, glm::vec3 side, int sides, glm::vec4 color,
            const Weigh& weigh);
  // Axis-aligned box.
  void Box(glm::vec3 center, glm::vec3 half, glm::vec4 color, const Weigh& weigh);
  // Ellipsoid; `fromLatitude`..`toLatitude` (-90 bottom .. 90 top) keeps a band of it.
  void Ellipsoid(glm::vec3 center, glm::vec3 radii, int slices, int stacks, glm::vec4 color, const Weigh& weigh,
                 float fromLatitude = -90, float toLatitude = 90);

 private:
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, glm::vec4 color, const Weigh& weigh);
  SkinnedMesh& out_;
};

}  // namespace chargen
