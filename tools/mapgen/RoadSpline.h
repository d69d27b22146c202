#pragma once
// A closed road centre line through control points on the ground (a centripetal
// Catmull-Rom spline, which never loops or overshoots between close points), cut into
// pieces of equal length along the curve. Each piece carries its heading and the bank
// its curvature calls for: the outer edge rises, more on tighter bends.
#include <vector>

#include "tools/scenekit/Geometry.h"

namespace mapgen {

struct RoadPiece {
  scenekit::Vec3 start, end;  // on the centre line, y = 0
  float curvature = 0;        // 1/m, positive on a bend to the right
  float bankDegrees = 0;      // roll about the heading; positive raises the right edge
};

class RoadSpline {
 public:
  explicit RoadSpline(std::vector<scenekit::Vec3> controlPoints);

  // The point at t in [0, count) (control point i at t = i).
  scenekit::Vec3 At(float t) const;
  float Length() const { return lengths_.back(); }

  // Pieces of (about) `spacing` metres, all the same length. The bank is
  // `degreesPerCurvature` × the curvature averaged over `smoothing` metres, at most
  // `maxBankDegrees`; it is flat within `flatRadius` metres of each point of `flat` (where
  // other roads meet this one level) and full again from twice that.
  std::vector<RoadPiece> Pieces(float spacing, float degreesPerCurvature, float maxBankDegrees, float smoothing,
                                const std::vector<scenekit::Vec3>& flat, float flatRadius) const;

 private:
  // The point at arc length s (wrapping round the loop).
  scenekit::Vec3 AtLength(float s) const;

  std::vector<scenekit::Vec3> points_;
  std::vector<float> params_;   // dense samples of t ...
  std::vector<float> lengths_;  // ... and the arc length up to each
};

}  // namespace mapgen
