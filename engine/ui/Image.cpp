/*
 * Builds an image's geometry in unit-square coordinates, then maps each point to world space and
 * to the sprite's texture area. Populate picks the shape: a full quad, a quad cut along one axis,
 * or a fan from RadialFan for a partial radial fill. Both mappings start from the same unit point,
 * so a partial fill crops the sprite instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Where a ray from `centre` (inside the unit square) leaves the square.
Vec2 SquareExit(Vec2 centre, float degrees) {
  const Vec2 d(std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad));
  float t = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    // Each axis gives the distance to the side the ray heads for, and the nearest one wins. The
    // threshold matters for a centre on an edge: at 180 degrees the sine is a tiny non-zero
    // number, and dividing the zero distance to that edge by it would end the ray at the centre.
    if (d[axis] > 1e-6f) t = std::min(t, (1.f - centre[axis]) / d[axis]);
    if (d[axis] < -1e-6f) t = std::min(t, -centre[axis] / d[axis]);
  }
  return glm::clamp(centre + d * t, Vec2(0.f), Vec2(1.f));
}

float AngleTo(Vec2 from, Vec2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * math::kRad2Deg;
}

// The pie of a radial fill as a fan in unit-square coordinates.
std::vector<Vec2> RadialFan(FillMethod method, int origin, bool clockwise, float amount) {
  Vec2 centre(0.5f);
  float low = 0, span = 360;  // the sweep's full range, counter-clockwise from `low`
  if (method == FillMethod::Radial90) {
    static const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float lows[] = {0, -90, 180, 90};
    centre = corners[std::clamp(origin, 0, 3)];
    low = lows[std::clamp(origin, 0, 3)];
    span = 90;
  } else if (method == FillMethod::Radial180) {
    static const Vec2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float lows[] = {0, -90, 180, 90};
    centre = edges[std::clamp(origin, 0, 3)];
    low = lows[std::clamp(origin, 0, 3)];
    span = 180;
  } else {
    static const float starts[] = {-90, 0, 90, 180};
    low = starts[std::clamp(origin, 0, 3)];
  }
  // Clockwise sweeps run from the top of the range downwards.
  const float start = (method == FillMethod::Radial360 || !clockwise) ? low : low + span;
  const float sweep = (clockwise ? -1.f : 1.f) * span * amount;
  std::vector<Vec2> fan{centre, SquareExit(centre, start)};
  // Corners the sweep passes, in sweep order.
  std::vector<std::pair<float, Vec2>> passed;
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    if (corner == centre) continue;
    float along = AngleTo(centre, corner) - start;
    if (sweep < 0) along = -along;
    // `along` is the corner's distance from the start in the sweep's direction. fmod keeps the
    // sign of its input, so 720 is added first to bring negative angles into 0..360.
    along = std::fmod(along + 720.f, 360.f);
    // Corners at either end of the sweep are left out because SquareExit already supplies those
    // points.
    if (along > 1e-3f && along < std::fabs(sweep) - 1e-3f) passed.emplace_back(along, corner);
  }
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [along, corner] : passed) fan.push_back(corner);
  fan.push_back(SquareExit(centre, start + sweep));
  return fan;
}

}  // namespace

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  FIELD(v, sprite);
  FIELD(v, type);
  FIELD(v, fillMethod);
  FIELD(v, fillOrigin);
  FIELD(v, fillClockwise);
  Field(v, "fillAmount", fillAmount_);
  // Loading writes the field directly, so the value goes through the setter to restore the 0..1
  // range.
  if (v.IsLoading()) SetFillAmount(fillAmount_);
}

// NaN needs its own test, since std::clamp would hand it back unchanged.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

void Image::Populate(const GraphicDrawContext& context, const StencilState& stencil) {
  const Rect r = rectTransform()->rect();
  if (r.width <= 0 || r.height <= 0) return;
  const Vec2 uvMin = sprite ? sprite->UvMin() : Vec2(0.f);
  const Vec2 uvMax = sprite ? sprite->UvMax() : Vec2(1.f);
  const Mat4 toWorld = transform().LocalToWorldMatrix();
  const auto place = [&](Vec2 unit) {
    return Vec3(toWorld * Vec4(r.x + unit.x * r.width, r.y + unit.y * r.height, 0.f, 1.f));
  };
  const auto uvAt = [&](Vec2 unit) { return uvMin + (uvMax - uvMin) * unit; };
  context.list.SetState(sprite ? std::shared_ptr<const Texture>(sprite->texture()) : nullptr, nullptr, stencil,
                        context.worldSpace);
  const Vec4 drawColor = DrawColor(context);

  Vec2 low(0.f), high(1.f);
  if (type == ImageType::Filled) {
    if (fillAmount_ <= 0.f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
      const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
      // Origin 1 (right or top) keeps the far end: at 0.3 the bar covers 0.7..1. Any other origin
      // keeps 0..0.3.
      if (fillOrigin == 1) {
        low[axis] = 1.f - fillAmount_;
      } else {
        high[axis] = fillAmount_;
      }
    } else if (fillAmount_ < 1.f) {
      const auto fan = RadialFan(fillMethod, fillOrigin, fillClockwise, fillAmount_);
      std::vector<Vec3> points;
      std::vector<Vec2> uvs;
      for (Vec2 unit : fan) {
        points.push_back(place(unit));
        uvs.push_back(uvAt(unit));
      }
      context.list.AddFan(points, uvs, drawColor);
      return;
    }
  }
  const Vec2 units[4] = {low, {low.x, high.y}, high, {high.x, low.y}};
  const Vec3 corners[4] = {place(units[0]), place(units[1]), place(units[2]), place(units[3])};
  const Vec2 uvs[4] = {uvAt(units[0]), uvAt(units[1]), uvAt(units[2]), uvAt(units[3])};
  context.list.AddQuad(corners, uvs, drawColor);
}

}  // namespace engine
