/*
 * Bakes the night lighting of a city and marks the scene's renderers to use it. The constructor
 * fixes the ground atlas and the lamp positions, and the other methods only read that state.
 * Facade, LampHead and Ground write a lightmap index into a renderer; HandlerFields lists the
 * textures in the order those indices count, and Write produces the files under the same names. A
 * change to the order or names in one of these places must be carried to the others.
 */
#include "tools/mapgen/NightLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <system_error>

#include <stb_image_write.h>

#include "tools/mapgen/FacadeTextures.h"
#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace mapgen {
namespace {

// Lightmap entries in the order the handler installs them: one per facade band, then
// the lamp heads, then the ground.
constexpr int kLampHeadIndex = 3;
// Both indices hold only while FacadeBands() returns three bands, because HandlerFields appends
// the lamp map and then the ground map after the bands.
constexpr int kGroundIndex = 4;
const std::string kSky = "Materials/Map/NightSky";
const std::string kSkyCube = "Map/NightSky_Cube";
const std::string kLightDir = "Map/NightLightDir";
const std::string kLampLight = "Map/NightLamp";
const std::string kGroundLight = "Map/NightGround";

constexpr float kLampSpacing = 40;  // m along an avenue, the sides taking turns
constexpr float kLampHeight = 7;    // m
constexpr float kLampReach = 1.8f;  // m the arm reaches over the road
constexpr float kPoolRadius = 12;   // m
constexpr int kGroundTexels = 1024;
constexpr int kSkyFace = 128;

// Lightmaps hold light at half scale: a texel of 0.5 lights a surface as 1.0 would.
struct Rgb {
  float r, g, b;
};
constexpr Rgb kNightAmbient{0.045f, 0.05f, 0.08f};  // the handler's night ambient, halved
constexpr Rgb kWindowLight{1.0f, 0.85f, 0.55f};
constexpr Rgb kLampLightColour{1.0f, 0.88f, 0.62f};
constexpr Rgb kPoolPeak{0.55f, 0.45f, 0.28f};

// Clamping comes before scaling, so light above 1 saturates at 255 instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

struct Picture {
  int width, height;
  std::vector<uint8_t> rgba;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w * h * 4), 255) {}
  // `y` counts down from the top row.
  void Set(int x, int y, const Rgb& c, float a = 1) {
    uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
    p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(a);
  }
  // The PNG is first written beside its target under a ".part" name and moved only after the write
  // succeeded, so a failed write never touches the finished picture.
  bool Write(const std::filesystem::path& root, const std::string& name, std::string& error) const {
    const auto file = root / "textures" / (name + ".png");
    const auto part = file.string() + ".part";
    if (!stbi_write_png(part.c_str(), width, height, 4, rgba.data(), width * 4)) {
      error = "cannot write " + part;
      return false;
    }
    return scenekit::MoveIntoPlace(part, file, error);
  }
};

Picture Flat(const Rgb& c, float a = 1) {
  Picture p(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) p.Set(x, y, c, a);
  return p;
}

// Takes its size and its texel kinds from the same functions that describe the facade texture, so
// the glow falls on the windows of that layout; everything but a lit window gets the night
// ambient.
Picture FacadeLight(const FacadeBand& band) {
  const FacadeSize size = FacadeTextureSize(band);
  Picture p(size.width, size.height);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      p.Set(x, y, FacadeTexelAt(band, size, x, y) == FacadeTexel::LitWindow ? kWindowLight : kNightAmbient);
  return p;
}

// Mixes two numbers with wrapping unsigned arithmetic. Having no random state, it puts the stars
// in the same texels on every build.
uint32_t Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 2654435761u ^ b * 40503u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  return h ^ (h >> 12);
}

