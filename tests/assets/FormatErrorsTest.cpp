/*
 * Feeds broken scene files to the loader and checks that each is refused with a message that says
 * where the fault lies, while the scene loaded before stays active. A table holds one fault per
 * row, and a parameterized test runs each row through both LoadScene and LoadSceneAsync, comparing
 * the single log line and then the operation's error with the same fragment. A last test covers
 * names that lead to no scene file or try to leave the scenes folder.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/assets/AssetsTest.h"

namespace {

// One row of the table. The strings are literals, so the rows can be copied and kept as plain
// pointers for the whole run.
struct BadFile {
  const char* what;
  // Null asks the test to generate deeply nested text instead.
  const char* scene;     // scenes/Bad.json
  // For a fault inside a template this is the template's own file, not the scene that places it.
  const char* file;      // the file the message must name
  // Matched as a substring, so a row may leave out the start of the place, as "fields.mesh: bad
  // asset name" does.
  const char* fragment;  // the place and reason it must name
};

// Each problem refuses the whole scene with one message naming the file and the place.
const BadFile kCases[] = {
    {"malformed JSON", R"({ "objects": [ { "name": "A", } ] })", "scenes/Bad.json", "malformed JSON: parse error at line 1"},
    {"nested too deep", nullptr, "scenes/Bad.json", "nested deeper than"},
    {"number beyond double", R"({ "objects": [ { "transform": { "scale": [1e400, 1, 1] } } ] })", "scenes/Bad.json",
     "malformed JSON: number overflow parsing '1e400'"},
    {"top level not an object", "[]", "scenes/Bad.json", "expected an object with \"objects\""},
    {"unknown top-level key", R"({ "objects": [], "extra": 1 })", "scenes/Bad.json", "extra: unknown key"},
    {"unknown component type", R"({ "objects": [ { "components": [ { "type": "Nope" } ] } ] })", "scenes/Bad.json",
     "objects[0].components[0].type: unknown component type \"Nope\""},
    {"unknown field", R"({ "objects": [ { "components": [ { "type": "Probe", "fields": { "cuont": 1 } } ] } ] })",
     "scenes/Bad.json", "objects[0].components[0](Probe).fields.cuont: unknown field"},
    {"wrong kind of value", R"({ "objects": [ { "components": [ { "type": "Probe", "fields": { "count": "7" } } ] } ] })",
     "scenes/Bad.json", "objects[0].components[0](Probe).fields.count: expected an integer"},
    {"number beyond float", R"({ "objects": [ { "components": [ { "type": "Probe", "fields": { "offset": [0, 1e300, 0], "weight": 1e300 } } ] } ] })",
     "scenes/Bad.json", "objects[0].components[0](Probe).fields.weight: number out of range"},
    {"wrong kind in a list",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Probe", "fields": { "list": ["A", 3] } } ] } ] })",
     "scenes/Bad.json", "fields.list[1]: expected a path"},
    {"broken reference",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Probe", "fields": { "target": "A/Gone" } } ] } ] })",
     "scenes/Bad.json", "fields.target: no object at \"A/Gone\""},
    {"ambiguous reference", R"({ "objects": [ { "name": "A", "children": [ { "name": "W" }, { "name": "W" } ],
        "components": [ { "type": "Probe", "fields": { "target": "A/W" } } ] } ] })",
     "scenes/Bad.json", "fields.target: \"A/W\" names more than one object"},
    {"ambiguous root", R"({ "objects": [ { "name": "A" }, { "name": "A" },
        { "components": [ { "type": "Probe", "fields": { "target": "A" } } ] } ] })",
     "scenes/Bad.json", "objects[2].components[0](Probe).fields.target: \"A\" names more than one object"},
    {"reference of the wrong kind", R"({ "objects": [ { "name": "A" },
        { "components": [ { "type": "Probe", "fields": { "other": "A" } } ] } ] })",
     "scenes/Bad.json", "objects[1].components[0](Probe).fields.other: reference of the wrong kind"},
    {"missing asset", R"({ "objects": [ { "components": [ { "type": "Probe", "fields": { "mesh": "Nope" } } ] } ] })",
     "scenes/Bad.json", "fields.mesh: no TestMesh named \"Nope\""},
    {"asset name escaping its folder",
     R"({ "objects": [ { "components": [ { "type": "Probe", "fields": { "mesh": "../../x" } } ] } ] })",
     "scenes/Bad.json", "fields.mesh: bad asset name"},
    {"missing resource", R"({ "objects": [ { "components": [ { "type": "Probe", "fields": { "settings": "Gone" } } ] } ] })",
     "scenes/Bad.json", "fields.settings: no resource \"Gone\""},
    {"unknown object key", R"({ "objects": [ { "name": "A", "colour": 1 } ] })", "scenes/Bad.json",
     "objects[0].colour: unknown key"},
    {"unknown layer", R"({ "objects": [ { "children": [ { "layer": "Nowhere" } ] } ] })", "scenes/Bad.json",
     "objects[0].children[0].layer: no layer named \"Nowhere\""},
    {"layer out of range", R"({ "objects": [ { "layer": 32 } ] })", "scenes/Bad.json", "objects[0].layer: expected a layer 0..31"},
    {"bad transform", R"({ "objects": [ { "transform": { "position": [1, 2] } } ] })", "scenes/Bad.json",
     "objects[0].transform.position: expected 3 numbers"},
    {"transform beyond float", R"({ "objects": [ { "transform": { "scale": [1e300, 1, 1] } } ] })", "scenes/Bad.json",
     "objects[0].transform.scale: expected 3 numbers"},
    {"children not a list", R"({ "objects": [ { "children": {} } ] })", "scenes/Bad.json",
     "objects[0].children: expected a list of objects"},
    {"missing template", R"({ "objects": [ { "template": "Gone" } ] })", "scenes/Bad.json",
     "objects[0].template: no template named \"Gone\""},
    {"template placing itself", R"({ "objects": [ { "template": "Loop" } ] })", "templates/Loop.json",
     "object.children[0].template: template \"Loop\" places itself"},
    {"error inside a template", R"({ "objects": [ { "template": "Broken" } ] })", "templates/Broken.json",
     "object.components[0](Probe).fields.weight: expected a number"},
    {"override of a missing component",
     R"({ "objects": [ { "template": "Plain", "overrides": [ { "path": "", "type": "Probe", "fields": {} } ] } ] })",
     "scenes/Bad.json", "objects[0].overrides[0].type: no Probe on the object at \"\""},
    {"override path missing",
     R"({ "objects": [ { "template": "Plain", "overrides": [ { "path": "Nope", "type": "Probe" } ] } ] })",
     "scenes/Bad.json", "objects[0].overrides[0].path: no object at \"Nope\""},
    {"overrides without a template", R"({ "objects": [ { "overrides": [] } ] })", "scenes/Bad.json",
     "objects[0].overrides: unknown key"},
};

// Joins the shared fixture to gtest's parameter support, so every row runs as a test of its own
// with a fresh fixture and one bad row doesn't hide the others.
class FormatErrors : public AssetsTest, public ::testing::WithParamInterface<BadFile> {};

}  // namespace

// Writes the same helper files for every row, loads a good scene, then tries the bad one twice.
// The good scene must survive both attempts.
TEST_P(FormatErrors, AreRefusedWithFileAndPlaceAndTheSceneStays) {
  const BadFile& bad = GetParam();
  Write("scenes/Good.json", R"({ "objects": [ { "name": "Keeper" } ] })");
  // Loop's only child places Loop again, so expanding it would never end. Broken gives a list
  // where a number belongs. Plain is valid but has neither a Probe nor children, so one override
  // row fails on its type and the other on its path.
  Write("templates/Loop.json", R"({ "object": { "name": "L", "children": [ { "template": "Loop" } ] } })");
  Write("templates/Broken.json",
        R"({ "object": { "components": [ { "type": "Probe", "fields": { "weight": [1] } } ] } })");
  Write("templates/Plain.json", R"({ "object": { "name": "Plain" } })");
  // 600 opening brackets followed by 600 closing ones are well-formed JSON, so the depth is the
  // only reason to refuse them.
  Write("scenes/Bad.json", bad.scene != nullptr ? bad.scene
                                                : std::string(600, '[') + std::string(600, ']'));
  ASSERT_TRUE(runtime().Scenes().LoadScene("Good"));
  // The line count below must cover the bad load alone, so anything logged so far is dropped.
  ClearLog();

  EXPECT_FALSE(runtime().Scenes().LoadScene("Bad")) << bad.what;
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Good");
  EXPECT_NE(Named("Keeper"), nullptr);
  // Exactly one line: a fault must not be reported again by each level it passes through. The
  // assertion also guards front() against an empty log.
  ASSERT_EQ(logLines().size(), 1u) << bad.what;
  const std::string& message = logLines().front();
  EXPECT_NE(message.find((content() / bad.file).string()), std::string::npos) << message;
  EXPECT_NE(message.find(bad.fragment), std::string::npos) << message;

  // The same refusal when loading over frames.
  ClearLog();
  auto op = runtime().Scenes().LoadSceneAsync("Bad");
  // A fault in the file's content still yields an operation, which reports the failure later; null
  // is kept for names that lead to no scene, as the last test shows.
  ASSERT_NE(op, nullptr);
  runtime().RunFrames(5);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(op->failed);
  EXPECT_NE(op->error.find(bad.fragment), std::string::npos) << op->error;
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Good");
  EXPECT_NE(Named("Keeper"), nullptr);
}

// The suffix of a gtest test name may hold only letters, digits and underscores, and must be
// unique in the suite. Every other character becomes an underscore, so "unknown top-level key"
// gives unknown_top_level_key; two rows must therefore not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Cases, FormatErrors, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (const char* c = info.param.what; *c != '\0'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

// Tries a name with no file, a climb out of the folder, an absolute path, a backslash and an empty
// name. Both ways of loading must refuse each one.
TEST_F(AssetsTest, MissingSceneIsRefusedAndNamesWithFoldersNeverReachOutside) {
  // This is a valid scene that really exists one level above scenes/, so "../secret" has to be
  // refused for its form; a mere check that the file exists would let it load.
  Write("secret.json", R"({ "objects": [ { "name": "Outside" } ] })");
  Write("scenes/Good.json", R"({ "objects": [ { "name": "Keeper" } ] })");
  ASSERT_TRUE(runtime().Scenes().LoadScene("Good"));
  for (const char* name : {"Nope", "../secret", "/etc/passwd", "a\\b", ""}) {
    EXPECT_FALSE(runtime().Scenes().LoadScene(name)) << name;
    EXPECT_EQ(runtime().Scenes().LoadSceneAsync(name), nullptr) << name;
  }
  EXPECT_NE(Named("Keeper"), nullptr);
}
