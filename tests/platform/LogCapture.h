/*
 * A sink added to Log copies the text and level of what it receives into a list that tests search.
 * Copying is barred because the sink holds this object's address.
 */
#pragma once
// Collects the log lines written while it lives.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogCapture {
 public:
  LogCapture() : id_(Log::AddSink([this](LogLevel level, std::string_view text) {
      lines_.push_back({level, std::string(text)});
    })) {}
  ~LogCapture() { Log::RemoveSink(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines below `atLeast` do not count, so by default anything under Info is passed over.
  bool Contains(std::string_view part, LogLevel atLeast = LogLevel::Info) const {
    for (const auto& line : lines_) {
      if (line.level >= atLeast && line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::string All() const {
    std::string all;
    for (const auto& line : lines_) all += line.text + "\n";
    return all;
  }

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };
  int id_;
  std::vector<Line> lines_;
};

}  // namespace engine
