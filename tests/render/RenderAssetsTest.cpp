/*
 * Loads meshes and textures by bare name from files that each test writes itself. The fixture
 * registers the render loaders and points the asset store at a content folder inside the test's
 * data folder. The tests fill that folder before the first load of a name, then check what comes
 * back: one shared object per name, a built-in shape, or null with a logged reason.
 */
#include "engine/render/RenderAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Texture.h"
#include "tests/render/GltfFixture.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace gltf_fixture;

namespace {

class RenderAssetsTest : public EngineTest {
 protected:
  RenderAssetsTest() {
    RenderAssets::Register();
    content_ = dataDir() / "content";
    std::filesystem::create_directories(content_);
    runtime().GetSystem<AssetStore>().SetFolders({content_});
  }
  // Creates parent folders first, since an output stream cannot, and writes in binary so that PNG
  // and buffer bytes arrive unchanged.
  void Write(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((content_ / relative).parent_path());
    std::ofstream(content_ / relative, std::ios::binary) << bytes;
  }
  std::filesystem::path content_;
};

}  // namespace

TEST_F(RenderAssetsTest, MeshesAndTexturesLoadByNameFromTheirFolders) {
  const std::string buffer = TriangleBuffer();
  // The buffer path is relative to the model's own file, so it leads to meshes/parts/tri.bin.
  Write("meshes/Wing.gltf", Model("parts/tri.bin", static_cast<int>(buffer.size())));
  Write("meshes/parts/tri.bin", buffer);
  Write("meshes/tex.png", TwoRowPng());
  Write("textures/Stripe.png", TwoRowPng());

  const auto mesh = Assets::Load<Mesh>("Wing");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->VertexCount(), 3);
  EXPECT_EQ(Assets::Load<Mesh>("Wing"), mesh);  // loaded once, shared
  const auto texture = Assets::Load<Texture>("Stripe");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->GetPixel(0, 1), Color::Red());
  // A name no file holds falls back on the built-in shapes.
  EXPECT_EQ(Assets::Load<Mesh>("Sphere"), PrimitiveMesh::Get(PrimitiveType::Sphere));
}

TEST_F(RenderAssetsTest, BrokenOrMissingFilesAreNoAssetAndSayWhy) {
  Write("meshes/Broken.gltf", Model("tri.bin", 120));  // its buffer file is missing
  Write("textures/Noise.png", "not a picture");
  EXPECT_EQ(Assets::Load<Mesh>("Broken"), nullptr);
  EXPECT_TRUE(Logged("Broken.gltf"));
  EXPECT_EQ(Assets::Load<Texture>("Noise"), nullptr);
  EXPECT_TRUE(Logged("not a readable image"));
  // Neither a file nor a built-in shape has this name, so the fallback finds nothing either.
  EXPECT_EQ(Assets::Load<Mesh>("Nowhere"), nullptr);
}
