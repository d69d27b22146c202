/*
 * Sends each line to stderr, if its level is high enough, and then to all installed sinks. One
 * lock covers the sink list, the console level and the calls themselves, so lines from different
 * threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct SinkEntry {
  int id;
  Log::Sink sink;
};
// Built on first use, so logging works even during static initialization.
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
// Workers (asset and clip loaders) log too. Recursive: a sink may log or remove itself.
std::recursive_mutex& LogMutex() {
  static std::recursive_mutex mutex;
  return mutex;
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
  const std::lock_guard lock(LogMutex());
  if (level >= ConsoleLevel()) {
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  // Copy: a sink may remove itself while being called.
  const auto sinks = Sinks();
  for (const auto& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
  const std::lock_guard lock(LogMutex());
  static int next = 1;
  Sinks().push_back({next, std::move(sink)});
  // Ids count up from 1 and are not reused after a removal.
  return next++;
}

void Log::RemoveSink(int id) {
  const std::lock_guard lock(LogMutex());
  auto& sinks = Sinks();
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
  const std::lock_guard lock(LogMutex());
  ConsoleLevel() = level;
}

}  // namespace engine