// The six faces +X, -X, +Y, -Y, +Z, -Z stacked top to bottom. The picture is read
// bottom-up, so a face's bottom row is its first row as the cube map takes it.
Picture NightSky() {
  Picture p(kSkyFace, kSkyFace * 6);
  for (int face = 0; face < 6; ++face) {
    for (int row = 0; row < kSkyFace; ++row) {
      for (int x = 0; x < kSkyFace; ++x) {
        const float s = (static_cast<float>(x) + 0.5f) / kSkyFace * 2 - 1;
        // t runs against the row: row 0 gives about 0.99 and row 127 about -0.99, which makes a
        // face's bottom row the first one read.
        const float t = (static_cast<float>(kSkyFace - 1 - row) + 0.5f) / kSkyFace * 2 - 1;
        const std::array<std::array<float, 3>, 6> dirs = {{{1, -t, -s}, {-1, -t, s}, {s, 1, t},
                                                           {s, -1, -t}, {s, -t, 1}, {-s, -t, -1}}};
        const auto& d = dirs[static_cast<size_t>(face)];
        const float up = d[1] / std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        // The square root darkens the sky quickly just above the horizon: at up = 0.25, k is
        // already 0.5, halfway from the horizon colour to the zenith colour {0.01, 0.015, 0.05}.
        const float k = std::sqrt(std::max(up, 0.f));
        Rgb c{0.07f - 0.06f * k, 0.08f - 0.065f * k, 0.16f - 0.11f * k};
        if (up < 0) c = {0.03f, 0.035f, 0.06f};
        const uint32_t h = Hash(static_cast<uint32_t>(face * kSkyFace + row), static_cast<uint32_t>(x));
        // Roughly one texel in 211 becomes a star, and none does close to the horizon or below it.
        // The brightness uses higher bits of the same hash and lies between 0.45 and just under 1.
        if (up > 0.08f && h % 211 == 0) {
          const float star = 0.45f + 0.55f * static_cast<float>((h >> 8) % 100) / 100.f;
          c = {star, star, star * 0.95f + 0.05f};
        }
        p.Set(x, face * kSkyFace + row, c);
      }
    }
  }
  return p;
}

nlohmann::json Color(const Rgb& c, float a = 1) { return nlohmann::json::array({c.r, c.g, c.b, a}); }

// The scale comes first and the offset second; the default {1, 1, 0, 0} spreads the whole lightmap
// over the mesh's uv.
void Bake(scenekit::SceneNode& node, int index, const std::array<float, 4>& scaleOffset = {1, 1, 0, 0}) {
  auto& renderer = node.Component("MeshRenderer");
  renderer["lightmapIndex"] = index;
  renderer["lightmapScaleOffset"] = nlohmann::json::array({scaleOffset[0], scaleOffset[1], scaleOffset[2], scaleOffset[3]});
}

}  // namespace

NightLook::NightLook(const CityLayout& city) {
  const float margin = 20;
  // The atlas is square, so Write can use one texel size for both axes.
  atlas_ = {-city.halfSize - margin, -city.halfSize - margin, city.halfSize + margin, city.halfSize + margin};
  int count = 0;
  for (const Segment& segment : city.segments) {
    const RoadLine& line = city.LineOf(segment);
    if (!line.avenue) continue;
    const Vec3 along = segment.end - segment.start;
    const float length = std::hypot(along.x, along.z);
    // Besides dropping stubs, this keeps the division below away from a zero length.
    if (length < 1) continue;
    const Vec3 dir{along.x / length, 0, along.z / length};
    const Vec3 side{dir.z, 0, -dir.x};
    const float kerb = line.Width() * 0.5f + 0.6f;
    // Lamps start half a spacing in, so a 100 m segment gets them at 20 m and 60 m. `count` runs
    // on across segments, which keeps the sides alternating over the whole city.
    for (float at = kLampSpacing * 0.5f; at < length; at += kLampSpacing) {
      const float s = count++ % 2 == 0 ? 1.f : -1.f;
      const Vec3 foot = segment.start + dir * at + side * (kerb * s);
      StreetLamp lamp;
      lamp.foot = {foot.x, city.kerbHeight, foot.z};
      // The foot stands 0.6 m outside the road's edge, so an arm of 1.8 m brings the head 1.2 m
      // over the road.
      lamp.head = lamp.foot - side * (kLampReach * s);
      lamp.head.y = city.kerbHeight + kLampHeight;
      // Yaw is measured from +z towards +x. On a road heading along +z, a lamp on the +x side gets
      // -90 degrees and so faces back over the road.
      lamp.yaw = std::atan2(-side.x * s, -side.z * s) * 57.2957795f;
      lamps_.push_back(lamp);
    }
  }
}

void NightLook::Facade(scenekit::SceneNode& building, float height) const {
  const auto& bands = FacadeBands();
  const FacadeBand& band = FacadeBandFor(height);
  // The position of the band in FacadeBands() is the lightmap index, hence the search by name.
  for (size_t i = 0; i < bands.size(); ++i)
    if (bands[i].name == band.name) Bake(building, static_cast<int>(i));
}

void NightLook::LampHead(scenekit::SceneNode& head) const { Bake(head, kLampHeadIndex); }

