// Skinned meshes: the renderer's bone matrices and world box follow the bones, its draws
// carry the skin, and glTF skins import with their weights and bind poses.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/render/GltfImporter.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A bar 2 m long along +x: its left half follows bone 0 (at the origin), its right half
// bone 1 (at x = 1).
std::shared_ptr<Mesh> Bar() {
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vec3> v;
  std::vector<BoneWeight> w;
  for (float x : {0.f, 1.f, 2.f})
    for (float y : {-0.1f, 0.1f}) {
      v.emplace_back(x, y, 0);
      BoneWeight bw;
      bw.index[0] = x < 1.f ? 0 : 1;
      w.push_back(bw);
    }
  mesh->SetVertices(v);
  mesh->SetTriangles({0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5});
  mesh->SetBoneWeights(w);
  // Mesh-to-bone: bone 0 sits at the origin, bone 1 at x = 1.
  mesh->SetBindPoses({Mat4(1.f), glm::translate(Mat4(1.f), Vec3(-1, 0, 0))});
  mesh->RecalculateBounds();
  return mesh;
}

class SkinnedMeshTest : public EngineTest {};

TEST_F(SkinnedMeshTest, BonesMoveTheSkinAndItsBounds) {
  auto* root = GameObject::Create("Arm");
  auto* upper = GameObject::Create("Upper");
  upper->transform().SetParent(&root->transform(), false);
  auto* lower = GameObject::Create("Lower");
  lower->transform().SetParent(&upper->transform(), false);
  lower->transform().SetLocalPosition({1, 0, 0});
  auto* r = root->AddComponent<SkinnedMeshRenderer>();
  r->sharedMesh = Bar();
  r->bones = {upper, lower};
  r->SetSharedMaterial(std::make_shared<Material>("Standard"));

  Bounds b = r->GetBounds();
  EXPECT_NEAR(b.Min().x, 0, 1e-4f);
  EXPECT_NEAR(b.Max().x, 2, 1e-4f);
  EXPECT_NEAR(b.Max().y, 0.1f, 1e-4f);

  // Bend the elbow up by 90 degrees: the right half now stands above x = 1.
  lower->transform().SetLocalRotation(math::Euler(0, 0, 90));
  const Mat4 skin = r->SkinMatrices()[1];
  const Vec3 tip = Vec3(skin * Vec4(2, 0, 0, 1));
  EXPECT_NEAR(tip.x, 1, 1e-4f);
  EXPECT_NEAR(std::fabs(tip.y), 1, 1e-4f);
  b = r->GetBounds();
  EXPECT_NEAR(b.Max().x, 1.1f, 1e-3f);
  EXPECT_NEAR(std::max(std::fabs(b.Max().y), std::fabs(b.Min().y)), 1.f, 1e-3f);

  std::vector<DrawCommand> draws;
  r->Submit(CameraView{}, draws);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].skinOwner, r);
  ASSERT_NE(draws[0].skin, nullptr);
  EXPECT_EQ(draws[0].skin->size(), 2u);
  EXPECT_EQ(draws[0].model, Mat4(1.f)) << "skin matrices already reach world space";
  const uint64_t version = draws[0].skinVersion;
  draws.clear();
  r->Submit(CameraView{}, draws);
  EXPECT_EQ(draws[0].skinVersion, version) << "an unchanged pose is not recomputed";
  upper->transform().SetLocalPosition({0, 0, 1});
  draws.clear();
  r->Submit(CameraView{}, draws);
  EXPECT_NE(draws[0].skinVersion, version);

  // A bone that is gone leaves its vertices fixed to the renderer.
  runtime().Destroy(lower);
  runtime().RunFrames(1);
  EXPECT_EQ(r->SkinMatrices()[1], root->transform().LocalToWorldMatrix());
}

// A glTF triangle skinned to two joints, with inverse bind matrices that place joint 1
// at x = 1 (glTF's right-handed x, mirrored on import).
std::string SkinBuffer() {
  const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const uint8_t joints[] = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0};
  const float weights[] = {1, 0, 0, 0, 0.25f, 0.75f, 0, 0, 1, 0, 0, 0};
  float inverseBind[32] = {};
  for (int m = 0; m < 2; ++m)
    for (int i = 0; i < 4; ++i) inverseBind[m * 16 + i * 5] = 1;
  inverseBind[16 + 12] = -1;  // joint 1: translate by -1 on x
  std::string out;
  for (const auto& [data, size] : {std::pair<const void*, size_t>{positions, sizeof positions},
                                   {joints, sizeof joints}, {weights, sizeof weights}, {inverseBind, sizeof inverseBind}})
    out.append(static_cast<const char*>(data), size);
  return out;
}

TEST_F(SkinnedMeshTest, GltfSkinImportsWeightsBindPosesAndBoneNames) {
  const std::string buffer = SkinBuffer();
  const std::string json = R"({
    "asset": {"version": "2.0"},
    "buffers": [{"uri": "skin.bin", "byteLength": )" + std::to_string(buffer.size()) + R"(}],
    "bufferViews": [
      {"buffer": 0, "byteOffset": 0, "byteLength": 36},
      {"buffer": 0, "byteOffset": 36, "byteLength": 12},
      {"buffer": 0, "byteOffset": 48, "byteLength": 48},
      {"buffer": 0, "byteOffset": 96, "byteLength": 128}],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,1,0]},
      {"bufferView": 1, "componentType": 5121, "count": 3, "type": "VEC4"},
      {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC4"},
      {"bufferView": 3, "componentType": 5126, "count": 2, "type": "MAT4"}],
    "meshes": [{"name": "Body", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]}],
    "nodes": [{"name": "Model", "mesh": 0, "skin": 0}, {"name": "Hips", "children": [2]},
              {"name": "Knee", "translation": [1, 0, 0]}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": 3}],
    "scenes": [{"nodes": [0, 1]}]
  })";
  std::string error;
  auto model = GltfImporter::FromBytes(
      json, "skin.gltf",
      [&](const std::string& name, std::string& out) {
        if (name != "skin.bin") return false;
        out = buffer;
        return true;
      },
      error);
  ASSERT_TRUE(model) << error;
  const Mesh& mesh = *model->meshes[0];
  ASSERT_EQ(mesh.BoneWeights().size(), 3u);
  EXPECT_EQ(mesh.BoneWeights()[1].index[1], 1);
  EXPECT_FLOAT_EQ(mesh.BoneWeights()[1].weight[1], 0.75f);
  ASSERT_EQ(mesh.BindPoses().size(), 2u);
  // Mirrored: joint 1 sits at x = -1 here, so its mesh-to-bone matrix adds 1 on x.
  const Vec3 p = Vec3(mesh.BindPoses()[1] * Vec4(-1, 0, 0, 1));
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_EQ(model->boneNames[0], (std::vector<std::string>{"Hips", "Knee"}));

  // Too few bind matrices for the joints is refused, not read past.
  const std::string shortJson = [&] {
    std::string s = json;
    s.replace(s.find("\"count\": 2"), 10, "\"count\": 1");
    return s;
  }();
  EXPECT_FALSE(GltfImporter::FromBytes(shortJson, "skin.gltf",
                                       [&](const std::string&, std::string& out) {
                                         out = buffer;
                                         return true;
                                       },
                                       error));
  EXPECT_NE(error.find("fewer bind matrices than bones"), std::string::npos) << error;
}

}  // namespace
