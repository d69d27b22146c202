/*
 * Cuts boxes and city props with seeded random generators and checks the resulting pieces as
 * solids. DestroyMesh leaves its result in the tool's NewFracturedObject, which the tests read
 * after each run. ExpectSoundPieces holds the checks shared by the cube and city prop tests, and
 * compares the pieces with the uncut mesh, so callers keep that mesh at hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "tools/blastgen/CityProps.h"
#include "tools/blastgen/FractureTool.h"
#include "tools/blastgen/PropShapes.h"

namespace {

using blastgen::FractureMesh;
using blastgen::FractureTool;

FractureMesh Cube(float size) {
  FractureMesh mesh;
  blastgen::AddBox(mesh, {0, size * 0.5f, 0}, {size, size, size});
  return mesh;
}

double PiecesVolume(const FractureTool::FracturedObject& object) {
  double sum = 0;
  for (const auto& piece : object.pieces) sum += piece.mesh.Volume();
  return sum;
}

// All three extents must be under the limit: a slab of 1 x 1 x 0.05 is not small, nor is a piece
// with one extent exactly at the limit.
bool Small(const FractureMesh& mesh, float limit) {
  const auto size = mesh.Bounds().Size();
  return size.x < limit && size.y < limit && size.z < limit;
}

// Every piece closed, none left that is small in all three extents, and the pieces hold
// the source's volume within 2 %.
void ExpectSoundPieces(const std::string& what, const FractureMesh& source, const FractureTool::FracturedObject& object,
                       int fractures) {
  SCOPED_TRACE(what);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_FALSE(object.pieces.empty());
  // A pass splits a piece into two at most, so 3 passes give no more than 8 pieces.
  EXPECT_LE(object.pieces.size(), size_t{1} << fractures);
  for (const auto& piece : object.pieces) {
    EXPECT_TRUE(piece.mesh.Closed());
    EXPECT_FALSE(Small(piece.mesh, 0.2f));
    EXPECT_GT(piece.mesh.Volume(), 0);
  }
  // The tolerance leaves room for dropped pieces. For the 1.5 m cube it is 0.0675 of 3.375, while
  // a piece under 0.2 in every extent holds less than 0.008.
  EXPECT_NEAR(PiecesVolume(object), source.Volume(), 0.02 * source.Volume());
}

TEST(FractureTool, SourceShapesAreClosedSolids) {
  FractureMesh mesh = Cube(1);
  // Placed 3 along x, clear of the cube, so the two volumes simply add up.
  blastgen::AddPrism(mesh, {3, 0, 0}, 0.5f, 2, 12);
  EXPECT_TRUE(mesh.Closed());
  // Area of a regular 12-sided polygon, n/2 * r^2 * sin(2 pi / n), times the height: 6 * 0.25 *
  // 0.5 * 2 = 1.5, so the whole mesh holds 2.5.
  const double prism = 0.5 * 12 * 0.25 * std::sin(6.2831853 / 12) * 2;
  EXPECT_NEAR(mesh.Volume(), 1 + prism, 1e-4);
}

TEST(FractureTool, NoPassesGiveTheWholeMeshAsOnePiece) {
  FractureTool tool;
  tool.Fractures = 0;
  std::mt19937 random(1);
  const FractureMesh cube = Cube(1);
  tool.DestroyMesh("Crate", cube, random);
  ASSERT_TRUE(tool.NewFracturedObject.has_value());
  EXPECT_EQ(tool.NewFracturedObject->name, "Crate Fractured");
  ASSERT_EQ(tool.NewFracturedObject->pieces.size(), 1u);
  EXPECT_EQ(tool.NewFracturedObject->pieces[0].name, "Crate");
  EXPECT_NEAR(tool.NewFracturedObject->pieces[0].mesh.Volume(), 1, 1e-5);
}

TEST(FractureTool, CutPiecesAreClosedAndKeepTheVolume) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    for (const int fractures : {1, 2, 4}) {
      FractureTool tool;
      tool.Fractures = fractures;
      // A new tool and generator for every case, so the seed and pass count in the trace are
      // enough to repeat a failure alone.
      std::mt19937 random(seed);
      const FractureMesh cube = Cube(1.5f);
      tool.DestroyMesh("Crate", cube, random);
      ExpectSoundPieces("seed " + std::to_string(seed) + ", passes " + std::to_string(fractures), cube,
                        *tool.NewFracturedObject, fractures);
    }
  }
}

TEST(FractureTool, PiecesUnderTheLeastSizeAreDropped) {
  FractureTool tool;
  tool.Fractures = 2;
  std::mt19937 random(3);
  tool.DestroyMesh("Pebble", Cube(0.15f), random);
  // The object itself still exists when all its pieces are dropped; only its list is empty.
  EXPECT_TRUE(tool.NewFracturedObject->pieces.empty());
  // A smaller least size keeps them.
  tool.MinFracturedSize = 0.01f;
  // The same seed again repeats the random numbers, which leaves the least size as the only
  // difference between the runs.
  random.seed(3);
  tool.DestroyMesh("Pebble", Cube(0.15f), random);
  EXPECT_FALSE(tool.NewFracturedObject->pieces.empty());
}

TEST(FractureTool, ASecondRunReplacesThePiecesOfTheFirst) {
  FractureTool tool;
  tool.Fractures = 3;
  std::mt19937 random(5);
  tool.DestroyMesh("Crate", Cube(1), random);
  // No passes must leave exactly one piece, so any piece kept from the first run would show in the
  // count.
  tool.Fractures = 0;
  tool.DestroyMesh("Crate", Cube(1), random);
  EXPECT_EQ(tool.NewFracturedObject->pieces.size(), 1u);
}

TEST(FractureTool, EveryCityPropBreaksIntoSoundPieces) {
  // Labels for failure messages, matched to kCityProps by index: they need the same order and one
  // label per prop.
  const char* names[] = {"lamp post", "bench", "hydrant", "bin", "fence"};
  for (size_t i = 0; i < blastgen::kCityProps.size(); ++i) {
    const blastgen::CityProp prop = blastgen::kCityProps[i];
    const FractureMesh whole = blastgen::CityPropMesh(prop);
    EXPECT_TRUE(whole.Closed()) << names[i];
    const auto pieces = blastgen::CityPropPieces(prop);
    EXPECT_GE(pieces.pieces.size(), 3u) << names[i];
    // The 3 is the number of passes, so with the check above a prop must yield between 3 and 8
    // pieces.
    ExpectSoundPieces(names[i], whole, pieces, 3);
  }
}

}  // namespace
