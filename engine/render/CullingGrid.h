#pragma once
// Renderers whose bounds follow their transform, filed by the square of the ground plane
// their bounds' centre stands in. Each square keeps the box around its renderers, so a
// camera tests a few hundred squares and then only the renderers of the squares it sees,
// instead of every renderer of the map. A renderer that moves is filed again (Place).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

class Renderer;

class CullingGrid {
 public:
  static constexpr float kCellSize = 64.f;  // m

  // Files the renderer by `bounds`, or moves it there.
  void Place(Renderer& renderer, const Bounds& bounds);
  void Remove(Renderer& renderer);
  bool Empty() const { return count_ == 0; }

  // Calls visit(renderer, bounds) for every renderer of each square `seen` accepts
  // (seen(const Bounds&) -> bool, given the box around the square's renderers).
  template <class Seen, class Visit>
  void Query(const Seen& seen, const Visit& visit) {
    for (Cell& cell : cells_) {
      if (cell.members.empty()) continue;
      if (cell.stale) Refit(cell);
      if (!seen(cell.bounds)) continue;
      for (const Member& m : cell.members) visit(*m.renderer, m.bounds);
    }
  }

 private:
  struct Member {
    Renderer* renderer;
    Bounds bounds;
  };
  struct Cell {
    std::vector<Member> members;
    Bounds bounds;
    bool stale = false;  // a member left or shrank: the box is refitted before the next query
  };
  static void Refit(Cell& cell);
  int CellFor(const Vec3& point);

  std::unordered_map<int64_t, int> cellByKey_;
  std::vector<Cell> cells_;
  size_t count_ = 0;
};

}  // namespace engine
