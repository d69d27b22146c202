// blastgen <output folder>: writes what breaks and blows up: the city's breakable props with
// the pieces the fracture tool cuts from them, and the tank gun's shell, blast, smokes,
// fragment wall and ammunition asset. Run by the build.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/blastgen/CityProps.h"
#include "tools/blastgen/TankAmmunition.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: blastgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string error;
  // The ammunition asset is the build's mark that the content is done, so it is written last.
  if (!blastgen::WriteCityProps(root, error) || !blastgen::WriteTankAmmunition(root, error)) {
    std::fprintf(stderr, "blastgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
