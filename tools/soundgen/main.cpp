// soundgen <output folder>: writes every recipe as <name>.wav and an index.txt listing
// name, length in seconds and whether it loops. Run by the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  std::ofstream index(folder / "index.txt.part", std::ios::trunc);
  for (const auto& recipe : soundgen::SoundRecipes()) {
    const soundgen::Signal signal = recipe.make();
    const auto path = folder / (recipe.name + ".wav");
    if (!soundgen::WriteWav(path, signal)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    index << recipe.name << ' ' << static_cast<double>(signal.size()) / soundgen::kSampleRate << ' '
          << (recipe.loops ? "loop" : "once") << '\n';
  }
  index.close();
  // The index appears last, so a build stopped midway runs the generator again.
  std::filesystem::rename(folder / "index.txt.part", folder / "index.txt", error);
  return error ? 1 : 0;
}
