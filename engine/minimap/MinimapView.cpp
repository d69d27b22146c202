/*
 * Start loads the road rectangles once; Populate then draws the background, the roads and the
 * shown icons, in that order, so icons lie on top. Centre picks the point and heading the map is
 * built around, and the private ToView turns world x and z into the view's local units with them.
 * Shapes are cut to the view's rect by Clip before they are added to the draw list.
 */
#include "engine/minimap/MinimapView.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRoots.h"
#include "engine/assets/JsonText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Sutherland–Hodgman: the part of a convex polygon inside the box lo..hi.
std::vector<Vec2> Clip(std::vector<Vec2> poly, const Vec2& lo, const Vec2& hi) {
  // Each pass trims one side, in the order low x, low y, high x, high y, and hands its result to
  // the next. The input must be convex.
  for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
    const int axis = edge % 2;
    const bool low = edge < 2;
    const float bound = low ? lo[axis] : hi[axis];
    auto inside = [&](const Vec2& p) { return low ? p[axis] >= bound : p[axis] <= bound; };
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      const bool ina = inside(a), inb = inside(b);
      if (ina) out.push_back(a);
      // An edge that crosses the bound adds the crossing point. From x = -10 to x = 30 with the
      // bound at 0, the fraction is 10 / 40 = 0.25. The ends lie on different sides, so the
      // divisor isn't zero.
      if (ina != inb) out.push_back(a + (b - a) * ((bound - a[axis]) / (b[axis] - a[axis])));
    }
    poly = std::move(out);
  }
  return poly;
}

}  // namespace

