#pragma once
// The active navigation mesh, its queries and its crowd. The map's NavMeshSurface hands it
// the mesh; agents join the crowd while enabled and on the mesh. Each frame, after the
// routines, agents take in where their objects were moved, the crowd steps (paths, local
// avoidance, acceleration) and agents write their objects back.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/System.h"

class dtCrowd;

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavQuery;

class NavSystem : public System {
 public:
  static constexpr int kMaxAgents = 512;

  NavSystem();
  ~NavSystem() override;

  void Animate() override;

  // Replaces the active mesh (null: none); agents on the old one leave it.
  void SetMesh(std::shared_ptr<const NavMeshData> mesh);
  const NavMeshData* Mesh() const { return mesh_.get(); }
  // Null while there is no mesh.
  const NavQuery* Query() const { return query_.get(); }
  dtCrowd* Crowd() const { return crowd_.get(); }

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  // The crowd's filter slot for an area mask.
  int FilterSlot(int areaMask);
  int FilterMask(int slot) const { return slotMasks_[static_cast<size_t>(slot)]; }

 private:
  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const;
  };
  std::shared_ptr<const NavMeshData> mesh_;
  std::unique_ptr<NavQuery> query_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  std::vector<NavMeshAgent*> agents_;
  std::array<int, 16> slotMasks_{};
  int slotsUsed_ = 0;
};

}  // namespace engine
