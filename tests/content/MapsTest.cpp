// Every drivable map loads from data and has its spawn points on drivable ground.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/MapBundle.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "shell/flow/LoadingScript.h"
#include "shell/devmode/SActiveDeveloperMode.h"
#include "shell/flow/SpawnCar.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "tests/content/ContentTest.h"
#include "tests/support/SceneLoadWait.h"

namespace {

// Each spawn point stands just above a collider, so a car put there drops onto ground.
void ExpectSpawnPointsOnGround() {
  engine::GameObject* spawns = engine::GameObject::Find("SpawnPoints");
  ASSERT_NE(spawns, nullptr);
  // The children loop below would pass on an empty parent, so the one point the car needs is asked
  // for by name.
  ASSERT_NE(spawns->transform().Find("SpawnPoint"), nullptr) << "the car's spawn point is missing";
  for (engine::Transform* point : spawns->transform().Children()) {
    const engine::Vec3 p = point->Position();
    // The first static collider below: the map's own car may already stand there.
    engine::RaycastHit hit;
    bool ground = false;
    // The ray starts 1 m above the point and is 3 m long, so it reaches 2 m below it. For a point
    // at y = 0.3 it covers 1.3 down to -1.7.
    for (const auto& h : engine::Physics::RaycastAll(p + engine::Vec3(0, 1, 0), engine::Vec3(0, -1, 0), 3)) {
      if (h.rigidbody || h.collider->isTrigger) continue;
      hit = h;
      ground = true;
      break;
    }
    ASSERT_TRUE(ground) << point->gameObject().Name() << " has no ground below it";
    // Ground must lie 0.1 to 0.5 m under the point. The normal's limit of 0.99 allows a slope of
    // about 8 degrees.
    EXPECT_NEAR(hit.point.y, p.y - 0.3f, 0.2f) << point->gameObject().Name();
    EXPECT_GT(hit.normal.y, 0.99f) << point->gameObject().Name() << " is not on level ground";
  }
}

class MapScenes : public ContentTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MapScenes, LoadWithSpawnPointsOnLevelGround) {
  LoadScene(GetParam());
  ExpectSpawnPointsOnGround();
}

// These scenes open by name alone. The bundled map has its own test because its bundle must be
// loaded first.
INSTANTIATE_TEST_SUITE_P(Maps, MapScenes, ::testing::Values("City_v2", "Airport", "Parking"));

