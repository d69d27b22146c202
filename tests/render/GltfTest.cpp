/*
 * Feeds small glTF texts through the importer and checks the meshes, materials and errors that
 * come out. Most tests stay in memory: a callback over a map of names and bytes stands in for the
 * folder, so a test decides which files exist and can see which were asked for. The last test
 * writes real files instead and goes through LoadFile. The expected values follow from the
 * fixture's triangle after the importer has mirrored x, turned the winding and flipped v.
 */
#include "engine/render/GltfImporter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "tests/render/GltfFixture.h"

using namespace engine;
using namespace gltf_fixture;

namespace {

// The returned callback owns the map, but it only borrows `asked`, which must outlive it. Each
// name is recorded before the lookup, so requests for files that are absent show up as well.
GltfImporter::ReadFile Files(std::map<std::string, std::string> files, std::vector<std::string>* asked = nullptr) {
  return [files = std::move(files), asked](const std::string& relative, std::string& out) {
    if (asked) asked->push_back(relative);
    const auto it = files.find(relative);
    if (it == files.end()) return false;
    out = it->second;
    return true;
  };
}

}  // namespace

TEST(Gltf, ATriangleComesInMirroredOnXAndStillFacesItsNormal) {
  const std::string buffer = TriangleBuffer();
  std::string error;
  auto model = GltfImporter::FromBytes(Model("tri.bin", static_cast<int>(buffer.size())), "wing.gltf",
                                       Files({{"tri.bin", buffer}, {"tex.png", TwoRowPng()}}), error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->meshes.size(), 1u);
  const auto mesh = model->FindMesh("Wing");
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->VertexCount(), 3);
  // The file has this vertex at (1, 0, 0); only x changes sign.
  EXPECT_EQ(mesh->Vertices()[1], Vec3(-1, 0, 0));
  // The engine's front side is where cross(b - a, c - a) points: it must agree with the
  // file's normal, or the triangle would be culled from the side it was made to show.
  const auto& tri = mesh->Triangles(0);
  ASSERT_EQ(tri.size(), 3u);
  const Vec3 a = mesh->Vertices()[tri[0]], b = mesh->Vertices()[tri[1]], c = mesh->Vertices()[tri[2]];
  // Mirroring alone would turn the triangle over: in the file's order the edges become (-1, 0, 0)
  // and (0, 1, 0), whose cross product is (0, 0, -1), against the normal. The importer must
  // therefore also swap two indices. Reading a, b and c through `tri` accepts whichever two it
  // swaps.
  EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->Normals()[tri[0]]), 0.f);
  EXPECT_EQ(mesh->Normals()[0], Vec3(0, 0, 1));
  // v = 0 is the image's top row in glTF, the texture's last row here.
  EXPECT_EQ(mesh->Uv()[2], Vec2(0, 0));
  EXPECT_EQ(mesh->Uv()[0], Vec2(0, 1));
  EXPECT_FLOAT_EQ(mesh->GetBounds().Size().x, 1.f);
}

