#pragma once
// The smaller drivable maps: "Airport" (runway, taxiway, apron, hangars, terminal, tower),
// "Parking" (a walled car park with marked bays and the parking levels' spots), and the
// bundle map "chalosmap" (a country loop road round a lake, with a village).
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

void BuildAirportScene(scenekit::SceneFile& scene, scenekit::MaterialSet& materials);
// Parking levels, each with its start (SpawnChild), its bay (ParkCollider) and obstacles.
constexpr int kParkingLevels = 60;
constexpr const char* kParkGame = "ParkGame";  // the object running the levels
void BuildParkingScene(scenekit::SceneFile& scene, scenekit::MaterialSet& materials);
// The parking game over the map's shell: its manager, timer, touches, bar and panels.
void AddParkingGame(scenekit::SceneFile& scene);
void BuildChalosScene(scenekit::SceneFile& scene, scenekit::MaterialSet& materials);

}  // namespace mapgen