TEST_F(ContentTest, ChalosMapLoadsFromItsBundleInTheMapsFolder) {
  const auto shipped = Generated("bundles/chalosmap.orbisk");
  ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
  std::filesystem::create_directories(dataDir() / engine::MapBundle::kMapsFolder);
  std::filesystem::copy_file(shipped, dataDir() / engine::MapBundle::kMapsFolder / "chalosmap.orbisk");
  auto load = engine::MapBundle::LoadFromMapsAsync("chalosmap.orbisk");
  // The load finishes over several frames, so frames are run until it is done, 300 at most. The
  // checks that follow tell a load that ran out of time from one that ended with an error.
  for (int frame = 0; frame < 300 && !load->isDone; ++frame) runtime().RunFrames(1);
  ASSERT_TRUE(load->isDone);
  ASSERT_NE(load->bundle, nullptr) << load->error;
  EXPECT_EQ(load->bundle->Name(), "chalosmap");
  LoadScene("chalosmap");
  ExpectSpawnPointsOnGround();

  // The loop road is a smooth curve: short, even pieces whose heading turns a little at each
  // joint, banked no more than a few degrees, with road under every point of its centre line.
  engine::GameObject* loop = engine::GameObject::Find("LoopRoad");
  ASSERT_NE(loop, nullptr);
  std::vector<engine::Transform*> pieces;
  // rfind with position 0 can only match at the start, so this is a prefix test. The pieces are
  // taken in child order, which must be the order along the road for the neighbour checks below.
  for (engine::Transform* child : loop->transform().Children())
    if (child->gameObject().Name().rfind("Piece_", 0) == 0) pieces.push_back(child);
  ASSERT_GT(pieces.size(), 500u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const engine::Transform& a = *pieces[i];
    // The modulo pairs the last piece with the first, so the joint that closes the loop is checked
    // too.
    const engine::Transform& b = *pieces[(i + 1) % pieces.size()];
    SCOPED_TRACE(a.gameObject().Name());
    const engine::Vec3 fa = a.Forward(), fb = b.Forward();
    // Height is dropped from both headings, so a change of slope between pieces doesn't count as a
    // turn.
    const float turn = engine::math::Angle(engine::Vec3(fa.x, 0, fa.z), engine::Vec3(fb.x, 0, fb.z));
    EXPECT_LT(turn, 3.0f) << "a hard corner";
    // The up vector's y is the cosine of the tilt, so 7 degrees gives a limit of about 0.9925.
    // Slope along the road counts as well as banking.
    EXPECT_GT(a.Up().y, std::cos(7.0f * engine::math::kDeg2Rad)) << "banked too steeply";
    // Multiplying by (1, 0, 1) flattens the positions, which makes this the ground distance: 3.5
    // to 4.5 m between neighbours.
    EXPECT_NEAR(engine::math::Distance(a.Position() * engine::Vec3(1, 0, 1), b.Position() * engine::Vec3(1, 0, 1)),
                4.0f, 0.5f)
        << "uneven pieces";
    const engine::Vec3 mid = (a.Position() + b.Position()) * 0.5f;
    engine::RaycastHit hit;
    // Looks from 5 m above the joint to 5 m below it. Triggers are ignored so that a volume over
    // the road can't hide its surface.
    ASSERT_TRUE(engine::Physics::Raycast(mid + engine::Vec3(0, 5, 0), {0, -1, 0}, hit, 10,
                                         engine::Physics::kDefaultRaycastLayers, engine::Physics::Triggers::Ignore));
    const std::string& surface = hit.collider->gameObject().Name();
    EXPECT_TRUE(surface == "Surface" || surface == "Straight") << "no road at the joint: " << surface;
  }
}

}  // namespace

namespace {

class PlayerFlow : public ContentTest {
 protected:
  // Runs two more frames once the scene is active, before the caller looks for its objects.
  void RunUntilScene(const std::string& name) {
    ASSERT_TRUE(RunUntilSceneActive(runtime(), name)) << name;
    runtime().RunFrames(2);
  }
  static void Click(const std::string& button) {
    engine::GameObject* object = engine::GameObject::Find(button);
    // The full text is tried first. If that finds nothing, the part before the first slash names a
    // root object and the rest is looked up beneath it, so "Panel/Row/Ok" searches for "Row/Ok"
    // under "Panel".
    if (object == nullptr && button.find('/') != std::string::npos) {
      engine::GameObject* root = engine::GameObject::Find(button.substr(0, button.find('/')));
      engine::Transform* child = root ? root->transform().Find(button.substr(button.find('/') + 1)) : nullptr;
      object = child ? &child->gameObject() : nullptr;
    }
    ASSERT_NE(object, nullptr) << button;
    // Fires the button's handlers directly, without a pointer event, so the button's place on the
    // screen plays no part.
    object->GetComponent<engine::Button>()->onClick.Invoke();
  }
};

// A first run as the player sees it: the loader brings up the garage, its start button
// opens the city, and the selected car appears at the city's spawn point.
TEST_F(PlayerFlow, LoaderOpensTheGarageWhoseStartButtonOpensTheCityWithTheCar) {
  runtime().GetSystem<engine::PreferenceSystem>();
  LoadScene("Loading");
  RunUntilScene("Garage");
  // Looked up while the garage is active, so the loader and its music have to outlive the scene
  // they came from.
  auto* loader = engine::FindObjectOfType<game::LoadingScript>();
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(loader->Audio.Get(), nullptr);
  ASSERT_TRUE(loader->Audio->clip());
  EXPECT_EQ(loader->Audio->clip()->Name(), "menu_music");
  EXPECT_TRUE(loader->Audio->IsPlaying()) << "the garage has its menu music";
  Click("StartButton");
  RunUntilScene("City_v2");
  auto* spawner = engine::FindObjectOfType<game::SpawnCar>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->SpawnedCar(), nullptr);
  EXPECT_TRUE(spawner->SpawnedCar()->CompareTag("Player"));
}

