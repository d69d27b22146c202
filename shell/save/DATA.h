#pragma once
// The save-data store: typed values kept between runs in the preference store, with the
// key and the value of every entry enciphered (UTF-8, two-key TripleDES-ECB keyed by the
// MD5 of the pass phrase, Base64). The transform is deterministic, so a plain key always
// finds its entry without an index of keys. Reads of a missing, undecipherable or
// unparsable entry give the type's default.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

class DATA {
 public:
  // Prefix of every per-car key: CAR + car index + option suffix [+ item index].
  static constexpr std::string_view CAR = "CAR_";

  // Item options: CAR + car + suffix is the installed item (int), + item the owned flag (bool).
  static constexpr std::string_view Option_Ring = "_Ring";
  static constexpr std::string_view Option_Spoiler = "_Spoiler";
  static constexpr std::string_view Option_Horn = "_Horn";
  static constexpr std::string_view Option_PolicySiren = "_PolicySirenEffect";
  static constexpr std::string_view Option_PolicyLight = "_PolicyLightBar";
  static constexpr std::string_view Option_FarmoonCover = "_FarmoonCover";
  static constexpr std::string_view Option_Egzoz = "_Egzoz";
  static constexpr std::string_view Option_BokselBand = "_BokselBand";
  static constexpr std::string_view Option_Hoods = "_Hoods";
  static constexpr std::string_view Option_Roofs = "_Roofs";
  static constexpr std::string_view Option_Decals = "_Decals";
  static constexpr std::string_view Option_GhabPelak = "_GhabPelakTXT";
  static constexpr std::string_view Option_BehindWindowSprite = "_BehindWindowSprite";
  static constexpr std::string_view Option_EmojiDash = "_EmojiDash";
  static constexpr std::string_view Option_AvizAyneh = "_AvizAyneh";
  static constexpr std::string_view Option_InstallDoodza = "_InstallDoodzaParticle";

  // Colour options: the "...Colored" flag (bool) and the "...Color" colour.
  static constexpr std::string_view Option_BodyColored = "_BodyColored";
  static constexpr std::string_view Option_BodyColor = "_BodyColor";
  static constexpr std::string_view Option_RimColored = "_RimColored";
  static constexpr std::string_view Option_RimColor = "_RimColor";
  static constexpr std::string_view Option_SpoilerColored = "_SpoilerColored";
  static constexpr std::string_view Option_SpoilerColor = "_SpoilerColor";
  static constexpr std::string_view Option_InteriorColored = "_InteriorColored";
  static constexpr std::string_view Option_InteriorColor = "_InteriorColor";
  static constexpr std::string_view Option_WindowColored = "_WindowColored";
  static constexpr std::string_view Option_WindowColor = "_WindowColor";
  static constexpr std::string_view Option_HeadLightColored = "_HeadLightColored";
  static constexpr std::string_view Option_HeadLightColor = "_HeadLightColor";
  static constexpr std::string_view Option_DecalsColored = "_DecalsColored";
  static constexpr std::string_view Option_DecalsColor = "_DecalsColor";
  static constexpr std::string_view Option_NeonColored = "_NeonLightColored";
  static constexpr std::string_view Option_NeonColor = "_NeonLightColor";
  static constexpr std::string_view Option_DoodzaColored = "_DoodzaPartColored";
  static constexpr std::string_view Option_DoodzaColor = "_DoodzaPartColor";

  // Other per-car values.
  static constexpr std::string_view Option_BodyReflectValue = "_BodyReflectValue";  // float
  static constexpr std::string_view Option_BodyCubeValue = "_BodyCubeValue";        // int
  static constexpr std::string_view Option_FrontSuspensionChanged = "_FrontSuspensionChanged";
  static constexpr std::string_view Option_FrontSuspension = "_FrontSuspension";
  static constexpr std::string_view Option_RearSuspensionChanged = "_RearSuspensionChanged";
  static constexpr std::string_view Option_RearSuspension = "_RearSuspension";
  static constexpr std::string_view Option_FrontCamberChanged = "_FrontCamberChanged";
  static constexpr std::string_view Option_FrontCamber = "_FrontCamber";
  static constexpr std::string_view Option_RearCamberChanged = "_RearCamberChanged";
  static constexpr std::string_view Option_RearCamber = "_RearCamber";
  static constexpr std::string_view Option_Pelak = "_Pelak";  // + slot "1".."8"
  static constexpr std::string_view Option_ActivePelak = "_ActivatePelak";
  static constexpr std::string_view Option_HeadLightTimer = "_HeadLightTimer";              // + item
  static constexpr std::string_view Option_HeadLightTimerActive = "_HeadLightTimerActive";  // + item
  static constexpr std::string_view Option_HeadLightFlasher = "_HeadLightFlasher";          // + item
  static constexpr std::string_view Option_HeadLightTimerDuration = "_HeadLightTimerDuration";

  // The confirmation question, pre-shaped in display order; "(A)" is the item's name.
  static constexpr std::string_view YouWantThis = "؟ ﺩﻮﺷ ﻝﺎﻤﻋﺍ (A) ﻦﯾﺍ";

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  // "null" when missing.
  static std::string GetString(std::string_view key);
  // Four float entries: key + "R", "G", "B", "A"; each missing component reads 0.
  static void SetColor(std::string_view key, const engine::Color& color);
  static engine::Color GetColor(std::string_view key);
  // Three float entries: key + "X", "Y", "Z".
  static void SetVector3(std::string_view key, const engine::Vec3& vector);
  static engine::Vec3 GetVector3(std::string_view key);
  static bool Exist(std::string_view key);

  // The selected car's index as decimal text ("0" when never saved).
  static std::string Car_Selected();
  // The device identifier: on Android the MD5 hex of the device's id, elsewhere the
  // bridge's fixed text.
  static std::string FUAD();

  // Base64 of the enciphered UTF-8 text; none only when the crypto library lacks the cipher.
  static std::optional<std::string> en(std::string_view text);
  // None for a text that is not valid Base64, cipher text of this pass phrase, or UTF-8.
  static std::optional<std::string> de(std::string_view text);

  // The pass phrase setting of this run; defaults to the built-in one. Saves made with one pass
  // phrase are missing under another.
  static void SetPassPhrase(std::string_view passPhrase);
  static const std::string& PassPhrase();
};

}  // namespace game
