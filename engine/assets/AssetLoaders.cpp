/*
 * Keeps one process-wide table of asset kinds, which registrations fill and lookups scan from the
 * front. Extensions are lowered both when stored and when asked for, so case never decides a
 * match.
 */
#include "engine/assets/AssetLoaders.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

// A deque keeps the kinds where they are, so that pointers handed out stay valid.
std::deque<AssetLoaders::Kind>& Table() {
  static std::deque<AssetLoaders::Kind> table;
  return table;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taking unsigned char matters: std::tolower is undefined for negative values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

void AssetLoaders::Add(Kind kind) {
  for (auto& ext : kind.extensions) ext = Lower(ext);
  for (auto& existing : Table()) {
    if (existing.name == kind.name) {
      // Assigned in place, so a pointer handed out by ForType stays valid and now shows the new
      // registration.
      existing = std::move(kind);
      return;
    }
  }
  Table().push_back(std::move(kind));
}

const AssetLoaders::Kind* AssetLoaders::ForType(std::type_index type) {
  for (const auto& kind : Table()) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

bool AssetLoaders::IsKnownExtension(std::string_view extension) {
  const std::string wanted = Lower(extension);
  return std::any_of(Table().begin(), Table().end(), [&wanted](const Kind& kind) {
    return std::find(kind.extensions.begin(), kind.extensions.end(), wanted) != kind.extensions.end();
  });
}

}  // namespace engine