void MinimapView::Start() {
  std::string name = layout;
  if (name.empty())
    if (const Scene* scene = gameObject().GetScene()) name = scene->Name();
  const auto file = AssetRoots::GeneratedFolder() / "layouts" / (name + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning(Str("minimap: no layout file for ", name));
    // Without a layout roads_ stays empty, and the background and icons are still drawn.
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json data;
  std::string error;
  if (!JsonText::Parse(text.str(), data, error) || !data.is_object()) {
    Log::Error(Str("minimap: ", file.string(), ": ", error));
    return;
  }
  const auto roads = data.find("roads");
  if (roads == data.end() || !roads->is_array()) return;
  for (const auto& road : *roads) {
    const auto r = road.find("rect");
    // A malformed road is skipped on its own and the others still load. The four numbers are minX,
    // minZ, maxX, maxZ.
    if (r == road.end() || !r->is_array() || r->size() != 4) continue;
    bool numbers = true;
    for (const auto& v : *r) numbers = numbers && v.is_number();
    if (numbers) roads_.push_back({(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()});
  }
}

bool MinimapView::Centre(Vec3& position, float& yaw) const {
  const GameObject* centre = target.Get();
  if (!centre)
    for (const MinimapIcon* icon : Runtime::Current().Registered().All<MinimapIcon>())
      if (icon->kind == MinimapIconKind::Player && icon->Shown()) {
        centre = &icon->gameObject();
        break;
      }
  if (!centre)
    if (const Camera* camera = Camera::Main()) centre = &camera->gameObject();
  if (!centre) return false;
  position = centre->transform().Position();
  const Vec3 f = centre->transform().Forward();
  // Yaw is 0 along +z and grows toward +x; position and yaw are written only when a centre was
  // found.
  yaw = std::atan2(f.x, f.z);
  return true;
}

Vec2 MinimapView::ToView(const Vec3& world) const {
  const Rect r = rectTransform()->rect();
  Vec3 at;
  float yaw = 0;
  // With no centre or no usable radius, which would be a divisor, every point falls in the middle
  // of the view.
  if (!Centre(at, yaw) || radius <= 0) return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  return ToView(world, r, at, yaw);
}

Vec2 MinimapView::ToView(const Vec3& world, const Rect& r, const Vec3& at, float yaw) const {
  // The radius spans half the shorter side: a 200 by 200 rect with radius 150 gives about 0.67
  // units per metre. Facing +x (yaw 90 degrees), a point 30 m further along x has c = 0 and s = 1,
  // so it lands 20 units straight above the middle.
  const float scale = std::min(r.width, r.height) * 0.5f / radius;
  const float dx = world.x - at.x, dz = world.z - at.z;
  const float c = std::cos(yaw), s = std::sin(yaw);
  // Right of the heading to the right, along it up.
  return {r.x + r.width * 0.5f + (dx * c - dz * s) * scale, r.y + r.height * 0.5f + (dx * s + dz * c) * scale};
}

void MinimapView::Populate(const GraphicDrawContext& context, const StencilState& stencil) {
  const Rect r = rectTransform()->rect();
  if (r.width <= 0 || r.height <= 0) return;
  const Mat4 toWorld = transform().LocalToWorldMatrix();
  const Vec2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height};
  context.list.SetState(nullptr, nullptr, stencil, context.worldSpace);
  const float alpha = DrawColor(context).a;
  auto fan = [&](const std::vector<Vec2>& poly, const Color& color) {
    // Clip can leave nothing, and fewer than three points enclose no area.
    if (poly.size() < 3) return;
    std::vector<Vec3> points;
    std::vector<Vec2> uvs(poly.size(), Vec2(UiDrawList::kSolidUv));
    for (const Vec2& p : poly) points.push_back(Vec3(toWorld * Vec4(p.x, p.y, 0.f, 1.f)));
    context.list.AddFan(points, uvs, Vec4(color.r, color.g, color.b, color.a * alpha));
  };
  // Drawn before the centre is looked up, so the panel shows even when there is nothing to centre
  // on.
  fan({lo, {lo.x, hi.y}, hi, {hi.x, lo.y}}, backgroundColor);
  Vec3 at;
  float yaw = 0;
  if (!Centre(at, yaw) || radius <= 0) return;
  // A square view's corner lies about 1.41 radii from the centre, so 1.5 covers it at any heading.
  // With radius 150, roads are skipped only when more than 225 + 200 = 425 m away along x or z;
  // Clip does the exact cut.
  const float reach = radius * 1.5f;
  for (const RoadRect& road : roads_) {
    if (road.maxX < at.x - reach - 200 || road.minX > at.x + reach + 200 || road.maxZ < at.z - reach - 200 ||
        road.minZ > at.z + reach + 200)
      continue;
    // The corners go round the rectangle in order, which keeps the turned shape convex for Clip.
    const std::vector<Vec2> corners = {ToView({road.minX, 0, road.minZ}, r, at, yaw),
                                       ToView({road.minX, 0, road.maxZ}, r, at, yaw),
                                       ToView({road.maxX, 0, road.maxZ}, r, at, yaw),
                                       ToView({road.maxX, 0, road.minZ}, r, at, yaw)};
    fan(Clip(corners, lo, hi), roadColor);
  }
  const float unit = std::min(r.width, r.height) / 200.f;  // icon sizes are for a 200 px map
  for (const MinimapIcon* icon : Runtime::Current().Registered().All<MinimapIcon>()) {
    if (!icon->Shown()) continue;
    const Vec2 p = ToView(icon->transform().Position(), r, at, yaw);
    // Half the icon's side: size 10 on a 100 px map has unit 0.5, so h is 2.5 and the square is 5
    // px wide.
    const float h = icon->size * 0.5f * unit;
    std::vector<Vec2> shape;
    if (icon->kind == MinimapIconKind::Player) {
      // An arrow along its heading.
      const Vec3 f = icon->transform().Forward();
      // Relative to the map's own turn, so the object the map is centred on has turn 0 and its
      // arrow points straight up.
      const float turn = std::atan2(f.x, f.z) - yaw;
      const Vec2 up{std::sin(turn), std::cos(turn)}, side{up.y, -up.x};
      shape = {p + up * (h * 1.4f), p - up * h + side * h, p - up * (h * 0.4f), p - up * h - side * h};
      // The notch in the arrow's tail makes it concave, which Clip can't take, so it is split from
      // tip to notch into two triangles.
      fan(Clip({shape[0], shape[1], shape[2]}, lo, hi), icon->color);
      fan(Clip({shape[0], shape[2], shape[3]}, lo, hi), icon->color);
      continue;
    }
    // Other kinds are squares that don't turn; one outside the view is clipped away, not held at
    // the edge.
    shape = {{p.x - h, p.y - h}, {p.x - h, p.y + h}, {p.x + h, p.y + h}, {p.x + h, p.y - h}};
    fan(Clip(shape, lo, hi), icon->color);
  }
}

}  // namespace engine
