#include "world/park/CurrentLevelAsPassed.h"

#include <string>

#include "engine/ui/Text.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void CurrentLevelAsPassed::Start() {
  auto* text = GetComponent<engine::Text>();
  if (text == nullptr) return;
  // Stored in display order: ") level" on the right, "of 60 (" on the left.
  text->SetText("( 60 ﺯﺍ " + std::to_string(DATA::GetInt(SavedKeys::kCurrentParkLevel) + 1) + " ) ﻪﻠﺣﺮﻣ");
}

}  // namespace game
