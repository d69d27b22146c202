/*
 * Keeps renderers in per-square member arrays and stores each one's cell and slot on the renderer
 * itself, so moving or removing it needs no search. Place and Remove must keep those two numbers
 * in step with the arrays. Cells are added on first use and stay, even when empty, so a stored
 * cell index remains valid.
 */
#include "engine/render/CullingGrid.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

int64_t KeyOf(const Vec3& point) {
  // Far-off or broken positions share the outermost squares rather than overflowing.
  const auto square = [](float v) {
    const float s = std::floor(v / CullingGrid::kCellSize);
    // The clamp keeps the number within 32 bits for the key; NaN and infinity go to square 0.
    return static_cast<int64_t>(std::isfinite(s) ? std::fmax(-1e6f, std::fmin(1e6f, s)) : 0.f);
  };
  // x takes the high half and z the low half. The mask stops a negative z from spreading its sign
  // bits over x: squares (1, -1) give 0x1ffffffff.
  return static_cast<int64_t>((static_cast<uint64_t>(square(point.x)) << 32) ^
                              (static_cast<uint64_t>(square(point.z)) & 0xffffffffu));
}

}  // namespace

int CullingGrid::CellFor(const Vec3& point) {
  const auto [it, added] = cellByKey_.try_emplace(KeyOf(point), static_cast<int>(cells_.size()));
  if (added) cells_.emplace_back();
  return it->second;
}

void CullingGrid::Place(Renderer& renderer, const Bounds& bounds) {
  // Looked up before any reference into cells_ is taken, since adding a cell can move them all.
  const int cell = CellFor(bounds.center);
  if (renderer.cullCell_ == cell) {
    Cell& c = cells_[static_cast<size_t>(cell)];
    c.members[static_cast<size_t>(renderer.cullSlot_)].bounds = bounds;
    // A renderer moving inside its square only ever widens the square's box; that costs
    // a look at the square, never a renderer left out.
    if (c.members.size() == 1) {
      c.bounds = bounds;
    } else {
      c.bounds.Encapsulate(bounds);
    }
    return;
  }
  Remove(renderer);
  Cell& c = cells_[static_cast<size_t>(cell)];
  if (c.members.empty()) {
    // An empty cell still holds the box of renderers that left, so it is replaced, not widened.
    c.bounds = bounds;
    c.stale = false;
  } else {
    c.bounds.Encapsulate(bounds);
  }
  renderer.cullCell_ = cell;
  renderer.cullSlot_ = static_cast<int>(c.members.size());
  c.members.push_back({&renderer, bounds});
  ++count_;
}

void CullingGrid::Remove(Renderer& renderer) {
  if (renderer.cullCell_ < 0) return;
  Cell& c = cells_[static_cast<size_t>(renderer.cullCell_)];
  const size_t slot = static_cast<size_t>(renderer.cullSlot_);
  // The last member fills the gap and learns its new slot: removing slot 1 of 5 moves member 4 to
  // slot 1.
  if (slot + 1 != c.members.size()) {
    c.members[slot] = c.members.back();
    c.members[slot].renderer->cullSlot_ = static_cast<int>(slot);
  }
  c.members.pop_back();
  c.stale = true;
  renderer.cullCell_ = renderer.cullSlot_ = -1;
  --count_;
}

// Needs at least one member; Query skips empty cells before it calls this.
void CullingGrid::Refit(Cell& cell) {
  cell.stale = false;
  cell.bounds = cell.members.front().bounds;
  for (const Member& m : cell.members) cell.bounds.Encapsulate(m.bounds);
}

}  // namespace engine
