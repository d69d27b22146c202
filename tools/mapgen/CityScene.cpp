/*
 * Turns the finished city plan into scene objects: each helper walks one or two of the plan's
 * lists and hangs slabs, blocks and paint under a group node of its own. BuildCityScene runs them
 * under one "World" root, then adds the traffic network, spawn points, parked vehicles and
 * shooting range beside it. Road surfaces, block pads, facades and lamp heads are also handed to
 * the NightLook as they are made. Heights are layered from road level 0, with pads at kerb height
 * and paint just above what it lies on. AddCityTraffic is a separate step that looks up the camera
 * rig among the scene's roots.
 */
#include "tools/mapgen/CityScene.h"

#include <cmath>
#include <string>

#include "tools/cargen/TruckTrailer.h"
#include "tools/chargen/PackageVehicles.h"
#include "tools/chargen/Pedestrians.h"
#include "tools/chargen/TrafficCars.h"
#include "tools/mapgen/MapCommon.h"
#include "tools/mapgen/MapLayers.h"
#include "tools/mapgen/MapMaterials.h"
#include "tools/mapgen/ShootingRange.h"
#include "tools/scenekit/Components.h"

namespace mapgen {
namespace {

using scenekit::AddBlock;
using scenekit::SceneNode;

constexpr float kRoadThickness = 0.6f;
// With its top at the default kerb height of 0.15 a pad reaches down to -0.65, just below the
// road's underside at -0.6, so no gap opens under the kerb.
constexpr float kPadThickness = 0.8f;

std::string Id(const char* prefix, int i) { return std::string(prefix) + std::to_string(i); }

void Ground(const CityLayout& city, SceneNode& root) {
  // 200 m of grass past the grid on every side: a half size of 300 gives a ground 1000 m across.
  const float half = city.halfSize + 200;
  AddGround(root, {-half, -half, half, half}, kPavedGroundTop, mat::kGrass);
}

void Roads(const CityLayout& city, const NightLook& night, SceneNode& root) {
  SceneNode& roads = root.Add("Roads");
  for (const Segment& s : city.segments) {
    const RoadLine& line = city.LineOf(s);
    const float w = line.Width();
    // Only the direction across the road is widened, by half the width each way; lengthwise the
    // ends are already trimmed to the junctions. The rectangle is the right way round only while a
    // segment starts at its lower coordinate.
    const Rect r = line.alongX ? Rect{s.start.x, s.start.z - w * 0.5f, s.end.x, s.end.z + w * 0.5f}
                               : Rect{s.start.x - w * 0.5f, s.start.z, s.end.x + w * 0.5f, s.end.z};
    night.Ground(AddSlab(roads, Id("Road_", s.id), r, 0, kRoadThickness, line.avenue ? mat::kAsphaltDark : mat::kAsphalt, true), r);
    // Markings are children of the road group, not of the scaled road box.
    const Vec3 across = scenekit::RightOf(scenekit::Normalized(s.end - s.start));
    // An avenue gets one divider per direction, a lane's width out from the median: with a 2 m
    // median and 3.5 m lanes it lies 5.5 m from the centre line. That suits two lanes each way;
    // more lanes would need more dividers here.
    if (line.avenue) {
      AddPaint(roads, Id("Median_", s.id), s.start, s.end, line.median, 0, mat::kConcrete);
      for (float side : {-1.0f, 1.0f}) {
        const Vec3 off = across * (side * (line.median * 0.5f + line.laneWidth));
        AddPaint(roads, Id(side < 0 ? "LaneL_" : "LaneR_", s.id), s.start + off, s.end + off, 0.15f, 0, mat::kLaneWhite);
      }
    } else {
      AddPaint(roads, Id("Centre_", s.id), s.start, s.end, 0.2f, 0, mat::kLaneYellow);
    }
  }
  SceneNode& junctions = root.Add("Junctions");
  for (const Junction& j : city.junctions) {
    // Fills the square that the trimmed segments leave open, at the same height as they are, so
    // cars cross without a step.
    const Rect r{j.center.x - j.sizeX * 0.5f, j.center.z - j.sizeZ * 0.5f, j.center.x + j.sizeX * 0.5f,
                 j.center.z + j.sizeZ * 0.5f};
    night.Ground(AddSlab(junctions, Id("Junction_", j.id), r, 0, kRoadThickness, mat::kAsphalt, true), r);
  }
}

void TrafficLights(const CityLayout& city, SceneNode& root) {
  SceneNode& group = root.Add("TrafficLights");
  int i = 0;
  for (const TrafficLight& light : city.lights) {
    SceneNode& post = group.Add(Id("TrafficLight_", i)).At(light.position).Rotated({0, light.yaw, 0});
    // The built-in cylinder is 2 m tall, so a scale of 2 makes a 4 m pole, and placing it at 2
    // stands it on the kerb. Its top ends inside the head, which starts at about 3.7.
    SceneNode& pole = post.Add("Pole").At({0, 2, 0}).Scaled({0.18f, 2, 0.18f});
    scenekit::AddMesh(pole, "Cylinder", mat::kPole);
    SceneNode& head = post.Add("Head").At({0, 4.3f, 0}).Scaled({0.4f, 1.15f, 0.3f});
    scenekit::AddMesh(head, "Cube", mat::kPole);
    // The traffic network cycles the lamps; until it runs, each junction shows one steady
    // phase: green for traffic along Z, red for traffic along X.
    const bool go = light.phase == 0;
    // One row per lamp: object name, signal field, height, both materials and whether it starts
    // lit. Amber starts dark in either phase.
    const struct {
      const char* name;
      const char* field;
      float y;
      const std::string& lit;
      const std::string& unlit;
      bool on;
    } lamps[] = {{"Red", "red", 4.65f, mat::kLampRed, mat::kLampRedOff, !go},
                 {"Amber", "amber", 4.3f, mat::kLampAmber, mat::kLampAmberOff, false},
                 {"Green", "green", 3.95f, mat::kLampGreen, mat::kLampGreenOff, go}};
    // The signal is filled while the lamps are made, because each entry needs a reference to an
    // existing lamp object as well as its two materials.
    nlohmann::json& signal = post.Component("TrafficSignal");
    signal["lane"] = light.lane;
    for (const auto& lamp : lamps) {
      // At 0.16 the lamp's centre lies just beyond the head's front face at 0.15, so it bulges out
      // on the local +Z side, the one that light.yaw turns towards the traffic.
      SceneNode& n = post.Add(lamp.name).At({0, lamp.y, 0.16f}).Scaled({0.26f, 0.26f, 0.08f});
      scenekit::AddMesh(n, "Sphere", lamp.on ? lamp.lit : lamp.unlit, false);
      signal[lamp.field] = {{"renderer", scenekit::ObjectRef(n)}, {"lit", scenekit::AssetRef(lamp.lit)},
                     {"unlit", scenekit::AssetRef(lamp.unlit)}};
    }
    // Stop line across the approach's lanes.
    const Lane& lane = city.lanes[static_cast<size_t>(light.lane)];
    const RoadLine& road = city.LineOf(city.segments[static_cast<size_t>(lane.segment)]);
    const Vec3 heading = scenekit::Normalized(lane.end - lane.start);
    const Vec3 right = scenekit::RightOf(heading);
    const float lanesWidth = road.laneWidth * static_cast<float>(road.lanesPerDirection);
    // Half a lane right of the kerb-side lane's centre is the kerb itself. From there the line
    // runs left over this direction's lanes only, 7 m for two lanes of 3.5. Given an inner lane
    // instead, it would start in mid-road and run over the centre.
    const Vec3 outerEdge = lane.end + right * (road.laneWidth * 0.5f) - heading * Lane::kStopLineBack;
    AddPaint(group, Id("StopLine_", i), outerEdge, outerEdge - right * lanesWidth, 0.4f, 0, mat::kLaneWhite);
    // Zebra stripes across the whole road in front of the stop line.
    const float width = road.Width();
    // The crosswalk's middle is 2 m back from the junction and the stripes reach 1.6 m either way,
    // so they cover 0.4 to 3.6 m and stay clear of the stop line at 4.6.
    const Vec3 kerb = lane.end + right * (road.laneWidth * 0.5f) - heading * (Lane::kCrosswalkDepth * 0.5f);
    int stripe = 0;
    // Steps from this kerb over both directions. A 7 m road gets six stripes, at 0.5, 1.7, 2.9,
    // 4.1, 5.3 and 6.5; the 0.3 margin is half a stripe, which keeps the last one on the road.
    for (float across = 0.5f; across < width - 0.3f; across += 1.2f) {
      const Vec3 mid = kerb - right * across;
      AddPaint(group, Id("Zebra_", i) + "_" + std::to_string(stripe++), mid - heading * (Lane::kCrosswalkDepth * 0.4f),
               mid + heading * (Lane::kCrosswalkDepth * 0.4f), 0.6f, 0, mat::kLaneWhite);
    }
    ++i;
  }
}

void Buildings(const CityLayout& city, const NightLook& night, SceneNode& root) {
  SceneNode& group = root.Add("Buildings");
  int i = 0;
  for (const Building& b : city.buildings) {
    const float base = city.kerbHeight;
    // Blocks are placed by their centre, so half the height is added to the base: a 20 m building
    // on a 0.15 kerb is centred at 10.15. The index moves on only with the roof below, which gives
    // walls and roof the same number.
    SceneNode& building = AddBlock(group, Id("Building_", i), {b.footprint.CenterX(), base + b.height * 0.5f, b.footprint.CenterZ()},
                                   {b.footprint.Width(), b.height, b.footprint.Depth()},
                                   mat::FacadeWithWindows(b.style, b.height), true);
    building.layer = kLayerWalls;
    night.Facade(building, b.height);
    // A plain roof over the textured top, a little proud of the walls.
    AddBlock(group, Id("Roof_", i++), {b.footprint.CenterX(), base + b.height + 0.15f, b.footprint.CenterZ()},
             {b.footprint.Width() + 0.3f, 0.3f, b.footprint.Depth() + 0.3f}, mat::kRoof, false);
  }
}

// Lamp posts along the kerbs; their heads glow at night.
void StreetLamps(const NightLook& night, SceneNode& root) {
  SceneNode& group = root.Add("StreetLamps");
  int i = 0;
  for (const StreetLamp& lamp : night.Lamps()) {
    const float height = lamp.head.y - lamp.foot.y;
    // Only the horizontal distance from foot to head counts here; the direction comes from
    // lamp.yaw, which has to turn the post's +Z towards the head.
    const float reach = std::hypot(lamp.head.x - lamp.foot.x, lamp.head.z - lamp.foot.z);
    SceneNode& post = group.Add(Id("StreetLamp_", i++)).At(lamp.foot).Rotated({0, lamp.yaw, 0});
    scenekit::AddMesh(post.Add("Pole").At({0, height * 0.5f, 0}).Scaled({0.16f, height * 0.5f, 0.16f}), "Cylinder",
                      mat::kPole);
    // The head doubles as the arm. Being 0.5 m longer than the reach, it sticks out 0.25 m past
    // both ends: a reach of 1.5 gives a 2 m box from -0.25 to 1.75.
    SceneNode& head = post.Add("Head").At({0, height, reach * 0.5f}).Scaled({0.4f, 0.16f, reach + 0.5f});
    scenekit::AddMesh(head, "Cube", mat::kStreetLampHead, false);
    night.LampHead(head);
  }
}

void Blocks(const CityLayout& city, const NightLook& night, SceneNode& root) {
  SceneNode& group = root.Add("Blocks");
  for (const Block& b : city.blocks) {
    const std::string name = "Block_" + std::to_string(b.bx) + "_" + std::to_string(b.bz);
    night.Ground(AddSlab(group, name, b.pad, city.kerbHeight, kPadThickness, mat::kSidewalk, true), b.pad);
  }
}

// A ledge 2.5 m up with a ramp to it; the air off its far edge is a "RagdollZone", so a
// character who walks off tumbles limp onto the lawn. The zone starts higher than a
// standing character, who gets up under it without tumbling again.
void StuntLedge(SceneNode& park, const Vec3& at) {
  constexpr float kHeight = 2.5f, kRampRun = 9.7f;
  SceneNode& ledge = park.Add("StuntLedge").At(at);
  MakeDrivable(AddBlock(ledge, "Ledge", {0, kHeight * 0.5f, 0}, {4, kHeight, 4}, mat::kConcrete, true), mat::kConcrete);
  // The slab is the slope's hypotenuse, about 10.02 m for a 9.7 m run and a 2.5 m rise. The pitch
  // of about -14.5 degrees lifts its +Z end, which meets the ledge; a positive one would tip the
  // ramp the other way.
  const float rampLength = std::sqrt(kRampRun * kRampRun + kHeight * kHeight);
  const float pitch = -std::atan2(kHeight, kRampRun) * 180.f / 3.14159265f;
  SceneNode& ramp =
      AddBlock(ledge, "Ramp", {0, kHeight * 0.5f - 0.15f, -2 - kRampRun * 0.5f}, {3, 0.3f, rampLength}, mat::kConcrete, true);
  // The ramp's centre was set 0.15 m, half its thickness, below mid-height so that its upper face,
  // not its core, comes level with the ledge top.
  MakeDrivable(ramp.Rotated({pitch, 0, 0}), mat::kConcrete);
  SceneNode& zone = ledge.Add("RagdollZone").At({0, 2, 4.5f}).Tagged("RagdollZone");
  constexpr int kIgnoreRaycastLayer = 2;  // the ground rays pass through it
  zone.OnLayer(kIgnoreRaycastLayer);
  // In the ledge's frame the box spans 2 to 3.5 m in height and 2 to 7 m in z, starting right at
  // the ledge's far edge. The landing mark uses the same width and z range, so change them
  // together.
  scenekit::AddBoxCollider(zone, {0, 0.75f, 0}, {4, 1.5f, 5}, true);
  // Where the tumble lands, painted on the lawn.
  AddPaint(ledge, "LandingMark", {0, 0, 2}, {0, 0, 7}, 4, 0, mat::kBarrier);
}

void Park(const CityLayout& city, SceneNode& root) {
  SceneNode& park = root.Add("Park");
  const float top = city.kerbHeight;
  bool ledge = false;
  for (const Block& b : city.blocks) {
    if (b.use != "Park") continue;
    AddSlab(park, "Lawn", b.lot, top + kPaint, kPaint, mat::kParkGrass, true);
    // Only the first park block gets a ledge. It stands on the +X, +Z side of the centre,
    // diagonally opposite the pond.
    if (!ledge) StuntLedge(park, {b.lot.CenterX() + 15, top + kPaint, b.lot.CenterZ() + 15});
    ledge = true;
    // A pond in one quarter.
    const Rect pond{b.lot.minX + 20, b.lot.minZ + 20, b.lot.CenterX() - 25, b.lot.CenterZ() - 25};
    // Pond and paths lie one paint layer above the lawn, so the surfaces don't flicker through
    // each other. The pond starts 20 m in from the lot's corner and stops 25 m short of its
    // centre, so the lot has to be over 90 m each way to leave it any size.
    AddSlab(park, "Pond", pond, top + 2 * kPaint, kPaint, mat::kWater, false);
  }
  int path = 0;
  for (const WalkArea& w : city.walkAreas)
    if (w.kind == WalkKind::Plaza) AddSlab(park, Id("Path_", path++), w.rect, top + 2 * kPaint, kPaint, mat::kSidewalk, false);
  int i = 0;
  for (const Tree& t : city.trees) AddTree(park, Id("Tree_", i++), t.position, t.height);
}

void FuelStation(const Site& site, float top, SceneNode& parent) {
  // The node sits at the middle of the area at pavement height, so everything below is in offsets
  // from there. The repair shop and the parking area work the same way.
  SceneNode& s = parent.Add("FuelStation").At({site.area.CenterX(), top, site.area.CenterZ()});
  AddSlab(s, "Forecourt", {-site.area.Width() * 0.5f, -site.area.Depth() * 0.5f, site.area.Width() * 0.5f, site.area.Depth() * 0.5f},
       kPaint, kPaint, mat::kConcrete, false);
  const float cw = 24, cd = 14, ch = 5.5f;
  AddBlock(s, "Canopy", {0, ch, 0}, {cw, 0.8f, cd}, mat::kCanopy, true);
  // Columns are as tall as the canopy's centre height, so their tops end inside its 0.8 m slab
  // instead of just touching it.
  for (float x : {-cw * 0.45f, cw * 0.45f})
    for (float z : {-cd * 0.4f, cd * 0.4f}) AddBlock(s, "Column", {x, ch * 0.5f, z}, {0.4f, ch, 0.4f}, mat::kMetal, true);
  for (float x : {-6.0f, 6.0f}) {
    AddBlock(s, "Island", {x, 0.1f, 0}, {1.4f, 0.2f, 6}, mat::kConcrete, true);
    // The pumps span 0.2 to 1.7 m, standing on top of the 0.2 m island.
    AddBlock(s, "Pump", {x, 0.95f, -1.5f}, {0.8f, 1.5f, 0.6f}, mat::kPump, true);
    AddBlock(s, "Pump", {x, 0.95f, 1.5f}, {0.8f, 1.5f, 0.6f}, mat::kPump, true);
  }
  // Placed from the area's far edge, not from the canopy: its back is 9 m and its front 19 m in
  // from that edge. The canopy reaches 7 m from the centre, so an area less than 52 m deep would
  // push the shop under it.
  AddBlock(s, "Shop", {0, 2, site.area.Depth() * 0.5f - 14}, {18, 4, 10}, mat::Facade(3), true).layer = kLayerWalls;
}

void RepairShop(const Site& site, float top, SceneNode& parent) {
  SceneNode& s = parent.Add("RepairShop").At({site.area.CenterX(), top, site.area.CenterZ()});
  AddSlab(s, "Yard", {-site.area.Width() * 0.5f, -site.area.Depth() * 0.5f, site.area.Width() * 0.5f, site.area.Depth() * 0.5f},
       kPaint, kPaint, mat::kConcrete, false);
  const float w = 18, d = 14, h = 6;
  // Open towards the street (-Z) so a car drives in.
  AddBlock(s, "BackWall", {0, h * 0.5f, d * 0.5f}, {w, h, 0.4f}, mat::Facade(1), true).layer = kLayerWalls;
  AddBlock(s, "LeftWall", {-w * 0.5f, h * 0.5f, 0}, {0.4f, h, d}, mat::Facade(1), true).layer = kLayerWalls;
  AddBlock(s, "RightWall", {w * 0.5f, h * 0.5f, 0}, {0.4f, h, d}, mat::Facade(1), true).layer = kLayerWalls;
  AddBlock(s, "Roof", {0, h + 0.2f, 0}, {w + 0.6f, 0.4f, d + 0.6f}, mat::kRoof, true);
  // Hangs over the open front from 4.6 m up, which leaves the way in clear.
  AddBlock(s, "Sign", {0, h - 0.8f, -d * 0.5f}, {8, 1.2f, 0.2f}, mat::kLampAmber, false);
}

void ParkingArea(const Site& site, float top, SceneNode& parent) {
  SceneNode& s = parent.Add("ParkingArea").At({site.area.CenterX(), top, site.area.CenterZ()});
  const float hw = site.area.Width() * 0.5f, hd = site.area.Depth() * 0.5f;
  AddSlab(s, "Surface", {-hw, -hd, hw, hd}, kPaint, kPaint, mat::kAsphalt, false);
  constexpr float kBay = 2.8f, kBayDepth = 5.5f;
  const int perRow = 16;
  int i = 0;
  // Each row is a pair of bay strips facing a 7 m lane of its own, centred on rowZ. The strips
  // reach 9 m from it, so the markings run out to 29 m from the middle and leave 22 m free between
  // the rows.
  for (float rowZ : {-20.0f, 20.0f}) {
    for (float side : {-1.0f, 1.0f}) {
      // 16 bays need 17 lines, hence the <=. They run from -22.4 to 22.4 m, so the area has to be
      // at least 44.8 m wide.
      for (int b = 0; b <= perRow; ++b) {
        const float x = (static_cast<float>(b) - perRow * 0.5f) * kBay;
        const Vec3 a{x, 0, rowZ + side * 3.5f}, c{x, 0, rowZ + side * (3.5f + kBayDepth)};
        AddPaint(s, Id("BayLine_", i++), a, c, 0.15f, kPaint, mat::kLaneWhite);
      }
    }
  }
  // An articulated truck parked along the aisle between the two rows of bays, off the roads.
  s.Add("TruckTrailer").At({0, 0.6f, 0}).Rotated({0, 90, 0}).templateName = cargen::kTruckTemplate;
}

void DragStrip(const CityLayout& city, const Site& site, SceneNode& parent) {
  SceneNode& s = parent.Add("DragStrip");
  AddSlab(s, "Strip", city.dragStrip, 0, kRoadThickness, mat::kAsphaltDark, true);
  AddSlab(s, "Access", city.dragAccess, 0, kRoadThickness, mat::kAsphalt, true);
  const float z = city.dragStrip.CenterZ();
  AddPaint(s, "CentreLine", {city.dragStrip.minX, 0, z}, {city.dragStrip.maxX, 0, z}, 0.2f, 0, mat::kLaneWhite);
  const float hd = city.dragStrip.Depth() * 0.5f;
  // Point 0 is the start and any later one is taken as the finish. The yaws are read by the same
  // index, so there must be one for each point.
  for (size_t i = 0; i < site.points.size(); ++i) {
    const float x = site.points[i].x;
    AddPaint(s, i == 0 ? "StartLine" : "FinishLine", {x, 0, z - hd}, {x, 0, z + hd}, 1.0f, 0, mat::kLaneWhite);
    s.Add(i == 0 ? "Start" : "Finish").At(site.points[i]).Rotated({0, site.yaws[i], 0});
  }
  // Barriers along both sides; the north one leaves a gap where the access road joins.
  const Rect& r = city.dragStrip;
  auto barrier = [&s](const std::string& name, float x0, float x1, float zc) {
    // Drops pieces under 1 m, including negative lengths, which come up when the access road joins
    // at or past a corner of the strip.
    if (x1 - x0 < 1) return;
    AddBlock(s, name, {(x0 + x1) * 0.5f, 0.5f, zc}, {x1 - x0, 1, 0.6f}, mat::kBarrier, true).layer = kLayerWalls;
  };
  // Centres lie 0.3 m outside the edge, half the barrier's thickness, so the inner faces line up
  // with the asphalt and take no width from it.
  barrier("BarrierSouth", r.minX, r.maxX, r.minZ - 0.3f);
  barrier("BarrierNorthWest", r.minX, city.dragAccess.minX, r.maxZ + 0.3f);
  barrier("BarrierNorthEast", city.dragAccess.maxX, r.maxX, r.maxZ + 0.3f);
  AddBlock(s, "EndWest", {r.minX - 0.3f, 0.5f, r.CenterZ()}, {0.6f, 1, r.Depth()}, mat::kBarrier, true).layer = kLayerWalls;
  AddBlock(s, "EndEast", {r.maxX + 0.3f, 0.5f, r.CenterZ()}, {0.6f, 1, r.Depth()}, mat::kBarrier, true).layer = kLayerWalls;
  // Distance boards every 100 m on the south side.
  for (float x = site.points.front().x + 100; x < r.maxX; x += 100) {
    // Counted from the start line, not from the strip's end: a start at x = 50 puts boards at 150,
    // 250 and so on. They stand 2 m out, behind the south barrier.
    AddBlock(s, "Board", {x, 1.8f, r.minZ - 2}, {0.2f, 1.2f, 1.6f}, mat::kPump, false);
  }
}

void Sites(const CityLayout& city, SceneNode& root) {
  SceneNode& sites = root.Add("Sites");
  // Sites are picked by name, and one with no match here, such as "CheckpointCourse", adds no
  // objects. The three on city blocks stand at kerb height, while the drag strip lies at road
  // level.
  for (const Site& site : city.sites) {
    if (site.name == "FuelStation") FuelStation(site, city.kerbHeight, sites);
    if (site.name == "RepairShop") RepairShop(site, city.kerbHeight, sites);
    if (site.name == "ParkingArea") ParkingArea(site, city.kerbHeight, sites);
    if (site.name == "DragStrip") DragStrip(city, site, sites);
  }
}

}  // namespace

void BuildCityScene(const CityLayout& city, const NightLook& night, scenekit::SceneFile& scene,
                    scenekit::MaterialSet& materials) {
  mat::AddMapMaterials(materials);
  AddSun(scene);
  SceneNode& world = scene.Add("World");
  Ground(city, world);
  Roads(city, night, world);
  Blocks(city, night, world);
  Buildings(city, night, world);
  StreetLamps(night, world);
  Park(city, world);
  TrafficLights(city, world);
  Sites(city, world);
  // Lanes, lights and walkers of the city, read from its layout file.
  scene.Add("Traffic").Component("TrafficNetwork");
  SceneNode& spawns = scene.Add("SpawnPoints");
  for (const SpawnPoint& p : city.spawnPoints) spawns.Add(p.name).At(p.position).Rotated({0, p.yaw, 0});
  // The character package's own car and motorcycle, parked on the pavement ahead of the
  // on-foot player, out of the traffic's lane.
  const SpawnPoint& start = city.spawnPoints.front();
  // The plan must hold at least one spawn point, as the first is read without a check and taken as
  // the on-foot player's. The offsets below follow the world axes and ignore its yaw, so they need
  // another look if that point is moved or turned.
  SceneNode& parked = scene.Add("PackageVehicles");
  parked.Add("SimpleCar").At(start.position + Vec3{4.2f, 0.4f, 14}).templateName = chargen::kSimpleCarTemplate;
  parked.Add("SimpleMotorcycle").At(start.position + Vec3{3.2f, 0.4f, 6}).templateName = chargen::kSimpleMotorcycleTemplate;
  // On the pavement behind the on-foot player, clear of where it walks off to.
  AddShootingRange(scene.Add("Weapons"), start.position + Vec3{3.3f, 0, -3}, 180);
}

void AddCityTraffic(scenekit::SceneFile& scene) {
  // The camera rig has to be in the scene before this runs. Without it the spawner is still made,
  // but gets no iTSFollowPlayer component.
  const SceneNode* rig = nullptr;
  for (const SceneNode& root : scene.Roots())
    if (root.name == "DravikMainCamera") rig = &root;
  SceneNode& spawner = scene.Add("TrafficSpawner");
  nlohmann::json cars = nlohmann::json::array(), people = nlohmann::json::array();
  for (int i = 0; i < chargen::kTrafficCarLooks; ++i) cars.push_back({{"template", chargen::TrafficCarTemplate(i)}});
  for (int i = 0; i < chargen::kPedestrianLooks; ++i) people.push_back({{"template", chargen::PedestrianTemplate(i)}});
  spawner.Component("TrafficSpawner") = {{"pedestrianAmount", 30}, {"carTemplates", cars}, {"pedestrianTemplates", people}};
  // The spawner component is stored switched off, while the TrafficController on the same object
  // stays on and holds a reference to that object.
  spawner.Disable("TrafficSpawner");
  if (rig != nullptr) spawner.Component("iTSFollowPlayer") = {{"Player", scenekit::ObjectRef(*rig)}};
  spawner.Component("TrafficController") = {{"TrafficSpawner", scenekit::ObjectRef(spawner)}};
}

}  // namespace mapgen
