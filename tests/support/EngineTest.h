#pragma once
// Fixture for headless tests: a fresh runtime and an empty data folder per test, and a
// log capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  engine::Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Every line logged since the test began (or since ClearLog).
  const std::vector<std::string>& logLines() const { return log_; }
  bool Logged(const std::string& fragment) const;
  void ClearLog() { log_.clear(); }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::vector<std::string> log_;
  int sink_ = 0;
};
