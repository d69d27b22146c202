#pragma once
// What the data of one place (a map bundle) may cost in memory once decoded: pictures at
// their pixel size, documents at their parsed size. Each load charges it before it
// decodes, so a few kilobytes of hostile files cannot claim gigabytes between them.
// Loaders on worker threads may charge it at once.
#include <atomic>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

class DecodeBudget {
 public:
  static constexpr uint64_t kUnlimited = std::numeric_limits<uint64_t>::max();

  explicit DecodeBudget(uint64_t bytes = kUnlimited) : limit_(bytes) {}

  // Takes `bytes` from what is left; false, taking nothing, with `error` when that is not
  // enough ("<what> would take 1024 MiB once decoded; this bundle may decode 1024 MiB in all").
  bool Charge(uint64_t bytes, const std::string& what, std::string& error);
  uint64_t Spent() const { return spent_.load(); }
  uint64_t Limit() const { return limit_; }

 private:
  const uint64_t limit_;
  std::atomic<uint64_t> spent_{0};
};

}  // namespace engine
