#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {
struct SinkEntry {
  int id;
  Log::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
LogLevel& ConsoleLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (level >= ConsoleLevel()) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  // Copy: a sink may remove itself while being called.
  const auto sinks = Sinks();
  for (const auto& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
  static int next = 1;
  Sinks().push_back({next, std::move(sink)});
  return next++;
}

void Log::RemoveSink(int id) {
  auto& sinks = Sinks();
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleLevel(LogLevel level) { ConsoleLevel() = level; }

}  // namespace engine
