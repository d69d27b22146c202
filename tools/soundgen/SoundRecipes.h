#pragma once
// The table of synthesised sounds. A new sound is one more entry: a name (the file is
// <name>.wav), whether it loops seamlessly, and the function that makes it. Every recipe
// seeds its own noise, so the output is the same on every run.
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct SoundRecipe {
  std::string name;
  bool loops = false;
  std::function<Signal()> make;
};

// The car horns "horn_0".. and police sirens "siren_0".. offered in the garage.
constexpr int kHornClips = 17;
constexpr int kSirenClips = 8;

const std::vector<SoundRecipe>& SoundRecipes();

}  // namespace soundgen