TEST(Gltf, ASecondUvSetIsReadFlippedLikeTheFirstAndAMissingOneLeavesNone) {
  const std::string buffer = TriangleBuffer();
  const auto files = Files({{"tri.bin", buffer}, {"tex.png", TwoRowPng()}});
  std::string error;
  auto plain = GltfImporter::FromBytes(Model("tri.bin", static_cast<int>(buffer.size())), "wing.gltf", files, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_TRUE(plain->meshes.at(0)->Uv2().empty());

  std::string twoSets = Model("tri.bin", static_cast<int>(buffer.size()));
  const std::string uv0 = R"("TEXCOORD_0": 2)";
  // The second set points at the same accessor as the first, so after the same flip it must hold
  // the same values: the file's (0, 1) at vertex 2 becomes (0, 0).
  twoSets.replace(twoSets.find(uv0), uv0.size(), uv0 + R"(, "TEXCOORD_1": 2)");
  auto model = GltfImporter::FromBytes(twoSets, "wing.gltf", files, error);
  ASSERT_TRUE(model) << error;
  const auto& mesh = *model->meshes.at(0);
  ASSERT_EQ(mesh.Uv2().size(), 3u);
  EXPECT_EQ(mesh.Uv2()[2], Vec2(0, 0));
  EXPECT_EQ(mesh.Uv2()[0], Vec2(0, 1));
}

TEST(Gltf, MaterialsKeepColourTextureAlphaModeAndSides) {
  const std::string buffer = TriangleBuffer();
  std::string error;
  auto model = GltfImporter::FromBytes(Model("tri.bin", static_cast<int>(buffer.size())), "wing.gltf",
                                       Files({{"tri.bin", buffer}, {"tex.png", TwoRowPng()}}), error);
  ASSERT_TRUE(model) << error;
  // The materials are asked for by mesh index, and the single primitive gives a single entry.
  const auto materials = model->MaterialsOf(0);
  ASSERT_EQ(materials.size(), 1u);
  const Material& m = *materials[0];
  EXPECT_EQ(m.Name(), "Paint");
  EXPECT_EQ(m.color(), Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(m.Blend(), BlendMode::Cutout);
  EXPECT_TRUE(m.DoubleSided());
  EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.3f);
  const auto texture = m.mainTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetPixel(0, 1), Color::Red());  // the image's top row, uv v = 1
  // Wrap and filter come from the sampler that the texture entry refers to, not from the image.
  EXPECT_EQ(texture->wrapMode, WrapMode::Clamp);
  EXPECT_EQ(texture->filterMode, FilterMode::Point);
}

TEST(Gltf, BadFilesAreErrorsNotCrashes) {
  const std::string buffer = TriangleBuffer();
  struct Case {
    const char* what;
    std::string text;
    std::map<std::string, std::string> files;
  };
  // Each case is broken in one way. The short buffer declares 40 bytes and has 40, so its length
  // agrees with the file, but the second view ends at byte 72. The last case offers the buffer
  // both with and without the "../", so a lookup under either name would succeed and only refusing
  // the path gives an error.
  const std::vector<Case> cases = {
      {"not JSON", "{ nope", {}},
      {"missing buffer file", Model("tri.bin", static_cast<int>(buffer.size())), {}},
      {"buffer shorter than its views", Model("tri.bin", 40), {{"tri.bin", buffer.substr(0, 40)}}},
      {"buffer outside the model's folder", Model("../tri.bin", static_cast<int>(buffer.size())),
       {{"../tri.bin", buffer}, {"tri.bin", buffer}}},
  };
  for (const Case& c : cases) {
    std::string error;
    std::vector<std::string> asked;
    EXPECT_FALSE(GltfImporter::FromBytes(c.text, "bad.gltf", Files(c.files, &asked), error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // An error is not enough: the reader must not even have been asked for a path that climbs out
    // of the folder.
    for (const std::string& path : asked) EXPECT_EQ(path.find(".."), std::string::npos) << c.what;
  }
}

// The callback knows only the buffer, and the image's path is absolute. A lost image costs the
// material its texture, while a lost buffer fails the whole import.
TEST(Gltf, AnImageThatCannotBeReadLeavesTheMeshUsable) {
  const std::string buffer = TriangleBuffer();
  std::string error;
  auto model = GltfImporter::FromBytes(Model("tri.bin", static_cast<int>(buffer.size()), "/etc/hosts"), "wing.gltf",
                                       Files({{"tri.bin", buffer}}), error);
  ASSERT_TRUE(model) << error;
  EXPECT_EQ(model->meshes[0]->VertexCount(), 3);
  EXPECT_EQ(model->materials[0]->mainTexture(), nullptr);
}

TEST(Gltf, LoadFileReadsBuffersBesideTheModel) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("gltf-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "parts");
  const std::string buffer = TriangleBuffer();
  // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
  // before LoadFile reads them.
  std::ofstream(folder / "parts" / "tri.bin", std::ios::binary) << buffer;
  std::ofstream(folder / "tex.png", std::ios::binary) << TwoRowPng();
  std::ofstream(folder / "wing.gltf") << Model("parts/tri.bin", static_cast<int>(buffer.size()));
  std::string error;
  auto model = GltfImporter::LoadFile(folder / "wing.gltf", error);
  // Removed before the assertions, because a failed ASSERT returns at once and would leave the
  // folder behind.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(model) << error;
  EXPECT_EQ(model->meshes[0]->VertexCount(), 3);
  EXPECT_NE(model->materials[0]->mainTexture(), nullptr);
}
