/*
 * Stores typed values as enciphered text: the setters format a value and end in SetString, and the
 * getters parse what ReadText returns. SaveCipherState holds what they share, namely the cipher,
 * the plain texts already read and the keys already reported. The cached texts hold for one store
 * at one revision, so access goes through PlainTexts, which checks both first. Changing the pass
 * phrase drops all three.
 */
#include "shell/save/DATA.h"

#include <map>
#include <memory>

#include "engine/core/EchoText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/SaveCipherState.h"
#include "shell/save/SavedKeys.h"

namespace game {
namespace {

SaveCipherState& State() { return engine::Runtime::Current().GetSystem<SaveCipherState>(); }

// Built on first use from the current pass phrase. The reference dangles once SetPassPhrase resets
// the cipher, so use it at once and don't keep it.
const engine::Cipher& CurrentCipher() {
  SaveCipherState& state = State();
  if (!state.cipher) state.cipher = std::make_unique<engine::Cipher>(state.passPhrase);
  return *state.cipher;
}

engine::PreferenceStore& Store() {
  return engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
}

// A key stays silent after its first warning, even if it is read every frame, until SetString
// writes it or the pass phrase changes.
void ReportOnce(std::string_view key, std::string_view problem) {
  auto& reported = State().reported;
  if (reported.find(key) != reported.end()) return;
  reported.emplace(key);
  engine::Log::Warning(
      engine::Str("DATA: the saved entry '", engine::EchoText::Of(key), "' ", problem, "; it reads as the default"));
}

// The texts read so far, emptied first when the store changed behind DATA's back.
std::map<std::string, std::optional<std::string>, std::less<>>& PlainTexts() {
  SaveCipherState& state = State();
  const engine::PreferenceStore& store = Store();
  // The store's identity is compared as well as its revision, since two stores may stand at the
  // same number.
  if (state.cachedStore != &store || state.cachedRevision != store.Revision()) {
    state.plainTexts.clear();
    state.cachedStore = &store;
    state.cachedRevision = store.Revision();
  }
  return state.plainTexts;
}

std::optional<std::string> ReadStoredText(std::string_view key) {
  const auto storedKey = DATA::en(key);
  if (!storedKey) return std::nullopt;
  const auto stored = Store().Find(*storedKey);
  // A missing entry is normal and gives none quietly; only one that exists but can't be deciphered
  // is reported.
  if (!stored) return std::nullopt;
  auto text = DATA::de(*stored);
  if (!text) ReportOnce(key, "cannot be deciphered");
  return text;
}

// The plain text of the entry, or none when the key is missing or its entry unreadable.
std::optional<std::string> ReadText(std::string_view key) {
  auto& texts = PlainTexts();
  // A cached none is a hit too, so a missing key isn't enciphered and looked up again on each
  // read.
  if (const auto it = texts.find(key); it != texts.end()) return it->second;
  auto text = ReadStoredText(key);
  texts.emplace(std::string(key), text);
  return text;
}

template <class T, class Parse>
T Read(std::string_view key, T fallback, Parse parse, std::string_view typeName) {
  const auto text = ReadText(key);
  if (!text) return fallback;
  const std::optional<T> value = parse(*text);
  // For example, an entry holding "yes" read by GetBool matches neither word: it is reported once
  // and gives false.
  if (!value) {
    ReportOnce(key, engine::Str("does not hold ", typeName, " text"));
    return fallback;
  }
  return *value;
}

// Folds the ASCII capitals of `text` only, independent of the locale; `lowerCase` must already be
// in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lowerCase[i]) return false;
  }
  return true;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

// "CAR_0_BodyColor" with 'R' gives "CAR_0_BodyColorR".
std::string Joined(std::string_view key, char component) {
  std::string joined(key);
  joined += component;
  return joined;
}

}  // namespace

