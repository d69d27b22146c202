#pragma once
// What screenshots and selfies share: the frame drawn as it stands, saved into the user's
// pictures as "Velorath_" + the clock's second, and the messages after it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace game {

class PictureCapture {
 public:
  static constexpr const char* kTitlePrefix = "Velorath_";
  static constexpr const char* kNotSaved = "The picture could not be saved";

  // "Velorath_" + the local clock's second (0..59, no leading zero).
  static std::string Title();

  struct Ui {
    std::vector<engine::Ref<engine::GameObject>> shown;   // shown only in the picture
    std::vector<engine::Ref<engine::GameObject>> hidden;  // hidden while it is taken
  };
  // Hides and shows `ui`, waits for the frame to be drawn without it, reads the frame,
  // waits a frame, saves the picture and restores `ui`, whatever the save did; then shows
  // `savedText` as a long toast, or that the picture could not be saved.
  static engine::Routine Take(Ui ui, std::string savedText);
};

}  // namespace game
