/*
 * Writes scene, mesh, template and resource files and checks the objects and values the loader
 * builds from them. Scenes are opened through LoadScene and inspected by object name through the
 * Probe component, whose fields cover the kinds of value the format knows; resources are also
 * loaded directly by path. The tests also check sharing, since two users of one name must receive
 * the same asset, and the order in which files and built-in assets are searched.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/LayerTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/assets/AssetsTest.h"

using assets_test::Probe;
using assets_test::TestSettings;
using engine::GameObject;

namespace {

// Manager refers to Road/Lamp, which comes later in the file, and Lamp refers back to Manager, so
// no order of creation alone could satisfy both. Road is inactive and Lamp's Probe disabled, to
// tell the two states apart.
const char* kStreet = R"({ "objects": [
  { "name": "Manager", "tag": "Destroy", "layer": "UI",
    "components": [ { "type": "Probe", "fields": {
        "count": 7, "weight": 2.5, "label": "main", "offset": [1, 2, 3], "tint": "#FF000080",
        "target": "Road/Lamp", "other": "Road/Lamp", "list": ["Road", "Road/Lamp", null],
        "mesh": "Wheel", "settings": "Game Settings/Main" } } ] },
  { "name": "Road", "layer": 4, "active": false,
    "transform": { "position": [10, 0, 5], "rotation": [0, 90, 0], "scale": [2, 2, 2] },
    "children": [
      { "name": "Lamp", "transform": { "position": [1, 0, 0] },
        "components": [ { "type": "Probe", "enabled": false, "fields": { "target": "Manager" } } ] } ] } ] })";

}  // namespace

TEST_F(AssetsTest, SceneFileBuildsObjectsComponentsReferencesAndAssets) {
  Write("scenes/Street.json", kStreet);
  Write("meshes/Wheel.mesh", "24");
  Write("resources/Game Settings/Main.json", R"({ "type": "TestSettings", "fields": { "speed": 4 } })");

  ASSERT_TRUE(runtime().Scenes().LoadScene("Street"));
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Street");

  GameObject* manager = Named("Manager");
  GameObject* road = Named("Road");
  GameObject* lamp = Named("Lamp");
  ASSERT_TRUE(manager && road && lamp);
  EXPECT_EQ(manager->Tag(), "Destroy");
  // The file gives this layer by name and Road's by number; both forms must work.
  EXPECT_EQ(manager->Layer(), engine::LayerTable::NameToLayer("UI"));
  EXPECT_EQ(road->Layer(), 4);
  EXPECT_FALSE(road->ActiveSelf());
  EXPECT_EQ(lamp->transform().Parent(), &road->transform());
  // The parent's scale, rotation and position apply in that order: (1, 0, 0) becomes (2, 0, 0),
  // then (0, 0, -2), then (10, 0, 3).
  EXPECT_NEAR(lamp->transform().Position().x, 10.f, 1e-4f);  // 90° about Y turns local +X into world -Z
  EXPECT_NEAR(lamp->transform().Position().z, 5.f - 2.f, 1e-4f);
  EXPECT_NEAR(road->transform().LossyScale().y, 2.f, 1e-6f);

  auto* probe = manager->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 7);
  EXPECT_FLOAT_EQ(probe->weight, 2.5f);
  EXPECT_EQ(probe->label, "main");
  EXPECT_EQ(probe->offset, engine::Vec3(1, 2, 3));
  // The last two hex digits of the colour are its alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(probe->tint.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(probe->target.Get(), lamp);                        // a reference written before its target exists
  EXPECT_EQ(probe->other.Get(), lamp->GetComponent<Probe>());  // an object path given to a component field
  ASSERT_EQ(probe->list.size(), 3u);
  EXPECT_EQ(probe->list[0].Get(), road);
  // A null in a list keeps its place as an empty reference, which is why the size above is 3.
  EXPECT_EQ(probe->list[2].Get(), nullptr);
  ASSERT_TRUE(probe->mesh);
  EXPECT_EQ(probe->mesh->vertices, 24);
  ASSERT_TRUE(probe->settings);
  EXPECT_FLOAT_EQ(probe->settings->speed, 4.f);

  auto* lampProbe = lamp->GetComponent<Probe>();
  EXPECT_FALSE(lampProbe->Enabled());
  EXPECT_EQ(lampProbe->target.Get(), manager);
  EXPECT_EQ(lampProbe->count, 3) << "absent fields keep their declared defaults";
  EXPECT_EQ(lampProbe->awakeCalls, 0) << "the lamp sits under an inactive object";
  EXPECT_EQ(probe->awakeCalls, 1);
}

// Compares addresses, not values: both objects and a direct Resources::Load must end up with the
// very same instance.
TEST_F(AssetsTest, AssetsAndResourcesAreLoadedOnceAndShared) {
  Write("scenes/Twice.json", R"({ "objects": [
    { "name": "A", "components": [ { "type": "Probe", "fields": { "mesh": "Wheel", "settings": "S" } } ] },
    { "name": "B", "components": [ { "type": "Probe", "fields": { "mesh": "Wheel", "settings": "S" } } ] } ] })");
  Write("meshes/Wheel.mesh", "8");
  Write("resources/S.json", R"({ "type": "TestSettings" })");
  ASSERT_TRUE(runtime().Scenes().LoadScene("Twice"));
  auto* a = Named("A")->GetComponent<Probe>();
  auto* b = Named("B")->GetComponent<Probe>();
  EXPECT_EQ(a->mesh.Get(), b->mesh.Get());
  EXPECT_EQ(a->settings.Get(), b->settings.Get());
  EXPECT_EQ(a->settings.Get(), engine::Resources::Load<TestSettings>("S").get());
}

TEST_F(AssetsTest, BuiltInAssetsServeNamesNoFileHas) {
  Write("scenes/Shapes.json", R"({ "objects": [
    { "name": "A", "components": [ { "type": "Probe", "fields": { "mesh": "Builtin" } } ] } ] })");
  ASSERT_TRUE(runtime().Scenes().LoadScene("Shapes"));
  // The built-in mesh has one vertex, so the count tells it from the file written next, which has
  // 5.
  EXPECT_EQ(Named("A")->GetComponent<Probe>()->mesh->vertices, 1);
  Write("meshes/Builtin.mesh", "5");
  // The name has already been served once by the built-in mesh. The folders are handed over again
  // after the file is written, and before the scene is loaded anew, so that the lookup starts
  // afresh.
  runtime().GetSystem<engine::AssetStore>().SetFolders({content()});
  ASSERT_TRUE(runtime().Scenes().LoadScene("Shapes"));
  EXPECT_EQ(Named("A")->GetComponent<Probe>()->mesh->vertices, 5) << "a file of the name comes first";
}

TEST_F(AssetsTest, ResourcesLoadByPathTypedAndRefuseBadFiles) {
  // A resource belongs to no scene, so it names an object by template, as "car" does here.
  // Refers.json gives a plain object path instead and must be refused.
  Write("resources/Dravik Assets/Settings.json",
        R"({ "type": "TestSettings", "fields": { "speed": 2, "particles": false, "mesh": "Builtin", "car": { "template": "Car" } } })");
  Write("templates/Car.json", R"({ "object": { "name": "Car" } })");
  Write("resources/Wrong.json", R"({ "type": "TestSettings", "fields": { "speed": "fast" } })");
  Write("resources/Stranger.json", R"({ "type": "Nobody" })");
  Write("resources/Refers.json", R"({ "type": "TestSettings", "fields": { "car": "Car" } })");
  // Ping and Pong name each other, so loading either one leads back to itself.
  Write("resources/Ping.json", R"({ "type": "TestSettings", "fields": { "next": "Pong" } })");
  Write("resources/Pong.json", R"({ "type": "TestSettings", "fields": { "next": "Ping" } })");

  auto settings = engine::Resources::Load<TestSettings>("Dravik Assets/Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->speed, 2.f);
  EXPECT_FALSE(settings->particles);
  EXPECT_EQ(settings->mesh->vertices, 1);
  EXPECT_EQ(settings->car->Name(), "Car");
  EXPECT_EQ(engine::Resources::Load<TestSettings>("Dravik Assets/Settings"), settings) << "loaded once, shared";
  // A change made through one handle must show in the next load, which proves that the instance is
  // shared and not a copy of equal values.
  settings->particles = true;
  EXPECT_TRUE(engine::Resources::Load<TestSettings>("Dravik Assets/Settings")->particles);

  struct Bad {
    const char* path;
    const char* fragment;
  };
  // The last two rows are the same cycle entered from each side. Pong is asked for after Ping has
  // failed and must still report the cycle, so the failed attempt may not leave a half-loaded
  // resource behind.
  for (const Bad& bad : {Bad{"Wrong", "Wrong.json: fields.speed: expected a number"},
                         Bad{"Stranger", "Stranger.json: type: unknown resource type \"Nobody\""},
                         Bad{"Refers", "Refers.json: fields.car: objects cannot be referenced from here"},
                         Bad{"Missing", "no resource \"Missing\""}, Bad{"../Escape", "bad resource path"},
                         Bad{"Ping", "Ping.json: fields.next: " }, Bad{"Pong", "the resource refers back to itself"}}) {
    // Clears the lines of the row before, so each fragment has to come from its own load.
    ClearLog();
    EXPECT_EQ(engine::Resources::Load<TestSettings>(bad.path), nullptr) << bad.path;
    EXPECT_TRUE(Logged(bad.fragment)) << bad.path << ": " << (logLines().empty() ? "" : logLines().front());
  }
}

TEST_F(AssetsTest, EmptyAndMissingObjectListsGiveEmptyScenes) {
  Write("scenes/Empty.json", R"({ "objects": [] })");
  Write("scenes/Bare.json", "{}");
  EXPECT_TRUE(runtime().Scenes().LoadScene("Empty"));
  EXPECT_TRUE(runtime().ActiveScene().Objects().empty());
  EXPECT_TRUE(runtime().Scenes().LoadScene("Bare"));
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Bare");
}

// Builds 200 nested objects, L0 to L199, with a leaf at the bottom. Each level opens an object and
// a list, so the JSON is about 400 deep; the loader's depth limit must stay above that, while
// still refusing 600.
TEST_F(AssetsTest, DeepHierarchiesBuildAndGoLive) {
  const int depth = 200;
  std::string text = R"({ "objects": [)";
  for (int i = 0; i < depth; ++i) {
    text += R"({ "name": "L)" + std::to_string(i) + R"(", "transform": { "position": [0, 1, 0] }, "children": [)";
  }
  text += R"({ "name": "Leaf", "components": [ { "type": "Probe", "fields": { "target": "L0" } } ] })";
  // Closes the child list and the object of every level opened above; the objects list and the
  // file itself are closed when the text is written.
  for (int i = 0; i < depth; ++i) text += "] }";
  Write("scenes/Deep.json", text + "] }");
  ASSERT_TRUE(runtime().Scenes().LoadScene("Deep"));
  GameObject* leaf = Named("Leaf");
  ASSERT_NE(leaf, nullptr);
  // Every level adds 1 to y and the leaf has no transform of its own, so its height equals the
  // depth, 200.
  EXPECT_NEAR(leaf->transform().Position().y, static_cast<float>(depth), 1e-3f);
  EXPECT_EQ(leaf->GetComponent<Probe>()->awakeCalls, 1);
  EXPECT_EQ(leaf->GetComponent<Probe>()->target.Get(), Named("L0"));
}
