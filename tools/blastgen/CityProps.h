#pragma once
// The city's breakable props: lamp posts, benches, hydrants, bins and fences, each a template
// whose whole model stands on a held (kinematic) body and whose pre-broken pieces, cut by
// the fracture tool when the build runs, wait inactive below it; and the street sign, which
// stands loose on its own body. Their meshes are written as meshes/Props/City/*.glb.
#include <array>
#include <filesystem>
#include <string>

#include "tools/blastgen/FractureMesh.h"
#include "tools/blastgen/FractureTool.h"

namespace blastgen {

enum class CityProp { LampPost, Bench, Hydrant, Bin, Fence };
inline constexpr std::array<CityProp, 5> kCityProps = {CityProp::LampPost, CityProp::Bench, CityProp::Hydrant,
                                                       CityProp::Bin, CityProp::Fence};
inline constexpr const char* kStreetSignTemplate = "Props/City/StreetSign";

// "Props/City/<Kind>".
std::string CityPropTemplate(CityProp prop);
// The whole model, in the prop's frame: foot at the origin, +z towards the road.
FractureMesh CityPropMesh(CityProp prop);
// The pieces the build cuts from it (the same every run).
FractureTool::FracturedObject CityPropPieces(CityProp prop);

bool WriteCityProps(const std::filesystem::path& root, std::string& error);

}  // namespace blastgen
