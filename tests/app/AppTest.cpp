// The executable as a user starts it: options, errors, headless runs.
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `arguments` are fixed strings of the tests, never outside input. `environment` is put
// before the command ("NAME=value ").
GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
  GameRun run;
  const std::string command = environment + "'" + GAME_EXECUTABLE + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("openroad-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
  }
  ~AppTest() override { std::filesystem::remove_all(dataDir_); }
  std::string DataDir() const { return "--data-dir '" + dataDir_.string() + "'"; }

  std::filesystem::path dataDir_;
};

struct BadUse {
  const char* arguments;
  const char* message;
};

TEST_F(AppTest, BadOptionsEndTheRunWithAMessage) {
  const BadUse cases[] = {
      {"--window 12x", "WIDTHxHEIGHT"},
      {"--window 0x720", "WIDTHxHEIGHT"},
      {"--screenshot shot.png", "needs --frames"},
      {"--frames -3", "--frames"},
      {"--input-script /no/such/script.txt", "--input-script"},
      {"--no-such-option", "no-such-option"},
  };
  for (const BadUse& c : cases) {
    const GameRun run = RunGame(std::string("--headless ") + c.arguments + " " + DataDir());
    EXPECT_NE(run.exitCode, 0) << c.arguments;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

TEST_F(AppTest, AnUnknownSceneIsNamedInTheError) {
  const GameRun run = RunGame("--headless --frames 3 --scene NoSuchScene " + DataDir());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("NoSuchScene"), std::string::npos) << run.output;
}

TEST_F(AppTest, AMalformedInputScriptIsReportedWithItsLine) {
  const auto script = dataDir_ / "script.txt";
  FILE* file = std::fopen(script.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("0.5 key down W\nsoon key up W\n", file);
  std::fclose(file);
  const GameRun run = RunGame("--headless --frames 3 --input-script '" + script.string() + "' " + DataDir());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

TEST_F(AppTest, AHeadlessRunOfTheFirstSceneEndsCleanlyAndKeepsItsSaveData) {
  const GameRun run = RunGame("--headless --frames 120 " + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "preferences.db"));
}

TEST_F(AppTest, AWindowedRunSavesItsLastFrameAsAPicture) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const auto shot = dataDir_ / "shot.png";
  // Mesa unloads its driver with allocations the leak checker can no longer name; leaks of
  // our own code are checked by the headless runs.
  const GameRun run = RunGame("--frames 60 --window 640x360 --screenshot '" + shot.string() + "' " + DataDir(),
                              "ASAN_OPTIONS=detect_leaks=0 ");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 360);
  const auto [darkest, brightest] = std::minmax_element(pixels, pixels + width * height * 3);
  EXPECT_GT(*brightest - *darkest, 60) << "the picture is blank";
  stbi_image_free(pixels);
}

}  // namespace
