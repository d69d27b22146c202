/*
 * Builds the city's breakable props and its street sign and writes them out as materials, meshes
 * and templates. A table row gives each prop its material, cutting passes, density, collider box
 * and seed. The model is put together from boxes and prisms and then cut, and the whole and its
 * pieces alike get a mesh file, a collider and a body whose mass comes from volume times density.
 * Materials go out first, then one prop after another; the first failure ends the run with its
 * reason in `error` and leaves the files already written on disk.
 */
#include "tools/blastgen/CityProps.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tools/blastgen/PieceHull.h"
#include "tools/blastgen/PropShapes.h"
#include "tools/cargen/PanelMesh.h"
#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace blastgen {
namespace {

using scenekit::SceneNode;

// In each row the collider's centre y is half its height (the bench: 0.45 of 0.9), which stands
// the box on the ground at the model's foot, so a change of height needs both numbers.
struct PropSpec {
  const char* name;
  const char* material;
  int fractures;       // cutting passes
  float density;       // kg/m³ of the solid model
  Vec3 colliderCenter;  // m, of the whole model's box
  Vec3 colliderSize;
  unsigned seed;
};

constexpr float kSteelPipe = 1800;  // a hollow tube, reckoned as solid

// The table is built on the first call and lives until the program ends, so the references handed
// out stay valid. A kind without a row makes at() throw.
const PropSpec& Spec(CityProp prop) {
  static const std::map<CityProp, PropSpec> specs = {
      {CityProp::LampPost, {"LampPost", "Materials/Props/City/Pole", 3, kSteelPipe, {0, 2.6f, 0.3f}, {0.3f, 5.2f, 0.9f}, 11}},
      {CityProp::Bench, {"Bench", "Materials/Props/City/BenchWood", 2, 600, {0, 0.45f, 0}, {1.7f, 0.9f, 0.55f}, 12}},
      {CityProp::Hydrant, {"Hydrant", "Materials/Props/City/HydrantRed", 2, 3000, {0, 0.38f, 0}, {0.36f, 0.76f, 0.36f}, 13}},
      {CityProp::Bin, {"Bin", "Materials/Props/City/BinGreen", 2, 300, {0, 0.48f, 0}, {0.56f, 0.96f, 0.56f}, 14}},
      {CityProp::Fence, {"Fence", "Materials/Props/City/FenceMetal", 2, kSteelPipe, {0, 0.5f, 0}, {2.1f, 1, 0.12f}, 15}},
  };
  return specs.at(prop);
}

std::string MeshName(CityProp prop) { return std::string("Props/City/") + Spec(prop).name; }

// The submeshes can be joined into one index list unchanged because they all index the same vertex
// array. The uvs are not carried over.
cargen::PanelMesh ToPanel(const FractureMesh& mesh) {
  cargen::PanelMesh out;
  out.positions = mesh.vertices;
  out.normals = mesh.normals;
  for (const std::vector<int>& triangles : mesh.submeshes)
    for (int i : triangles) out.indices.push_back(static_cast<uint32_t>(i));
  return out;
}

void ConvexCollider(SceneNode& node, const PieceHull& hull) {
  nlohmann::json vertices = nlohmann::json::array();
  for (const Vec3& v : hull.vertices) vertices.push_back(scenekit::ToJson(v));
  node.Component("MeshCollider") = {{"convex", true}, {"vertices", vertices}, {"triangles", hull.triangles}};
}

// The floor of 1 kg keeps slivers from becoming almost weightless bodies. The bench's boxes come
// to 0.122 m³, about 73 kg at 600 kg/m³; a chip of 0.001 m³ would weigh 0.6 kg and is raised to 1.
float Mass(const FractureMesh& mesh, float density) { return std::max(1.f, static_cast<float>(mesh.Volume()) * density); }

}  // namespace

std::string CityPropTemplate(CityProp prop) { return MeshName(prop); }

// Parts may touch or overlap, since each is a closed solid in its own submesh, but a volume shared
// by two parts counts twice in the mass.
FractureMesh CityPropMesh(CityProp prop) {
  FractureMesh m;
  switch (prop) {
    case CityProp::LampPost:
      AddPrism(m, {0, 0, 0}, 0.09f, 5, 8);
      // The arm starts on the pole's axis (0.55 - 0.55 = 0) with its top level with the pole's at
      // 5 m; the head overlaps it by 2 cm, so no gap shows.
      AddBox(m, {0, 4.95f, 0.55f}, {0.1f, 0.1f, 1.1f});
      AddBox(m, {0, 4.85f, 1.05f}, {0.26f, 0.14f, 0.5f});
      break;
    case CityProp::Bench:
      AddBox(m, {0, 0.45f, 0}, {1.6f, 0.08f, 0.45f});
      AddBox(m, {0, 0.75f, -0.2f}, {1.6f, 0.4f, 0.06f});
      // The legs reach from the ground to the seat's underside: 0.45 - 0.04 = 0.41.
      for (float x : {-0.7f, 0.7f}) AddBox(m, {x, 0.205f, 0}, {0.08f, 0.41f, 0.4f});
      break;
    case CityProp::Hydrant:
      AddPrism(m, {0, 0, 0}, 0.13f, 0.6f, 10);
      // Each prism starts where the one below ends: 0.6, 0.7, then up to 0.76 m.
      AddPrism(m, {0, 0.6f, 0}, 0.16f, 0.1f, 10);
      AddPrism(m, {0, 0.7f, 0}, 0.08f, 0.06f, 8);
      AddBox(m, {0, 0.42f, 0.17f}, {0.1f, 0.1f, 0.1f});
      break;
    case CityProp::Bin:
      AddPrism(m, {0, 0, 0}, 0.25f, 0.86f, 10);
      AddPrism(m, {0, 0.86f, 0}, 0.27f, 0.08f, 10);
      break;
    case CityProp::Fence:
      for (float x : {-1.f, 1.f}) AddBox(m, {x, 0.5f, 0}, {0.07f, 1, 0.07f});
      for (float y : {0.4f, 0.85f}) AddBox(m, {0, y, 0}, {2, 0.08f, 0.04f});
      break;
  }
  return m;
}

