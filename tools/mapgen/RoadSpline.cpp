/*
 * Evaluates a closed spline and cuts it into road pieces of equal arc length. The constructor
 * samples the curve densely into a table of parameter against length; AtLength searches that table
 * to turn metres into a parameter for At, and Pieces walks the loop through AtLength. Parameters,
 * lengths and piece indices all wrap, so the seam behaves like any other place on the road.
 */
#include "tools/mapgen/RoadSpline.h"

#include <algorithm>
#include <cmath>

namespace mapgen {

using scenekit::Vec3;

namespace {

constexpr int kSamplesPerSpan = 64;

float Distance(const Vec3& a, const Vec3& b) { return scenekit::Length(b - a); }

// Barry-Goldman evaluation of the centripetal segment from p1 to p2, u in [0, 1].
Vec3 Centripetal(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
  // Knots are spaced by the square root of the distance, which is what makes the spline
  // centripetal. The floor of 1e-3 keeps coincident points from sharing a knot, which would divide
  // by zero in `mix`.
  const auto knot = [](float t, const Vec3& a, const Vec3& b) { return t + std::sqrt(std::max(Distance(a, b), 1e-3f)); };
  const float t0 = 0, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
  const float t = t1 + (t2 - t1) * u;
  const auto mix = [](const Vec3& a, const Vec3& b, float ta, float tb, float x) {
    return a * ((tb - x) / (tb - ta)) + b * ((x - ta) / (tb - ta));
  };
  const Vec3 a1 = mix(p0, p1, t0, t1, t), a2 = mix(p1, p2, t1, t2, t), a3 = mix(p2, p3, t2, t3, t);
  const Vec3 b1 = mix(a1, a2, t0, t2, t), b2 = mix(a2, a3, t1, t3, t);
  return mix(b1, b2, t1, t2, t);
}

}  // namespace

// Needs at least one control point, because At takes indices modulo their count. Ten points give
// 641 samples; the last has t = 10, which At wraps to the start, so the final length covers the
// closed loop while the parameters keep rising.
RoadSpline::RoadSpline(std::vector<Vec3> controlPoints) : points_(std::move(controlPoints)) {
  const int spans = static_cast<int>(points_.size());
  Vec3 previous = At(0);
  params_.push_back(0);
  lengths_.push_back(0);
  for (int i = 1; i <= spans * kSamplesPerSpan; ++i) {
    const float t = static_cast<float>(i) / kSamplesPerSpan;
    const Vec3 p = At(t);
    params_.push_back(t);
    lengths_.push_back(lengths_.back() + Distance(previous, p));
    previous = p;
  }
}

Vec3 RoadSpline::At(float t) const {
  const int n = static_cast<int>(points_.size());
  // The second fmod brings negative values into range: with ten points, t = -0.5 becomes 9.5.
  const float wrapped = std::fmod(std::fmod(t, static_cast<float>(n)) + static_cast<float>(n), static_cast<float>(n));
  const int i = std::min(static_cast<int>(wrapped), n - 1);
  const auto p = [&](int k) { return points_[static_cast<size_t>(((k % n) + n) % n)]; };
  return Centripetal(p(i - 1), p(i), p(i + 1), p(i + 2), wrapped - static_cast<float>(i));
}

Vec3 RoadSpline::AtLength(float s) const {
  const float total = Length();
  s = std::fmod(std::fmod(s, total) + total, total);
  // Finds the first sample beyond s. As the table starts at 0 and s is not negative, `hi` is at
  // least 1 and `lo` is valid; the min covers an s that rounds up to the full length.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
  const size_t hi = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1);
  const size_t lo = hi - 1;
  const float span = lengths_[hi] - lengths_[lo];
  const float f = span > 0 ? (s - lengths_[lo]) / span : 0;
  return At(params_[lo] + (params_[hi] - params_[lo]) * f);
}

std::vector<RoadPiece> RoadSpline::Pieces(float spacing, float degreesPerCurvature, float maxBankDegrees,
                                          float smoothing, const std::vector<Vec3>& flat, float flatRadius) const {
  // The spacing is adjusted so that whole pieces fill the loop: 96 m at a spacing of 10 gives 10
  // pieces of 9.6 m.
  const int count = std::max(3, static_cast<int>(std::lround(Length() / spacing)));
  const float step = Length() / static_cast<float>(count);
  std::vector<RoadPiece> pieces(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    RoadPiece& piece = pieces[static_cast<size_t>(i)];
    piece.start = AtLength(step * static_cast<float>(i));
    piece.end = AtLength(step * static_cast<float>(i + 1));
    // Signed turn per metre between the headings on either side of the piece's middle.
    const float mid = step * (static_cast<float>(i) + 0.5f);
    const Vec3 before = scenekit::Normalized(AtLength(mid) - AtLength(mid - step));
    const Vec3 after = scenekit::Normalized(AtLength(mid + step) - AtLength(mid));
    // The part of the new heading that points to the old one's right is the sine of the turn,
    // positive for a right bend. The clamp keeps rounding from pushing asin out of its domain.
    const float turn = std::asin(std::clamp(scenekit::RightOf(before).x * after.x + scenekit::RightOf(before).z * after.z,
                                            -1.0f, 1.0f));
    piece.curvature = turn / step;
  }
  // The bank follows the curvature averaged along the road, so it winds in and out gently.
  const int half = std::max(0, static_cast<int>(smoothing / step * 0.5f));
  // A second pass is needed because the average reads curvatures of pieces ahead. Smoothing over
  // 40 m with 10 m pieces gives `half` = 2, a mean of five pieces, wrapped round the loop.
  for (int i = 0; i < count; ++i) {
    float sum = 0;
    for (int k = -half; k <= half; ++k) sum += pieces[static_cast<size_t>(((i + k) % count + count) % count)].curvature;
    const float curvature = sum / static_cast<float>(2 * half + 1);
    RoadPiece& piece = pieces[static_cast<size_t>(i)];
    float bank = std::clamp(degreesPerCurvature * std::fabs(curvature), 0.0f, maxBankDegrees);
    const Vec3 centre = (piece.start + piece.end) * 0.5f;
    // The factor is 0 up to `flatRadius`, 0.5 at one and a half times that distance and 1 from
    // twice on; factors of several nearby points multiply.
    for (const Vec3& f : flat) bank *= std::clamp(Distance(centre, f) / flatRadius - 1, 0.0f, 1.0f);
    // A bend to the right raises the left edge.
    piece.bankDegrees = curvature > 0 ? -bank : bank;
  }
  return pieces;
}

}  // namespace mapgen
