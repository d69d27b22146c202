/*
 * Writes small JSON templates and scenes into the test's data folder, loads them through
 * Templates::Load or the scene loader, and checks which object each reference in the result points
 * to. Two kinds of object are told apart throughout: the prototype, which sits in a scene that is
 * not live, and its copies, which are live and get woken. A path such as "Car/Body" resolves
 * within the file that wrote it, while { "template": ... } names a prototype. Files have to be
 * written before the load that names them, directly or through another template.
 */
#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "tests/assets/AssetsTest.h"

using assets_test::Probe;
using engine::GameObject;

namespace {

// A car-like template: the root points at its own body and at another template.
const char* kCar = R"({ "object": { "name": "Car", "tag": "Player",
  "components": [ { "type": "Probe", "fields": { "label": "car", "target": "Car/Body", "other": "Car/Body/Wheel",
                                                 "list": [ { "template": "Wheel" }, "Car" ] } } ],
  "children": [ { "name": "Body", "transform": { "position": [0, 1, 0] }, "children": [
      { "name": "Wheel", "components": [ { "type": "Probe", "fields": { "label": "wheel", "target": "Car" } } ] } ] } ] } })";

// A separate template that shares its name with the car's own Body/Wheel child. Only the {
// "template": "Wheel" } entry in the car's list refers to this one; the path "Car/Body/Wheel"
// refers to the child.
const char* kWheel = R"({ "object": { "name": "Wheel", "components": [ { "type": "Probe", "fields": { "count": 4 } } ] } })";

}  // namespace

// Names are given relative to templates/ and without ".json", subfolders included.
TEST_F(AssetsTest, TemplateIsANeverLivePrototypeLoadedOnce) {
  Write("templates/Cars/Car.json", kCar);
  Write("templates/Wheel.json", kWheel);
  GameObject* car = engine::Templates::Load("Cars/Car");
  ASSERT_NE(car, nullptr);
  // Pointer equality shows that a second Load returns the same object and builds nothing new.
  EXPECT_EQ(engine::Templates::Load("Cars/Car"), car);
  EXPECT_FALSE(car->GetScene()->IsLive());
  EXPECT_EQ(car->GetComponent<Probe>()->awakeCalls, 0);
  // Running frames would wake a live object, so a count that stays 0 shows the frame loop does not
  // reach the prototype.
  runtime().RunFrames(3);
  EXPECT_EQ(car->GetComponent<Probe>()->awakeCalls, 0);
  EXPECT_EQ(GameObject::Find("Car"), nullptr) << "prototypes are not found among live objects";

  EXPECT_EQ(engine::Templates::Load("Cars/Gone"), nullptr);
  EXPECT_TRUE(Logged("no template named \"Cars/Gone\""));
}

