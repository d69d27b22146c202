/*
 * Gathers quads and fans into shared vertex and index arrays and splits the indices into draw
 * commands. SetState only records the wanted state; Current opens a command when geometry arrives
 * and the last command does not match. New indices go only to the last command, so each command's
 * run stays contiguous and drawing order is the order of the calls.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

// Clearing the vectors keeps their capacity, so a list reused each frame soon stops allocating.
void UiDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  state_ = {};
  solid_ = false;
}

void UiDrawList::SetState(std::shared_ptr<const Texture> texture, const GlyphAtlas* atlas,
                          const StencilState& stencil, bool worldSpace) {
  solid_ = texture == nullptr && atlas == nullptr;
  // Example: a plain quad after text takes over the text's atlas, so Current finds a match and one
  // command draws both. solid_ stays true and makes the vertices carry kSolidUv.
  if (solid_ && !commands_.empty()) {
    const UiDrawCommand& last = commands_.back();
    if (last.stencil == stencil && last.worldSpace == worldSpace) {
      // Keep the open command's texture: solid vertices ignore it.
      state_.texture = last.texture;
      state_.atlas = last.atlas;
      state_.stencil = stencil;
      state_.worldSpace = worldSpace;
      return;
    }
  }
  state_.texture = std::move(texture);
  state_.atlas = atlas;
  state_.stencil = stencil;
  state_.worldSpace = worldSpace;
}

// The reference holds only until the next command is added, so callers use it at once.
UiDrawCommand& UiDrawList::Current() {
  const auto count = static_cast<uint32_t>(indices_.size());
  if (!commands_.empty()) {
    UiDrawCommand& last = commands_.back();
    if (last.texture == state_.texture && last.atlas == state_.atlas && last.stencil == state_.stencil &&
        last.worldSpace == state_.worldSpace) {
      return last;
    }
  }
  UiDrawCommand command = state_;
  command.firstIndex = count;
  command.indexCount = 0;
  commands_.push_back(std::move(command));
  return commands_.back();
}

void UiDrawList::AddQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], const Vec4& color) {
  UiDrawCommand& command = Current();
  const auto base = static_cast<uint32_t>(vertices_.size());
  if (solid_) {
    const Vec2 solid(kSolidUv);
    vertices_.insert(vertices_.end(), {UiVertex{corners[0], solid, color}, UiVertex{corners[1], solid, color},
                                       UiVertex{corners[2], solid, color}, UiVertex{corners[3], solid, color}});
  } else {
    vertices_.insert(vertices_.end(), {UiVertex{corners[0], uvs[0], color}, UiVertex{corners[1], uvs[1], color},
                                       UiVertex{corners[2], uvs[2], color}, UiVertex{corners[3], uvs[3], color}});
  }
  // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the first corner to the third.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  command.indexCount += 6;
}

void UiDrawList::AddFan(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs, const Vec4& color) {
  // Fewer than three points enclose no area, and each point needs its own texture coordinate.
  if (points.size() < 3 || uvs.size() != points.size()) return;
  UiDrawCommand& command = Current();
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], solid_ ? Vec2(kSolidUv) : uvs[i], color});
  // n points give n - 2 triangles: five points make three, or nine indices.
  for (uint32_t i = 1; i + 1 < points.size(); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
    command.indexCount += 3;
  }
}

// Indices are shifted by the vertices already here: with 8 present, index 2 becomes 10. The call
// leaves the last copied command's state set, so call SetState before adding more geometry.
void UiDrawList::Append(const UiDrawList& other, const StencilState& stencil) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  for (const UiDrawCommand& command : other.commands_) {
    SetState(command.texture, command.atlas, stencil, command.worldSpace);
    UiDrawCommand& current = Current();
    for (uint32_t i = 0; i < command.indexCount; ++i) indices_.push_back(base + other.indices_[command.firstIndex + i]);
    current.indexCount += command.indexCount;
  }
}

}  // namespace engine
