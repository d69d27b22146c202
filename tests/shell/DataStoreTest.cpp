/*
 * Checks that save values written through DATA read back by type, and that missing, damaged or
 * foreign entries read as a default. DATA turns each value into text, enciphers both key and text,
 * and puts them into the preference store of the running engine. The fixture reaches that same
 * store directly, so tests can look at the enciphered entries or change them behind DATA's back.
 * Several tests rely on equal text giving equal cipher text, which is how an entry is found again
 * by its key.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "engine/platform/Cipher.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

class DataStoreTest : public EngineTest {
 protected:
  engine::PreferenceStore& store() { return runtime().GetSystem<engine::PreferenceSystem>().Store(); }
  // Replaces the stored value of `key` with raw text, as damage or another program would.
  void StoreRaw(std::string_view key, std::string_view storedValue) { store().SetString(*DATA::en(key), storedValue); }
};

// Computed independently: openssl enc -des-ede-ecb -K md5("OpenRoad#Save$2026!") -base64.
TEST_F(DataStoreTest, StoresKnownCipherTextsWithTheBuiltInPassPhrase) {
  // The cipher texts below hold for this pass phrase only, so a changed default stops the test
  // here, where the cause is plain.
  ASSERT_EQ(DATA::PassPhrase(), "OpenRoad#Save$2026!");
  DATA::SetInt("Bank", 15000);
  EXPECT_EQ(store().Find("Yz+giK3vRM4="), "0p6Djeg5Sw8=");
  DATA::SetBool("FirstInit", true);
  // The cipher works in blocks of 8 bytes. "Bank" fits into one, which is 12 Base64 characters,
  // while the 9 bytes of "FirstInit" need two, which is 24.
  EXPECT_EQ(store().Find("+Rp7beIDo1pqglKsM8me+Q=="), "5y3dJSLXWKU=");
  EXPECT_EQ(DATA::de("5y3dJSLXWKU="), "True");
}

TEST_F(DataStoreTest, FreshStoreReadsTypeDefaults) {
  EXPECT_EQ(DATA::GetInt("Bank"), 0);
  EXPECT_EQ(DATA::GetFloat("CameraFar"), 0.f);
  EXPECT_FALSE(DATA::GetBool("FirstInit"));
  // A missing string reads as the text "null", so callers cannot tell it from a stored "null" by
  // the value alone; Exist can.
  EXPECT_EQ(DATA::GetString("ChatUserId"), "null");
  EXPECT_EQ(DATA::Car_Selected(), "0");
  EXPECT_EQ(DATA::GetColor("CAR_0_BodyColor"), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(DATA::GetVector3("Spot"), engine::Vec3(0.f));
  EXPECT_FALSE(DATA::Exist("Bank"));
}

TEST_F(DataStoreTest, ValuesOfEachTypeReadBack) {
  struct IntCase {
    const char* key;
    int value;
  };
  for (const IntCase& c : {IntCase{"Bank", 15000}, {"Minus", -42}, {"Zero", 0}, {"Big", 2147483647}}) {
    DATA::SetInt(c.key, c.value);
    EXPECT_EQ(DATA::GetInt(c.key), c.value) << c.key;
  }
  // Compared without tolerance: the text form must keep enough digits to give back the very same
  // float, from tiny values up to nearly the largest.
  for (const float value : {0.5f, -1.25e-7f, 500.f, 0.1f, 3.4e38f}) {
    DATA::SetFloat("F", value);
    EXPECT_EQ(DATA::GetFloat("F"), value);
  }
  for (const bool value : {true, false}) {
    DATA::SetBool("B", value);
    EXPECT_EQ(DATA::GetBool("B"), value);
  }
  // "exactly8" fills a cipher block to the last byte, the edge case for padding.
  for (const char* text : {"", "null", "plain text", "ﻦﯾﺍ (A)", "exactly8"}) {
    DATA::SetString("S", text);
    EXPECT_EQ(DATA::GetString("S"), text);
  }
  DATA::SetColor("C", {0.25f, 0.5f, 0.75f, 1.f});
  EXPECT_EQ(DATA::GetColor("C"), engine::Color(0.25f, 0.5f, 0.75f, 1.f));
  EXPECT_EQ(DATA::GetFloat("CG"), 0.5f) << "a colour is four float entries";
  DATA::SetVector3("V", {1.f, -2.f, 3.5f});
  EXPECT_EQ(DATA::GetVector3("V"), engine::Vec3(1.f, -2.f, 3.5f));
  // Only the R entry exists, and each of the other three components falls back to 0 by itself.
  DATA::SetFloat("HalfR", 0.3f);
  EXPECT_EQ(DATA::GetColor("Half"), engine::Color(0.3f, 0, 0, 0));
  // A setter runs through SetString, so the text forms are visible to GetString.
  DATA::SetInt("Minus", -42);
  EXPECT_EQ(DATA::GetString("Minus"), "-42");
  // The loop above wrote false last, and booleans are stored as the words True and False.
  EXPECT_EQ(DATA::GetString("B"), "False");
}

TEST_F(DataStoreTest, BooleanTextIsReadWithoutRegardToCase) {
  for (const char* text : {"true", "TRUE", "True", "tRuE"}) {
    DATA::SetString("Flag", text);
    EXPECT_TRUE(DATA::GetBool("Flag")) << text;
  }
  DATA::SetString("Flag", "FALSE");
  EXPECT_FALSE(DATA::GetBool("Flag"));
}

// Decimal comma and thousands dot, as many of the players' locales write numbers.
struct CommaNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: a stream using this locale would write 15000 as 15.000.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(DataStoreTest, FloatTextDoesNotFollowTheLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // The C library and C++ streams keep separate locales, so both are switched. Neither named C
  // locale may be installed, but the facet below needs no installation. The new std::locale owns
  // that facet and deletes it.
  const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr || std::setlocale(LC_ALL, "fa_IR.UTF-8");
  const std::locale previousGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
  DATA::SetFloat("Sensor", 2.5f);
  DATA::SetInt("Bank", 15000);
  const std::string text = DATA::GetString("Sensor");
  const float read = DATA::GetFloat("Sensor");
  const std::string bank = DATA::GetString("Bank");
  // Results were collected first so that both locales are restored before any check can fail or
  // print.
  std::locale::global(previousGlobal);
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(bank, "15000");
  EXPECT_EQ(text, "2.5") << (switched ? "with a comma locale" : "no comma locale installed");
  EXPECT_EQ(read, 2.5f);
}

TEST_F(DataStoreTest, RewritingAKeyKeepsOneEntry) {
  DATA::SetInt("Bank", 1);
  DATA::SetInt("Bank", 2);
  store().Commit();
  EXPECT_EQ(DATA::GetInt("Bank"), 2);
  // The key enciphers to the same text each time, so the second write replaces the first entry
  // instead of adding one.
  EXPECT_EQ(store().Find(*DATA::en("Bank")), *DATA::en("2"));
}

TEST_F(DataStoreTest, PlainEntriesAndEncipheredEntriesNeverMeet) {
  // Written under the plain name, while DATA looks for the enciphered name, so the two entries
  // live side by side with values 1 and 7.
  store().SetInt("ActiveTraffic", 1);
  EXPECT_FALSE(DATA::Exist("ActiveTraffic"));
  EXPECT_EQ(DATA::GetInt("ActiveTraffic"), 0);
  DATA::SetInt("ActiveTraffic", 7);
  EXPECT_EQ(store().GetInt("ActiveTraffic"), 1);
  EXPECT_TRUE(DATA::Exist("ActiveTraffic"));
}

TEST_F(DataStoreTest, DamagedEntryReadsAsDefaultAndIsLoggedOnce) {
  struct Case {
    const char* what;
    std::string storedValue;
  };
  const Case cases[] = {
      {"not Base64", "%%%%"},
      {"Base64 of no cipher text", "AAAA"},
      {"cipher text of another pass phrase", "7AlumJexOPZKBZWyE9SL2w=="},
      {"text of another type", *DATA::en("lots")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    StoreRaw("Bank", c.storedValue);
    // Exist asks only whether the entry is there, not whether it can be read.
    EXPECT_TRUE(DATA::Exist("Bank"));
    EXPECT_EQ(DATA::GetInt("Bank"), 0);
    // The second read of the same damaged entry must add no second log line.
    EXPECT_EQ(DATA::GetInt("Bank"), 0);
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_TRUE(Logged("'Bank'"));
    EXPECT_EQ(store().Find(*DATA::en("Bank")), c.storedValue) << "the entry is left as it was";
    DATA::SetInt("Bank", 500);  // a fresh write makes it readable, and a later fault is reported again
    EXPECT_EQ(DATA::GetInt("Bank"), 500);
  }
  // This text deciphers well and is merely no boolean, so the string getter still returns it.
  StoreRaw("Ok", *DATA::en("Maybe"));
  EXPECT_FALSE(DATA::GetBool("Ok"));
  EXPECT_EQ(DATA::GetString("Ok"), "Maybe");
}

// Values are kept in memory once read; a change made to the store past DATA must still show.
TEST_F(DataStoreTest, AReadValueFollowsEveryLaterChangeToTheStore) {
  DATA::SetInt("Bank", 700);
  EXPECT_EQ(DATA::GetInt("Bank"), 700);
  EXPECT_EQ(DATA::GetInt("Gone"), 0);
  // The miss just read must not be remembered once the store gains the entry.
  StoreRaw("Gone", *DATA::en("12"));
  EXPECT_EQ(DATA::GetInt("Gone"), 12) << "a key first read as missing";
  StoreRaw("Bank", *DATA::en("800"));
  EXPECT_EQ(DATA::GetInt("Bank"), 800);
  store().DeleteKey(*DATA::en("Bank"));
  EXPECT_FALSE(DATA::Exist("Bank"));
  EXPECT_EQ(DATA::GetInt("Bank"), 0);
  DATA::SetColor("CAR_0_BodyColor", {0.25f, 0.5f, 0.75f, 1.f});
  EXPECT_EQ(DATA::GetColor("CAR_0_BodyColor"), engine::Color(0.25f, 0.5f, 0.75f, 1.f));
  EXPECT_EQ(store().Find(*DATA::en("CAR_0_BodyColorG")), DATA::en("0.5")) << "stored enciphered as before";
  store().DeleteAll();
  EXPECT_FALSE(DATA::Exist("Gone"));
  EXPECT_EQ(DATA::GetColor("CAR_0_BodyColor"), engine::Color(0, 0, 0, 0));
  DATA::SetInt("Bank", 5);
  // Committing must not disturb a value already held in memory.
  runtime().RunFrames(1);  // committed to the file
  EXPECT_EQ(DATA::GetInt("Bank"), 5);
}

// A key is echoed in the warning: a 10 MB one must not reach the terminal whole.
TEST_F(DataStoreTest, AHugeKeyIsCutInTheWarning) {
  // 10 << 20 is 10485760 bytes, the size the shortened warning has to state.
  const std::string key(10 << 20, 'K');
  StoreRaw(key, "%%%%");
  EXPECT_EQ(DATA::GetInt(key), 0);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_LT(logLines().front().size(), 1000u);
  EXPECT_NE(logLines().front().find("(10485760 bytes)"), std::string::npos) << logLines().front().substr(0, 300);
}

// A store re-enciphered by hand may hold "nan" or "inf"; std::clamp lets both through to a volume.
TEST_F(DataStoreTest, NumbersThatAreNotFiniteReadAsTheDefault) {
  for (const char* text : {"nan", "inf", "-inf", "infinity"}) {
    StoreRaw(SavedKeys::kMenuVol, *DATA::en(text));
    EXPECT_EQ(DATA::GetFloat(SavedKeys::kMenuVol), 0.f) << text;
  }
  EXPECT_TRUE(Logged("does not hold number text"));
}

TEST_F(DataStoreTest, AnotherPassPhraseSeesNoEarlierEntries) {
  DATA::SetInt("Bank", 900);
  // The entry stays in the store, but "Bank" now enciphers to a different name and is not found.
  // Going back to the first pass phrase brings the 900 back.
  DATA::SetPassPhrase("abcdefghijklmnopqrs");
  EXPECT_EQ(DATA::en("FirstInit"), "7AlumJexOPZKBZWyE9SL2w==");
  EXPECT_FALSE(DATA::Exist("Bank"));
  EXPECT_EQ(DATA::GetInt("Bank"), 0);
  DATA::SetPassPhrase(engine::Cipher::kDefaultPassPhrase);
  EXPECT_EQ(DATA::GetInt("Bank"), 900);
}

TEST_F(DataStoreTest, ANewRunStartsWithTheBuiltInPassPhraseAndReportsFaultsAgain) {
  StoreRaw("Bank", "not cipher text");
  EXPECT_EQ(DATA::GetInt("Bank"), 0);
  DATA::SetPassPhrase("abcdefghijklmnopqrs");
  // This is a second entry beside the damaged one, since the new pass phrase gives the key another
  // name. Both reach the file.
  DATA::SetInt("Bank", 900);
  runtime().RunFrames(1);  // the writes reach the file
  engine::RuntimeOptions options;
  options.dataDir = dataDir().string();
  {
    // Reads the same data folder with the built-in pass phrase, so it meets the damaged entry. The
    // fault is logged again although the first run had already reported it.
    engine::Runtime secondRun(options);
    EXPECT_EQ(DATA::PassPhrase(), engine::Cipher::kDefaultPassPhrase);
    ClearLog();
    EXPECT_EQ(DATA::GetInt("Bank"), 0);
    EXPECT_TRUE(Logged("'Bank' cannot be deciphered"));
  }
  // The pass phrase belongs to the run: once the second has ended, the first continues with its
  // own phrase and values.
  EXPECT_EQ(DATA::PassPhrase(), "abcdefghijklmnopqrs");
  EXPECT_EQ(DATA::GetInt("Bank"), 900);
}

TEST_F(DataStoreTest, DeviceIdentifierOffAndroidIsTheBridgeText) { EXPECT_EQ(DATA::FUAD(), "ABC123ABC"); }

}  // namespace
}  // namespace game
