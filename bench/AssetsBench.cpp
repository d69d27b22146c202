// Loading a large data scene and copying a car-sized template loaded from data.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/DataScenes.h"
#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

// A component with a typical spread of editor-set fields.
class Part final : public engine::Component {
  ENGINE_COMPONENT(Part)

 public:
  float mass = 1.f;
  int slot = 0;
  bool powered = false;
  std::string label;
  engine::Vec3 offset{0.f};
  engine::Color tint;
  engine::Ref<engine::GameObject> anchor;
  std::vector<engine::Ref<engine::GameObject>> links;
  // The JSON written by Object names these same eight fields, so a field added here needs a value
  // there to take part in the load.
  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, mass);
    FIELD(v, slot);
    FIELD(v, powered);
    FIELD(v, label);
    FIELD(v, offset);
    FIELD(v, tint);
    FIELD(v, anchor);
    FIELD(v, links);
  }
};

// Returns one JSON object carrying a single Part. The anchor path is used twice, as the anchor and
// as the only link. children is a list already joined with commas, without brackets, and may be
// empty. The strings are pasted in unescaped, so they must not contain quotes or backslashes.
std::string Object(const std::string& name, const std::string& anchor, const std::string& children) {
  return R"({ "name": ")" + name + R"(", "layer": 0, "transform": { "position": [1, 2, 3], "rotation": [0, 45, 0] },
    "components": [ { "type": "Part", "fields": { "mass": 12.5, "slot": 3, "powered": true, "label": ")" + name +
         R"(", "offset": [0.5, 0, 1], "tint": "#80FF00FF", "anchor": ")" + anchor + R"(", "links": [")" + anchor +
         R"("] } } ], "children": [)" + children + "] }";
}

// 500 roots of 10 objects each: the root, three children, each with two grandchildren.
std::string BigScene() {
  std::string text = R"({ "objects": [)";
  for (int r = 0; r < 500; ++r) {
    const std::string root = "Block" + std::to_string(r);
    std::string children;
    for (int c = 0; c < 3; ++c) {
      const std::string child = "Part" + std::to_string(c);
      // Leaf0 refers two levels up to the root, Leaf1 one level up to its parent.
      const std::string grand = Object("Leaf0", root, "") + "," + Object("Leaf1", root + "/" + child, "");
      children += (c > 0 ? "," : "") + Object(child, root, grand);
    }
    // The root refers down to one of its own grandchildren, such as Block7/Part0/Leaf1, so
    // references run in both directions.
    text += (r > 0 ? "," : "") + Object(root, root + "/Part0/Leaf1", children);
  }
  return text + "] }";
}

// A car: a body with 36 trim parts and four wheels of five parts each (62 objects).
std::string CarTemplate() {
  std::string children;
  // Puts a comma before every object but the first, as JSON allows none at the end.
  auto add = [&children](const std::string& object) { children += (children.empty() ? "" : ",") + object; };
  for (int w = 0; w < 4; ++w) {
    const std::string wheel = "Wheel" + std::to_string(w);
    std::string parts;
    for (const char* p : {"Hub", "Tyre", "Brake", "Caliper", "Bolt"}) {
      parts += (parts.empty() ? "" : ",") + Object(p, "Car/" + wheel, "");
    }
    // Body is added after the wheels, so these references name an object that comes later in the
    // text.
    add(Object(wheel, "Car/Body", parts));
  }
  std::string body;
  for (int i = 0; i < 36; ++i) body += (i > 0 ? "," : "") + Object("Trim" + std::to_string(i), "Car/Body", "");
  add(Object("Body", "Car", body));
  return R"({ "object": )" + Object("Car", "Car/Body", children) + " }";
}

// Owns the data both benchmarks load. The process id in the folder's name keeps runs at the same
// time apart, and the destructor deletes the folder with everything in it.
class DataFolder {
 public:
  DataFolder() : path_(std::filesystem::temp_directory_path() / ("assets-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_ / "scenes");
    std::filesystem::create_directories(path_ / "templates");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(path_ / "scenes/Big.json") << BigScene();
    std::ofstream(path_ / "templates/Car.json") << CarTemplate();
    // The files name the type Part, so it is registered before either of them is loaded.
    engine::ComponentRegistry::Register<Part>();
  }
  ~DataFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Built on the first call and shared from then on; removed at normal program exit. Both benchmarks
// call it before their timed loop, so writing the files is not measured.
DataFolder& Folder() {
  static DataFolder folder;
  return folder;
}

void BM_LoadScene5000Objects(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetSystem<engine::AssetStore>().SetFolders({Folder().Path()});
  engine::DataScenes::Install(runtime);
  for (auto _ : state) {
    if (!runtime.Scenes().LoadScene("Big")) state.SkipWithError("the scene did not load");
  }
  state.counters["objects"] = static_cast<double>(runtime.ActiveScene().Objects().size());
}
BENCHMARK(BM_LoadScene5000Objects)->Unit(benchmark::kMillisecond);

void BM_CopyCarTemplate(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.GetSystem<engine::AssetStore>().SetFolders({Folder().Path()});
  engine::GameObject* car = engine::Templates::Load("Car");
  if (car == nullptr) {
    state.SkipWithError("the template did not load");
    return;
  }
  int made = 0;
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(*car, engine::Vec3(0), engine::math::Identity());
    benchmark::DoNotOptimize(copy);
    runtime.Destroy(copy);
    // Every 64th copy runs a zero-length frame with the clock stopped, so clearing away destroyed
    // copies is not timed. At most 64 x 62 = 3968 copied objects pile up in between. Pausing has a
    // cost of its own, which batching spreads over many copies.
    if (++made % 64 == 0) {
      state.PauseTiming();
      runtime.Tick(0.f);
      state.ResumeTiming();
    }
  }
  // Written by hand to match CarTemplate: the car, its body, 36 trims, 4 wheels and 20 wheel
  // parts. Change both together.
  state.counters["objects"] = 62;
}
BENCHMARK(BM_CopyCarTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
