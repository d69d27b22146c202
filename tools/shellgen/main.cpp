// shellgen <output folder>: writes the shell's screens as templates: Shell/SettingsScreen,
// Shell/GarageSettings and Shell/MusicPlayer. Run by the build.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/scenekit/DataWriter.h"
#include "tools/shellgen/MusicPanel.h"
#include "tools/shellgen/SettingsScreen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shellgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string error;
  scenekit::SceneNode screen("SettingsScreen");
  shellgen::BuildSettingsScreen(screen);
  scenekit::SceneNode garage("GarageSettings");
  shellgen::BuildGarageSettings(garage);
  scenekit::SceneNode music("MusicPlayer");
  shellgen::BuildMusicPanel(music);
  // The music player is the build's mark that the screens are done, so it is written last.
  const bool ok = scenekit::WriteTemplate(root, "Shell/SettingsScreen", screen, error) &&
                  scenekit::WriteTemplate(root, "Shell/GarageSettings", garage, error) &&
                  scenekit::WriteTemplate(root, "Shell/MusicPlayer", music, error);
  if (!ok) {
    std::fprintf(stderr, "shellgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
