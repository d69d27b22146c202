#pragma once
// The tank gun's content: the shell, its blast (flash, fire, light and boom), the muzzle and
// ground smokes, a wall of fragments a shell knocks apart, and the ammunition asset
// "Tormund Assets/Tormund_Ammunation" that names them.
#include <filesystem>
#include <string>

namespace blastgen {

inline constexpr const char* kShellTemplate = "Tank/Shell";
inline constexpr const char* kShellExplosionTemplate = "Tank/ShellExplosion";
inline constexpr const char* kFragmentWallTemplate = "Tank/FragmentWall";
inline constexpr int kFragmentWallColumns = 6, kFragmentWallRows = 5;

bool WriteTankAmmunition(const std::filesystem::path& root, std::string& error);

}  // namespace blastgen