FractureTool::FracturedObject CityPropPieces(CityProp prop) {
  const PropSpec& spec = Spec(prop);
  FractureTool tool;
  tool.Fractures = spec.fractures;
  // Seeded afresh on each call, so a prop's cuts do not depend on which props were cut before it.
  std::mt19937 random(spec.seed);
  tool.DestroyMesh(spec.name, CityPropMesh(prop), random);
  return *tool.NewFracturedObject;
}

bool WriteCityProps(const std::filesystem::path& root, std::string& error) {
  scenekit::MaterialSet materials;
  materials["Materials/Props/City/Pole"] = {"Standard", {0.32f, 0.34f, 0.36f, 1}, {0, 0, 0, 1}, 0.5f, "", 1};
  materials["Materials/Props/City/BenchWood"] = {"Standard", {0.5f, 0.3f, 0.15f, 1}, {0, 0, 0, 1}, 0.2f, "", 1};
  materials["Materials/Props/City/HydrantRed"] = {"Standard", {0.8f, 0.1f, 0.08f, 1}, {0, 0, 0, 1}, 0.5f, "", 1};
  materials["Materials/Props/City/BinGreen"] = {"Standard", {0.12f, 0.4f, 0.2f, 1}, {0, 0, 0, 1}, 0.3f, "", 1};
  materials["Materials/Props/City/FenceMetal"] = {"Standard", {0.2f, 0.22f, 0.2f, 1}, {0, 0, 0, 1}, 0.6f, "", 1};
  materials["Materials/Props/City/SignFace"] = {"Standard", {0.1f, 0.35f, 0.75f, 1}, {0, 0, 0, 1}, 0.4f, "", 1};
  if (!scenekit::WriteMaterials(root, materials, error)) return false;

  for (const CityProp prop : kCityProps) {
    const PropSpec& spec = Spec(prop);
    const FractureMesh whole = CityPropMesh(prop);
    if (!cargen::WritePanelGlb(root, MeshName(prop), ToPanel(whole), error)) return false;
    SceneNode node(spec.name);
    scenekit::AddMesh(node, MeshName(prop), spec.material);
    scenekit::AddBoxCollider(node, spec.colliderCenter, spec.colliderSize);
    scenekit::AddRigidbody(node, Mass(whole, spec.density), 0.05f, 0.05f, true);
    node.Component("DestroyCityObjects");
    const FractureTool::FracturedObject pieces = CityPropPieces(prop);
    for (size_t i = 0; i < pieces.pieces.size(); ++i) {
      const std::string mesh = MeshName(prop) + "_Piece" + std::to_string(i);
      if (!cargen::WritePanelGlb(root, mesh, ToPanel(pieces.pieces[i].mesh), error)) return false;
      // Cutting leaves the corners in the prop's own frame, so the node needs no offset to lie
      // where the piece sat in the whole model.
      SceneNode& piece = node.Add("Piece" + std::to_string(i)).Inactive();
      scenekit::AddMesh(piece, mesh, spec.material);
      const PieceHull hull = PieceHull::Of(pieces.pieces[i].mesh);
      if (hull.vertices.empty()) {
        error = mesh + " has no solid hull for its collider";
        return false;
      }
      ConvexCollider(piece, hull);
      scenekit::AddRigidbody(piece, Mass(pieces.pieces[i].mesh, spec.density), 0.1f, 0.1f);
    }
    if (!scenekit::WriteTemplate(root, CityPropTemplate(prop), node, error)) return false;
  }

  // A street sign: a post and a plate on a loose body, standing until struck.
  SceneNode sign("StreetSign");
  scenekit::AddBlock(sign, "Post", {0, 1.2f, 0}, {0.07f, 2.4f, 0.07f}, "Materials/Props/City/Pole", false);
  // The plate's back, at 0.05 - 0.015 = 0.035, lies flush on the front of the 0.07 m thick post.
  scenekit::AddBlock(sign, "Plate", {0, 2.2f, 0.05f}, {0.6f, 0.45f, 0.03f}, "Materials/Props/City/SignFace", false);
  scenekit::AddBoxCollider(sign, {0, 1.2f, 0}, {0.3f, 2.4f, 0.3f});
  scenekit::AddRigidbody(sign, 25, 0.05f, 0.1f);
  sign.Component("DestroyCitySigns");
  return scenekit::WriteTemplate(root, kStreetSignTemplate, sign, error);
}

}  // namespace blastgen