// Parking opened from the city's pause panel is never a dead screen: the selected car is
// there and drives.
TEST_F(PlayerFlow, ParkingFromThePausePanelHasThePlayersCarAndItDrives) {
  runtime().GetSystem<engine::PreferenceSystem>();
  LoadScene("Loading");
  RunUntilScene("Garage");
  Click("StartButton");
  RunUntilScene("City_v2");
  Click("PauseButton");
  Click("ParkingButton");
  RunUntilScene("Parking");
  auto* spawner = engine::FindObjectOfType<game::SpawnCar>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->SpawnedCar(), nullptr) << "Parking opened without a car";
  // Gives the car time to settle and be handed to the player before its control state is checked.
  runtime().RunSeconds(2.5f);
  auto* car = spawner->SpawnedCar()->GetComponent<game::Dravik_CarControllerV3>();
  ASSERT_NE(car, nullptr);
  // The scene manager must point at the very car the spawner made, not at some other vehicle in
  // the scene.
  EXPECT_EQ(game::Dravik_SceneManager::Instance()->activePlayerVehicle.Get(), car);
  EXPECT_TRUE(car->canControl);
  car->externalController = true;
  car->StartEngine(true);
  car->gasInput = 1;
  const engine::Vec3 from = car->transform().Position();
  runtime().RunSeconds(3);
  // Projects the movement onto the spawn point's forward direction, so rolling backwards or
  // sideways doesn't count. The car must gain more than 10 m in 3 s, an average above 3.3 m/s.
  EXPECT_GT(glm::dot(car->transform().Position() - from, engine::GameObject::Find("SpawnPoint")->transform().Forward()),
            10.0f);
}

// Holding the garage's title for more than 5 s opens the developer panel; the map typed
// into it opens from the data folder's Maps/.
TEST_F(PlayerFlow, DeveloperModeOpensATypedMap) {
  // The map file is put in place before the flow starts, as the panel opens it from there by its
  // typed name.
  std::filesystem::create_directories(dataDir() / engine::MapBundle::kMapsFolder);
  std::filesystem::copy_file(Generated("bundles/chalosmap.orbisk"),
                             dataDir() / engine::MapBundle::kMapsFolder / "chalosmap.orbisk");
  runtime().GetSystem<engine::PreferenceSystem>();
  LoadScene("Loading");
  RunUntilScene("Garage");
  engine::GameObject* title = engine::GameObject::Find("Title");
  ASSERT_NE(title, nullptr);
  auto* hold = title->GetComponent<game::SActiveDeveloperMode>();
  ASSERT_NE(hold, nullptr) << "the garage's title is the developer mode's switch";
  engine::PointerEventData press;
  hold->OnPointerDown(press);
  // Press and release are sent straight to the component, with 5.2 s between them to pass the 5 s
  // limit. One more frame runs before the panel is looked for.
  runtime().RunSeconds(5.2f);
  hold->OnPointerUp(press);
  runtime().RunFrames(1);
  engine::GameObject* panel = engine::GameObject::Find("DebugGamePanel(Clone)");
  ASSERT_NE(panel, nullptr) << "no developer panel";
  // The name is typed without the ".orbisk" ending, and it is the same name the scene is awaited
  // under below.
  panel->transform().Find("MapName")->gameObject().GetComponent<engine::InputField>()->SetText("chalosmap");
  Click("DebugGamePanel(Clone)/LoadButton");
  RunUntilScene("chalosmap");
  auto* spawner = engine::FindObjectOfType<game::SpawnCar>();
  ASSERT_NE(spawner, nullptr);
  EXPECT_NE(spawner->SpawnedCar(), nullptr);
}

}  // namespace