void DATA::SetString(std::string_view key, std::string_view value) {
  const auto storedKey = en(key);
  const auto storedValue = en(value);
  // Both texts are enciphered before anything is written, so a failure leaves the store and the
  // cache as they were.
  if (!storedKey || !storedValue) {
    engine::Log::Error(engine::Str("DATA: '", key, "' was not saved: the cipher is unavailable"));
    return;
  }
  // Must come before the write: it clears outdated texts against the old revision. Called
  // afterwards, it would see the revision this write made and empty the whole cache.
  auto& texts = PlainTexts();
  engine::PreferenceStore& store = Store();
  store.SetString(*storedKey, *storedValue);
  if (store.Revision() != State().cachedRevision) {
    texts.insert_or_assign(std::string(key), std::string(value));
    // Adopts the revision made by this write, so the other cached texts stay valid.
    State().cachedRevision = store.Revision();
  }
  // Once rewritten, the key may be reported again if it later turns unreadable.
  auto& reported = State().reported;
  if (const auto it = reported.find(key); it != reported.end()) reported.erase(it);
}

// A stored text "null" can't be told from a missing entry here; Exist can tell them apart.
std::string DATA::GetString(std::string_view key) { return ReadText(key).value_or("null"); }

void DATA::SetInt(std::string_view key, int value) { SetString(key, engine::NumberText::FromInt(value)); }
int DATA::GetInt(std::string_view key) { return Read<int>(key, 0, engine::NumberText::ToInt, "integer"); }

void DATA::SetFloat(std::string_view key, float value) { SetString(key, engine::NumberText::FromFloat(value)); }
float DATA::GetFloat(std::string_view key) { return Read<float>(key, 0.f, engine::NumberText::ToFloat, "number"); }

void DATA::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }
bool DATA::GetBool(std::string_view key) { return Read<bool>(key, false, ParseBool, "boolean"); }

// Nothing is written under the bare key, so Exist has to be asked about a component, such as key +
// "R".
void DATA::SetColor(std::string_view key, const engine::Color& color) {
  SetFloat(Joined(key, 'R'), color.r);
  SetFloat(Joined(key, 'G'), color.g);
  SetFloat(Joined(key, 'B'), color.b);
  SetFloat(Joined(key, 'A'), color.a);
}

// A colour never saved reads as (0, 0, 0, 0), with alpha 0 as well.
engine::Color DATA::GetColor(std::string_view key) {
  return {GetFloat(Joined(key, 'R')), GetFloat(Joined(key, 'G')), GetFloat(Joined(key, 'B')),
          GetFloat(Joined(key, 'A'))};
}

void DATA::SetVector3(std::string_view key, const engine::Vec3& vector) {
  SetFloat(Joined(key, 'X'), vector.x);
  SetFloat(Joined(key, 'Y'), vector.y);
  SetFloat(Joined(key, 'Z'), vector.z);
}

engine::Vec3 DATA::GetVector3(std::string_view key) {
  return {GetFloat(Joined(key, 'X')), GetFloat(Joined(key, 'Y')), GetFloat(Joined(key, 'Z'))};
}

bool DATA::Exist(std::string_view key) {
  auto& texts = PlainTexts();
  // Only a cached text settles the answer. A cached none may stand for an entry that can't be
  // deciphered, which still exists, so the store is asked.
  if (const auto it = texts.find(key); it != texts.end() && it->second) return true;
  const auto storedKey = en(key);
  return storedKey && Store().HasKey(*storedKey);
}

// Goes through the integer, so an unreadable entry also gives "0" and not "null".
std::string DATA::Car_Selected() { return engine::NumberText::FromInt(GetInt(SavedKeys::kCarSelected)); }

std::string DATA::FUAD() {
  const engine::DeviceBridge& bridge = engine::DeviceBridge::Active();
  if (bridge.Kind() != engine::PlatformKind::Android) return bridge.DeviceIdentifier();
  return engine::Cipher::Md5Hex(bridge.DeviceIdentifier());
}

std::optional<std::string> DATA::en(std::string_view text) { return CurrentCipher().Encipher(text); }
std::optional<std::string> DATA::de(std::string_view text) { return CurrentCipher().Decipher(text); }

void DATA::SetPassPhrase(std::string_view passPhrase) {
  SaveCipherState& state = State();
  // Setting the same phrase again keeps the cipher and the cache.
  if (state.passPhrase == passPhrase) return;
  state.passPhrase = std::string(passPhrase);
  state.cipher.reset();
  // These texts were read under the old phrase; left in place, they would answer for entries the
  // new one can't find.
  state.plainTexts.clear();
  state.reported.clear();
}

const std::string& DATA::PassPhrase() { return State().passPhrase; }

}  // namespace game