// References that lead into the copied tree must be remapped to the copy, and references that lead
// out of it must be kept. The car has both kinds, in single fields and inside a list.
TEST_F(AssetsTest, CopyOfATemplatePointsIntoItselfAndKeepsOutsideReferences) {
  Write("templates/Car.json", kCar);
  Write("templates/Wheel.json", kWheel);
  GameObject* prototype = engine::Templates::Load("Car");
  GameObject* wheelPrototype = engine::Templates::Load("Wheel");
  ASSERT_TRUE(prototype && wheelPrototype);

  GameObject* copy = engine::Instantiate(*prototype, engine::Vec3(5, 0, 0), engine::Quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Car(Clone)");
  EXPECT_EQ(copy->Tag(), "Player");
  EXPECT_TRUE(copy->GetScene()->IsLive());
  GameObject* body = &copy->transform().GetChild(0)->gameObject();
  GameObject* wheel = &body->transform().GetChild(0)->gameObject();
  // Body sits at local (0, 1, 0) under a root placed at (5, 0, 0) with no rotation, so its world
  // position is (5, 1, 0).
  EXPECT_NEAR(body->transform().Position().x, 5.f, 1e-5f);
  EXPECT_NEAR(body->transform().Position().y, 1.f, 1e-5f);

  auto* probe = copy->GetComponent<Probe>();
  EXPECT_EQ(probe->awakeCalls, 1);
  EXPECT_EQ(probe->label, "car");
  EXPECT_EQ(probe->target.Get(), body);
  // `other` holds a component, so a path that names an object resolves to the Probe on that
  // object.
  EXPECT_EQ(probe->other.Get(), wheel->GetComponent<Probe>());
  ASSERT_EQ(probe->list.size(), 2u);
  EXPECT_EQ(probe->list[0].Get(), wheelPrototype) << "a reference outside the copied tree stays";
  EXPECT_EQ(probe->list[1].Get(), copy);
  EXPECT_EQ(wheel->GetComponent<Probe>()->target.Get(), copy);

  // The prototype itself is untouched.
  EXPECT_EQ(prototype->GetComponent<Probe>()->target.Get(), &prototype->transform().GetChild(0)->gameObject());
}

// Covers instances placed by a scene: values of the instance itself, added components and
// children, overrides addressed by path, and a template nested in another template. Two cars come
// from one template, so a change that leaked from Player into the shared prototype would show on
// the plain one.
TEST_F(AssetsTest, TemplateInstancesInAScene) {
  Write("templates/Car.json", kCar);
  Write("templates/Wheel.json", kWheel);
  // A garage template that places the car itself and overrides one of its wheels.
  Write("templates/Garage.json", R"({ "object": { "name": "Garage", "children": [
      { "template": "Car", "name": "Shown", "overrides": [
          { "path": "Body/Wheel", "type": "Probe", "fields": { "count": 10, "label": "garage" } } ] } ] } })");
  // An empty override path addresses the instance's root. Overrides change components that the
  // template brought, while "components" and "children" add to what is there.
  Write("scenes/City.json", R"({ "objects": [
      { "template": "Car", "name": "Player", "tag": "Untagged", "transform": { "position": [1, 2, 3] },
        "components": [ { "type": "Probe", "fields": { "target": "Spawn" } } ],
        "children": [ { "name": "Roof" } ],
        "overrides": [ { "path": "", "type": "Probe", "fields": { "count": 99 } } ] },
      { "template": "Car" },
      { "template": "Garage", "overrides": [ { "path": "Shown/Body/Wheel", "type": "Probe", "fields": { "count": 20 } } ] },
      { "name": "Spawn", "components": [ { "type": "Probe", "fields": { "target": "Player/Body/Wheel" } } ] } ] })");

  ASSERT_TRUE(runtime().Scenes().LoadScene("City"));
  GameObject* player = Named("Player");
  GameObject* plain = Named("Car");
  GameObject* spawn = Named("Spawn");
  ASSERT_TRUE(player && plain && spawn);
  EXPECT_EQ(player->Tag(), "Untagged") << "the instance's own values replace the template root's";
  EXPECT_EQ(plain->Tag(), "Player");
  EXPECT_EQ(player->transform().Position(), engine::Vec3(1, 2, 3));
  ASSERT_EQ(player->transform().ChildCount(), 2);
  EXPECT_EQ(player->transform().GetChild(1)->gameObject().Name(), "Roof");

  auto probes = player->GetComponents<Probe>();
  // The template's own Probe comes first and the one added by the scene second. The override with
  // count 99 lands on the first, which keeps its label "car".
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->count, 99);
  EXPECT_EQ(probes[0]->label, "car");
  EXPECT_EQ(probes[0]->target.Get(), &player->transform().GetChild(0)->gameObject())
      << "paths written in the template resolve inside this copy";
  EXPECT_EQ(probes[1]->target.Get(), spawn) << "paths written in the scene resolve in the scene";
  // Neither the template nor this instance sets count, so 3 is what a Probe has without data.
  EXPECT_EQ(plain->GetComponent<Probe>()->count, 3);
  EXPECT_EQ(plain->GetComponent<Probe>()->target.Get(), &plain->transform().GetChild(0)->gameObject());

  GameObject* playerWheel = player->transform().Find("Body/Wheel") ? &player->transform().Find("Body/Wheel")->gameObject() : nullptr;
  EXPECT_EQ(spawn->GetComponent<Probe>()->target.Get(), playerWheel);

  GameObject* garage = Named("Garage");
  ASSERT_NE(garage, nullptr);
  auto* shownWheel = garage->transform().Find("Shown/Body/Wheel")->gameObject().GetComponent<Probe>();
  // The same wheel gets count 10 from the Garage template and then 20 from the scene. The label
  // goes from "wheel" to "garage", and the scene does not touch it.
  EXPECT_EQ(shownWheel->count, 20) << "the outer override wins over the inner one";
  EXPECT_EQ(shownWheel->label, "garage") << "the inner override still applies where the outer is silent";
  EXPECT_EQ(shownWheel->awakeCalls, 1);
}

// The name has to resolve to the prototype while that same template is still being loaded, without
// starting another load of it.
TEST_F(AssetsTest, TemplateMayReferToItsOwnPrototype) {
  Write("templates/Self.json",
        R"({ "object": { "name": "Self", "components": [ { "type": "Probe", "fields": { "target": { "template": "Self" } } } ] } })");
  GameObject* prototype = engine::Templates::Load("Self");
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->GetComponent<Probe>()->target.Get(), prototype);
  GameObject* copy = engine::Instantiate(*prototype);
  EXPECT_EQ(copy->GetComponent<Probe>()->target.Get(), copy) << "inside the copied tree, so remapped";
}

// T0 leads through 100 links to T100, past the limit of 64, while T60 needs only 40 links to reach
// the same end.
TEST_F(AssetsTest, LongChainsOfTemplatesNamingTemplatesEndWithAnError) {
  // Each template's field names the next; a hostile bundle could chain thousands.
  for (int i = 0; i < 100; ++i) {
    // The first raw string ends right after the letter T and the second starts with the closing
    // quote, so i = 0 writes "template": "T1".
    Write("templates/T" + std::to_string(i) + ".json",
          R"({ "object": { "components": [ { "type": "Probe", "fields": { "target": { "template": "T)" +
              std::to_string(i + 1) + R"(" } } } ] } })");
  }
  Write("templates/T100.json", R"({ "object": { "name": "End" } })");
  EXPECT_EQ(engine::Templates::Load("T0"), nullptr);
  EXPECT_TRUE(Logged("name each other more than 64 deep"));
  ClearLog();
  // T60 is part of the chain that has just failed to load from T0, so this also shows that the
  // failure does not stick to templates further along.
  GameObject* near = engine::Templates::Load("T60");
  ASSERT_NE(near, nullptr) << "a chain within the limit loads";
  // Two steps from T60 lead to T62, whose file gives no name, so the object carries the default
  // "GameObject".
  EXPECT_EQ(near->GetComponent<Probe>()->target->GetComponent<Probe>()->target->Name(), "GameObject");
}
