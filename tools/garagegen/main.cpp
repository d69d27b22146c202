// garagegen <output folder>: writes the scenes "Garage" and "Splash" (scenes/<Name>.json).
// Run by the build.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/garagegen/GarageScene.h"
#include "tools/scenekit/DataWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: garagegen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string error;
  scenekit::SceneFile splash("Splash"), garage("Garage");
  garagegen::BuildSplashScene(splash);
  garagegen::BuildGarageScene(garage);
  // The garage is the build's mark that the scenes are done, so it is written last.
  if (!scenekit::WriteScene(root, splash, error) || !scenekit::WriteScene(root, garage, error)) {
    std::fprintf(stderr, "garagegen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
