// The executable as a user starts it: options, errors, headless runs.
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// An exit code of -1 means that the command could not be started or did not end by a normal exit.
struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `arguments` are fixed strings of the tests, never outside input. `environment` is put
// before the command ("NAME=value ").
GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
  GameRun run;
  // The shell parses `arguments` unquoted, so tests must quote their own paths and may use shell
  // features such as command substitution. Only the executable's path is quoted here.
  const std::string command = environment + "'" + GAME_EXECUTABLE + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  // Reading has reached end of file by now, so the child cannot be stuck on a full pipe while
  // pclose waits for it.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    // The test's name is part of the path, so tests do not share saved data. Leftovers under the
    // same name are removed first, since several tests depend on a first run.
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
      {"--input-script /dev/zero", "not a regular file"},
      {"--no-such-option", "no-such-option"},
  };
  // Adds --headless and the test's own data folder to each case, so no case opens a window even if
  // its bad option were accepted.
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

// A newline in an option must not start a log line of its own.
TEST_F(AppTest, EchoedOptionsCannotForgeALogLine) {
  // The C++ literal passes backslash-n to the shell's printf, which turns it into a real newline
  // inside the scene name. The log must show it as the two characters again, never as a line break
  // followed by "[info]".
  const GameRun run = RunGame("--headless --frames 3 --scene \"$(printf 'Nowhere\\n[info] forged')\" " + DataDir());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Nowhere\\n[info] forged"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("\n[info] forged"), std::string::npos) << run.output;
}

// Started as a service manager or a terminal would stop it: the quit path runs.
TEST_F(AppTest, TerminateAndInterruptQuitCleanly) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const auto log = dataDir_ / "run.log";
    const std::string dataDir = dataDir_.string();
    const std::string logFile = log.string();
    // Forks directly instead of using RunGame: the test needs the game's own pid, with no shell
    // between that could take the signal in its place.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Runs in the child: both output streams go to the log, which is truncated so the second
      // signal's run does not see the first one's text.
      const int out = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(out, 2);
      execl(GAME_EXECUTABLE, GAME_EXECUTABLE, "--headless", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit ends the child without running the test program's exit
      // handlers a second time.
      _exit(127);
    }
    // Running once its first frames have saved the first-run values.
    for (int i = 0; i < 300 && !std::filesystem::exists(dataDir_ / "preferences.db-wal"); ++i) usleep(50'000);
    // The wait above gives up after 300 × 50 ms = 15 s; this adds a short margin after the file
    // appears.
    usleep(300'000);
    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Tells a handled signal, where the game exits by itself with a code, from one that killed the
    // process outright.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("Quitting on signal " + std::to_string(signal)), std::string::npos) << output;
    // Also matters to the next pass of the loop, which takes this file's return as the sign that
    // the new process is running.
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "preferences.db-wal")) << "the store was closed, its log folded in";
  }
}

TEST_F(AppTest, AMalformedInputScriptIsReportedWithItsLine) {
  const auto script = dataDir_ / "script.txt";
  FILE* file = std::fopen(script.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // The first line is valid and the second has a word where the time belongs, so the error must
  // count lines from 1 and name the second.
  std::fputs("0.5 key down W\nsoon key up W\n", file);
  std::fclose(file);
  const GameRun run = RunGame("--headless --frames 3 --input-script '" + script.string() + "' " + DataDir());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

TEST_F(AppTest, AHeadlessRunOfTheFirstSceneEndsCleanlyAndKeepsItsSaveData) {
  const GameRun run = RunGame("--headless --frames 120 " + DataDir());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // A headless run still writes its preferences to the folder given by --data-dir.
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
  // The final 3 asks stb for RGB whatever the file holds, which is why the scan below covers width
  // * height * 3 bytes; `channels` only reports the file's own count.
  unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 360);
  const auto [darkest, brightest] = std::minmax_element(pixels, pixels + width * height * 3);
  EXPECT_GT(*brightest - *darkest, 60) << "the picture is blank";
  stbi_image_free(pixels);
}

}  // namespace