// Gives the slab its own window into the shared ground lightmap. With an atlas from -200 to 200, a
// slab spanning x from 0 to 100 gets scale 0.25 and offset 0.5. A slab that sticks out of the
// atlas is left without a lightmap, since its uv would run past the picture.
void NightLook::Ground(scenekit::SceneNode& slab, const Rect& area) const {
  if (area.minX < atlas_.minX || area.maxX > atlas_.maxX || area.minZ < atlas_.minZ || area.maxZ > atlas_.maxZ) return;
  // The top face's uv runs along +x and +z from its -x, -z corner.
  Bake(slab, kGroundIndex,
       {area.Width() / atlas_.Width(), area.Depth() / atlas_.Depth(), (area.minX - atlas_.minX) / atlas_.Width(),
        (area.minZ - atlas_.minZ) / atlas_.Depth()});
}

nlohmann::json NightLook::HandlerFields() const {
  nlohmann::json colours = nlohmann::json::array(), dirs = nlohmann::json::array();
  for (const auto& band : FacadeBands()) colours.push_back("Map/NightFacade" + band.name);
  colours.push_back(kLampLight);
  colours.push_back(kGroundLight);
  // Every colour map is paired with the same neutral direction map, so the two arrays stay equally
  // long.
  for (size_t i = 0; i < colours.size(); ++i) dirs.push_back(kLightDir);
  return {{"NightSkyBox", scenekit::AssetRef(kSky)}, {"darkLightmapColor", colours}, {"darkLightmapDir", dirs}};
}

bool NightLook::Write(const std::filesystem::path& root, std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(root / "textures" / "Map", ec);
  for (const auto& band : FacadeBands())
    if (!FacadeLight(band).Write(root, "Map/NightFacade" + band.name, error)) return false;

  // Each lamp's pool is laid onto the texels under it; the picture is read bottom-up, so
  // its last row lies along the atlas's -z edge.
  std::vector<float> light(static_cast<size_t>(kGroundTexels * kGroundTexels), 0.f);
  // For an atlas 400 m wide a texel is about 0.39 m and `reach` is 31 texels; only that square
  // round each lamp is visited, cut off at the picture's edges.
  const float texel = atlas_.Width() / kGroundTexels;
  const int reach = static_cast<int>(std::ceil(kPoolRadius / texel));
  for (const StreetLamp& lamp : lamps_) {
    const int cx = static_cast<int>((lamp.head.x - atlas_.minX) / texel);
    const int cz = static_cast<int>((lamp.head.z - atlas_.minZ) / texel);
    for (int z = std::max(0, cz - reach); z <= std::min(kGroundTexels - 1, cz + reach); ++z) {
      for (int x = std::max(0, cx - reach); x <= std::min(kGroundTexels - 1, cx + reach); ++x) {
        const float wx = atlas_.minX + (static_cast<float>(x) + 0.5f) * texel;
        const float wz = atlas_.minZ + (static_cast<float>(z) + 0.5f) * texel;
        const float d = std::hypot(wx - lamp.head.x, wz - lamp.head.z) / kPoolRadius;
        // The falloff is 1 under the head, 0.5625 at half the radius and fades to 0 at the rim
        // without a visible edge. Pools that overlap add up.
        if (d < 1) light[static_cast<size_t>(z * kGroundTexels + x)] += (1 - d * d) * (1 - d * d);
      }
    }
  }
  Picture ground(kGroundTexels, kGroundTexels);
  for (int z = 0; z < kGroundTexels; ++z) {
    for (int x = 0; x < kGroundTexels; ++x) {
      // The cap keeps overlapping pools from clipping: at 1.2 the red channel reaches 0.045 + 0.55
      // * 1.2 = 0.705, so the warm tint survives.
      const float l = std::min(light[static_cast<size_t>(z * kGroundTexels + x)], 1.2f);
      ground.Set(x, kGroundTexels - 1 - z,
                 {kNightAmbient.r + kPoolPeak.r * l, kNightAmbient.g + kPoolPeak.g * l, kNightAmbient.b + kPoolPeak.b * l});
    }
  }
  // A neutral direction: the baked light falls on every side alike.
  const Rgb half{128 / 255.f, 128 / 255.f, 128 / 255.f};
  const nlohmann::json sky = {
      {"type", "Material"},
      {"fields",
       {{"shader", "Skybox/Cubemap"},
        {"colors", nlohmann::json::array({{{"name", "_Tint"}, {"value", Color({0.5f, 0.5f, 0.5f})}}})},
        {"textures", nlohmann::json::array({{{"name", "_Tex"}, {"texture", kSkyCube}}})}}}};
  // The chain stops at the first failure, leaving that step's message in `error`; files written
  // before it stay in place.
  return ground.Write(root, kGroundLight, error) && Flat(kLampLightColour).Write(root, kLampLight, error) &&
         Flat(half, 128 / 255.f).Write(root, kLightDir, error) && NightSky().Write(root, kSkyCube, error) &&
         scenekit::WriteJson(root / "resources" / (kSky + ".json"), sky, error);
}

}  // namespace mapgen
