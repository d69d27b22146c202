/*
 * Packs scenes, templates and meshes into zip bundles, loads them through MapBundle and checks
 * what the game can then reach. A load runs over frames and ends with either a bundle or an error;
 * a loaded bundle serves a scene of its own name, which is then opened through the ordinary scene
 * calls. Other tests damage or overfill archives and check that the refusal leaves the current
 * scene alone. BundleReader and Catalog are also run directly, with small limits that make the
 * boundaries cheap to reach.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/BundleReader.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/MapBundle.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/assets/AssetsTest.h"

using assets_test::Probe;
using engine::BundleLoad;
using engine::MapBundle;

namespace {

// Mixes both sources on purpose: Rock and Tree come from the bundle, while Lamp is found only
// among the game's own templates.
const char* kMapScene = R"({ "objects": [
  { "name": "Forest", "components": [ { "type": "Probe", "fields": { "mesh": "Rock", "target": "Tree" } } ] },
  { "template": "Tree" },
  { "template": "Lamp" } ] })";

// The scene takes the given name because a bundle must hold a scene named like its file:
// cut.orbisk needs scenes/cut.json. The mesh text "12" becomes the vertex count checked later.
std::map<std::string, std::string> MapFiles(const std::string& name) {
  return {{"scenes/" + name + ".json", kMapScene},
          {"templates/Tree.json", R"({ "object": { "name": "Tree", "components": [ { "type": "Probe" } ] } })"},
          {"meshes/Rock.mesh", "12"}};
}

// Every test starts with the scene Garage live, so a refused bundle can be shown to have left it
// and its Keeper in place.
class MapBundleTest : public AssetsTest {
 protected:
  MapBundleTest() {
    // The game's own template, reachable from inside a bundle.
    Write("templates/Lamp.json", R"({ "object": { "name": "Lamp" } })");
    Write("scenes/Garage.json", R"({ "objects": [ { "name": "Keeper" } ] })");
    EXPECT_TRUE(runtime().Scenes().LoadScene("Garage"));
  }
  std::filesystem::path Maps() const { return dataDir() / MapBundle::kMapsFolder; }

  // Runs frames until the load, which reads on a worker thread, ends; a busy machine may
  // take a while, so the bound is in wall time, not frames.
  void Finish(const std::shared_ptr<BundleLoad>& load) {
    // A steady clock is used so that a change of the system time can't shorten or stretch the
    // wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // A load that is already done returns at once. On a timeout the loop just ends, so callers
    // must check isDone or the bundle themselves.
    while (!load->isDone && std::chrono::steady_clock::now() < giveUp) {
      runtime().RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
};

}  // namespace

TEST_F(MapBundleTest, BundleSceneLoadsOverFramesAndOutlivesItsReleasedFiles) {
  WriteZip(Maps() / "chalosmap.orbisk", MapFiles("chalosmap"));
  auto load = MapBundle::LoadFromMapsAsync("chalosmap.orbisk");
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->isDone) << "bundles load over frames";
  Finish(load);
  ASSERT_TRUE(load->isDone);
  ASSERT_NE(load->bundle, nullptr) << load->error;
  EXPECT_FLOAT_EQ(load->progress, 1.f);
  EXPECT_EQ(load->bundle->Name(), "chalosmap");

  auto scene = runtime().Scenes().LoadSceneAsync(load->bundle->Name());
  ASSERT_NE(scene, nullptr);
  for (int i = 0; i < 20 && !scene->isDone; ++i) runtime().RunFrames(1);
  ASSERT_TRUE(scene->isDone);
  ASSERT_FALSE(scene->failed) << scene->error;
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "chalosmap");

  // Release comes while the scene is live. The checks after it show that the built objects, mesh
  // and references no longer depend on the bundle's files.
  load->bundle->Release();
  EXPECT_FALSE(load->bundle->HasFiles());
  runtime().RunFrames(2);
  auto* forest = Named("Forest")->GetComponent<Probe>();
  ASSERT_NE(forest, nullptr);
  ASSERT_TRUE(forest->mesh);
  EXPECT_EQ(forest->mesh->vertices, 12);
  EXPECT_EQ(forest->target.Get(), Named("Tree"));
  EXPECT_NE(Named("Lamp"), nullptr);
  EXPECT_EQ(engine::Templates::Load("Tree"), nullptr) << "a bundle's templates serve only its own scene";

  // Released: the scene is gone until the file is loaded again (a restart of the map).
  EXPECT_FALSE(runtime().Scenes().Exists("chalosmap"));
  auto again = MapBundle::LoadFromMapsAsync("chalosmap.orbisk");
  Finish(again);
  ASSERT_NE(again->bundle, nullptr) << again->error;
  EXPECT_TRUE(runtime().Scenes().LoadScene("chalosmap"));
  EXPECT_NE(Named("Forest"), nullptr);
}

namespace {

// One way to spoil a bundle: make writes the file at the path it is given, or writes nothing for
// the missing one, and fragment must appear in the error.
struct BadBundle {
  const char* what;
  const char* file;  // under Maps/
  std::function<void(const std::filesystem::path&)> make;
  const char* fragment;
};

// Binary mode keeps the archive's bytes exact on platforms that translate line ends.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are written out before the caller goes on to resize or load the file.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Appends the lowest byte first: 0x06054b50 in 4 bytes becomes 50 4B 05 06, which is "PK" followed
// by 5 and 6. At most 8 bytes may be asked for, since a shift by 64 bits is undefined.
void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The end of an archive that claims `entries` entries in its zip64 end record: a few
// dozen bytes where a real archive of as many would take a hundred megabytes.
std::string ClaimingEntries(uint64_t entries) {
  std::string out;
  PutLittleEndian(out, 0x06064b50, 4);  // zip64 end record
  // The record's length after this field: 2+2+4+4+8+8+8+8 = 44.
  PutLittleEndian(out, 44, 8);
  PutLittleEndian(out, 45, 2);
  PutLittleEndian(out, 45, 2);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, entries, 8);
  PutLittleEndian(out, entries, 8);
  // 46 bytes is the fixed part of a directory entry, so the claim is consistent in itself:
  // 2,000,000 entries give 92,000,000 bytes.
  PutLittleEndian(out, entries * 46, 8);  // central directory size
  PutLittleEndian(out, 0, 8);
  PutLittleEndian(out, 0x07064b50, 4);  // its locator
  PutLittleEndian(out, 0, 4);
  // Offset of the zip64 end record, which is the first thing in this file.
  PutLittleEndian(out, 0, 8);
  PutLittleEndian(out, 1, 4);
  PutLittleEndian(out, 0x06054b50, 4);  // end record, its counts in the zip64 record
  PutLittleEndian(out, 0, 4);
  // All-ones values in the old fields tell a reader to take the real ones from the zip64 record.
  PutLittleEndian(out, 0xFFFF, 2);
  PutLittleEndian(out, 0xFFFF, 2);
  PutLittleEndian(out, 0xFFFFFFFF, 4);
  PutLittleEndian(out, 0xFFFFFFFF, 4);
  PutLittleEndian(out, 0, 2);
  return out;
}

std::vector<BadBundle> BadBundles() {
  return {
      {"missing", "gone.orbisk", [](const auto&) {}, "no map bundle there"},
      {"not a zip", "junk.orbisk", [](const auto& p) { WriteAll(p, "this is not an archive at all"); },
       "not a readable zip archive"},
      {"empty", "empty.orbisk", [](const auto& p) { WriteAll(p, ""); }, "empty file"},
      {"truncated", "cut.orbisk",
       [](const auto& p) {
         WriteZip(p, MapFiles("cut"));
         const std::string bytes = ReadAll(p);
         // A zip's directory and end record come last, so keeping the first three fifths cuts them
         // off.
         WriteAll(p, bytes.substr(0, bytes.size() * 3 / 5));
       },
       "not a readable zip archive"},
      {"damaged entry", "bent.orbisk",
       [](const auto& p) {
         auto files = MapFiles("bent");
         // A run of 64 equal letters is easy to find again in the raw archive, provided it is
         // stored uncompressed.
         files["meshes/Rock.mesh"] = std::string(64, 'A');
         WriteZip(p, files, true);
         std::string bytes = ReadAll(p);
         // Changes one byte inside the payload and leaves the headers alone, so the archive still
         // opens and only the entry's checksum disagrees.
         bytes[bytes.find(std::string(64, 'A')) + 10] = 'B';
         WriteAll(p, bytes);
       },
       "is damaged or truncated"},
      {"oversized", "huge.orbisk",
       [](const auto& p) {
         WriteAll(p, "PK");
         // One byte over the limit: 268,435,457. The file has to exist before resize_file, hence
         // the two bytes written first.
         std::filesystem::resize_file(p, (256ull << 20) + 1);  // sparse: costs no disk
       },
       "larger than 256 MiB"},
      {"entry climbing out", "climb.orbisk",
       [](const auto& p) {
         auto files = MapFiles("climb");
         files["../../evil.json"] = "{}";
         WriteZip(p, files);
       },
       "entry \"../../evil.json\" reaches outside the bundle"},
      {"absolute entry", "abs.orbisk",
       [](const auto& p) {
         auto files = MapFiles("abs");
         files["/etc/evil.json"] = "{}";
         WriteZip(p, files);
       },
       "reaches outside the bundle"},
      {"backslash entry", "back.orbisk",
       [](const auto& p) {
         auto files = MapFiles("back");
         files["scenes\\..\\..\\evil.json"] = "{}";
         WriteZip(p, files);
       },
       "reaches outside the bundle"},
      {"code inside", "code.orbisk",
       [](const auto& p) {
         auto files = MapFiles("code");
         // The literal is split because E is a hex digit: joined up, the escape would swallow it.
         files["plugins/cheat.so"] = "\x7f" "ELF";
         WriteZip(p, files);
       },
       "entry \"plugins/cheat.so\" is not a data file"},
      {"two million entries claimed", "crowd.orbisk", [](const auto& p) { WriteAll(p, ClaimingEntries(2'000'000)); },
       "more than 4096 entries"},
      {"end record claiming more entries than it has", "claim.orbisk",
       [](const auto& p) {
         WriteZip(p, MapFiles("claim"));
         std::string bytes = ReadAll(p);
         // Searches from the end because the end record is the archive's last structure. Its two
         // entry counts sit at offsets 8 and 10.
         const size_t end = bytes.rfind("PK\x05\x06");
         // Low bytes here, high bytes on the next line: F0 7F reads as 0x7FF0, or 32,752 entries.
         // That is over 4096 yet below 0xFFFF, which would point to a zip64 record.
         bytes[end + 8] = bytes[end + 10] = '\xF0';
         bytes[end + 9] = bytes[end + 11] = '\x7F';
         WriteAll(p, bytes);
       },
       "more than 4096 entries"},
      {"no scene of its name", "other.orbisk", [](const auto& p) { WriteZip(p, MapFiles("chalosmap")); },
       "holds no scene \"other\""},
      {"not a bundle file", "map.zip", [](const auto& p) { WriteZip(p, MapFiles("map")); }, "not a map bundle (.orbisk)"},
  };
}

}  // namespace

TEST_F(MapBundleTest, BadBundlesAreRefusedWithAMessageAndTheSceneStays) {
  for (const BadBundle& bad : BadBundles()) {
    SCOPED_TRACE(bad.what);
    const auto path = Maps() / bad.file;
    bad.make(path);
    // Several cases share a fragment, such as "reaches outside the bundle", so a line left from an
    // earlier case could otherwise satisfy the log check.
    ClearLog();
    auto load = MapBundle::LoadFromFileAsync(path);
    Finish(load);
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(load->bundle, nullptr);
    EXPECT_NE(load->error.find(bad.fragment), std::string::npos) << load->error;
    EXPECT_TRUE(Logged(bad.fragment));
    EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Garage");
    EXPECT_NE(Named("Keeper"), nullptr);
  }
}

// The archive outside the maps folder is a good one, so the name alone must cause the refusal. No
// frames are run: a bad name has to come back as a load that is already done.
TEST_F(MapBundleTest, TypedBundleNamesStayInsideTheMapsFolder) {
  WriteZip(dataDir() / "outside.orbisk", MapFiles("outside"));
  for (const char* name : {"../outside.orbisk", "sub/outside.orbisk", "/tmp/outside.orbisk", "..", ""}) {
    auto load = MapBundle::LoadFromMapsAsync(name);
    ASSERT_TRUE(load->isDone) << name;
    EXPECT_EQ(load->bundle, nullptr) << name;
    EXPECT_NE(load->error.find("is not a bundle file name"), std::string::npos) << load->error;
  }
}

TEST_F(MapBundleTest, ReaderLimitsCountsAndSizesBeforeReading) {
  WriteZip(Maps() / "many.orbisk", {{"a.json", std::string(100, ' ')}, {"b.json", std::string(100, ' ')},
                                    {"c.json", std::string(100, ' ')}});
  struct Case {
    engine::BundleLimits limits;
    const char* fragment;
  };
  // Each row tightens one limit against three entries of 100 bytes: 2 entries allowed, 50 bytes an
  // entry, 250 in total against 300, and an archive of 100 bytes, which the zip headers alone
  // exceed.
  const Case cases[] = {
      {{1ull << 20, 2, 1ull << 20, 1ull << 20}, "more than 2 entries"},
      {{1ull << 20, 10, 50, 1ull << 20}, "entry \"a.json\" is larger than"},
      {{1ull << 20, 10, 1ull << 20, 250}, "of files"},
      {{100, 10, 1ull << 20, 1ull << 20}, "larger than"},
  };
  for (const Case& c : cases) {
    engine::BundleReader reader(Maps() / "many.orbisk", c.limits);
    EXPECT_EQ(reader.Run(), engine::BundleReader::Result::Failed) << c.fragment;
    EXPECT_NE(reader.Error().find(c.fragment), std::string::npos) << reader.Error();
  }
  // The same archive passes under the default limits, so the failures above come from the limits
  // and not from the file.
  engine::BundleReader fits(Maps() / "many.orbisk");
  EXPECT_EQ(fits.Run(), engine::BundleReader::Result::Done) << fits.Error();
  EXPECT_EQ(fits.TakeFiles().size(), 3u);
}

namespace {

// "[0,0,...]": two bytes of text for each value of the parsed tree.
std::string Zeros(size_t count) {
  // The last comma is overwritten by the closing bracket, so a count of 3 gives "[0,0,0]". The
  // count must be at least 1; with 0 the opening bracket would be the one replaced.
  std::string text = "[";
  for (size_t i = 0; i < count; ++i) text += "0,";
  text.back() = ']';
  return text;
}

}  // namespace

// Parsed JSON takes ten times its text and more: a document is refused on its estimated
// parsed size before it is parsed, and a bundle's documents share what it may decode.
TEST_F(MapBundleTest, DocumentsAreBoundedByWhatTheyTakeOnceParsed) {
  auto files = MapFiles("fat");
  files["templates/Tree.json"] = Zeros(8'000'000);  // 16 MB of text, several hundred MiB parsed
  WriteZip(Maps() / "fat.orbisk", files);
  auto load = MapBundle::LoadFromMapsAsync("fat.orbisk");
  Finish(load);
  // The bundle itself loads, since its files are within the reader's limits; the refusal comes
  // only when the scene asks for the Tree template.
  ASSERT_NE(load->bundle, nullptr) << load->error;
  EXPECT_FALSE(runtime().Scenes().LoadScene("fat"));
  EXPECT_TRUE(Logged("once parsed")) << testing::PrintToString(logLines());
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Garage");

  std::map<std::string, std::string> many;
  for (const char* name : {"A", "B", "C", "D"}) many[std::string("templates/") + name + ".json"] = Zeros(6000);
  // The budget is 1 MiB for all documents together. Each text is only 12,001 bytes, so all four
  // would fit easily if text were counted; three fit by parsed size and the fourth goes over.
  engine::Catalog bundle({std::make_shared<engine::BundleSource>("many.orbisk", many)}, nullptr, 1ull << 20);
  std::string error;
  for (const char* name : {"A", "B", "C"}) EXPECT_NE(bundle.TemplateDocument(name, error), nullptr) << error;
  EXPECT_EQ(bundle.TemplateDocument("D", error), nullptr);
  EXPECT_NE(error.find("may decode"), std::string::npos) << error;
}

TEST_F(MapBundleTest, LoadingABundleAgainReplacesTheLoadedOne) {
  WriteZip(Maps() / "twice.orbisk", MapFiles("twice"));
  auto first = MapBundle::LoadFromMapsAsync("twice.orbisk");
  Finish(first);
  auto second = MapBundle::LoadFromMapsAsync("twice.orbisk");
  Finish(second);
  ASSERT_TRUE(first->bundle && second->bundle);
  // The first bundle object is still held here, but the second load of the same file has taken its
  // files away.
  EXPECT_FALSE(first->bundle->HasFiles());
  EXPECT_TRUE(second->bundle->HasFiles());
  EXPECT_TRUE(runtime().Scenes().LoadScene("twice"));
}
