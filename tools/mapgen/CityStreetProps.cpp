#include "tools/mapgen/CityStreetProps.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/blastgen/CityProps.h"
#include "tools/blastgen/TankAmmunition.h"
#include "tools/mapgen/MapCommon.h"

namespace mapgen {
namespace {

using blastgen::CityProp;

constexpr float kSpacing = 30;        // m between props along a kerb
constexpr float kReach = 350;         // m from where the player starts: the streets of the centre
constexpr float kClearOfJunction = 9;  // m kept free at each end: crosswalk and signals
constexpr float kClearOfSite = 12;     // m round a site, where cars cross the pavement
constexpr float kClearOfSpawn = 30;    // m round a spawn point and what stands beside it
constexpr float kKerbSetback = 0.6f;   // m from the kerb edge to a kerb-side prop
constexpr float kBenchSetback = 0.5f;  // m from the back of the pavement to a bench's centre

struct Slot {
  bool sign = false;
  CityProp prop = CityProp::LampPost;
};

// The kerb-side cycle; one slot in six is a bench at the back of the pavement.
const Slot kCycle[] = {{false, CityProp::LampPost}, {false, CityProp::Hydrant}, {false, CityProp::Bench},
                       {true, CityProp::LampPost},  {false, CityProp::Bin},     {false, CityProp::Fence}};

// On the lawn across from the stunt ledge, clear of the trees.
void FragmentWall(const CityLayout& city, scenekit::SceneFile& scene) {
  for (const Block& b : city.blocks) {
    if (b.use != "Park") continue;
    for (const float dx : {15.f, 25.f, 35.f}) {
      const Vec3 at{b.lot.CenterX() + dx, city.kerbHeight + kPaint, b.lot.CenterZ() - 15};
      bool clear = true;
      for (const Tree& t : city.trees) clear = clear && std::hypot(t.position.x - at.x, t.position.z - at.z) > 5;
      if (!clear) continue;
      scene.Add("FragmentWall").At(at).templateName = blastgen::kFragmentWallTemplate;
      return;
    }
  }
}

bool OutOfPlace(const CityLayout& city, const Vec3& p) {
  const Vec3& start = city.spawnPoints.front().position;
  if (std::hypot(start.x - p.x, start.z - p.z) > kReach) return true;
  for (const Site& site : city.sites) {
    if (site.area.Inset(-kClearOfSite).Contains(p.x, p.z)) return true;
  }
  if (city.dragAccess.Inset(-kClearOfSite).Contains(p.x, p.z)) return true;
  for (const SpawnPoint& s : city.spawnPoints) {
    if (std::hypot(s.position.x - p.x, s.position.z - p.z) < kClearOfSpawn) return true;
  }
  return false;
}

}  // namespace

void AddCityStreetProps(const CityLayout& city, scenekit::SceneFile& scene) {
  FragmentWall(city, scene);
  scenekit::SceneNode& group = scene.Add("StreetProps");
  int count = 0;
  for (const Segment& segment : city.segments) {
    const RoadLine& line = city.LineOf(segment);
    // The avenues have their lit lamps along the kerbs.
    if (line.avenue) continue;
    const Vec3 along = segment.end - segment.start;
    const float length = std::hypot(along.x, along.z);
    if (length < 2 * kClearOfJunction + 1) continue;
    const Vec3 dir = scenekit::Normalized(Vec3{along.x, 0, along.z});
    const Vec3 right = scenekit::RightOf(dir);
    for (const float side : {-1.f, 1.f}) {
      const Vec3 out = right * side;  // from the road towards this pavement
      const float kerb = line.Width() * 0.5f;
      const float yaw = scenekit::YawOf(out * -1.f);
      for (float at = kClearOfJunction; at <= length - kClearOfJunction; at += kSpacing) {
        const Slot& slot = kCycle[count % std::size(kCycle)];
        const bool bench = !slot.sign && slot.prop == CityProp::Bench;
        const float offset = bench ? kerb + line.sidewalk - kBenchSetback : kerb + kKerbSetback;
        Vec3 p = segment.start + dir * at + out * offset;
        p.y = city.kerbHeight;
        if (OutOfPlace(city, p)) continue;
        ++count;
        scenekit::SceneNode& node = group.Add("StreetProp_" + std::to_string(count)).At(p).Rotated({0, yaw, 0});
        node.templateName = slot.sign ? blastgen::kStreetSignTemplate : blastgen::CityPropTemplate(slot.prop);
      }
    }
  }
}

}  // namespace mapgen
