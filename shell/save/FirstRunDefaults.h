#pragma once
// What the first run of the game writes: the saved settings, the starting money, the
// starter cars, the charges and the outfit, with "FirstInit" last so that a run cut
// short before it writes them all again; and, on its own, the native screen size.
namespace game {

class FirstRunDefaults {
 public:
  // Writes the defaults when "FirstInit" reads false; true when it wrote them.
  static bool WriteIfFirstRun();
  // Records the native screen size in plain entries unless "ScreenFirstRun" is 1; true
  // when it recorded it.
  static bool RecordScreenIfFirstRun(int width, int height);

  static constexpr const char* kStartingMoney = "15,000";
};

}  // namespace game
