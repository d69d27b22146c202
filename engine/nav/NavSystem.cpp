/*
 * Keeps a list of registered agents that outlasts any one mesh, and steers them through a Detour
 * crowd built for the current mesh. Swapping the mesh rebuilds the crowd and places the listed
 * agents again, so crowd indices and filter slots hold only until the next swap. The list holds
 * raw pointers and owns no agent.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>

#include <DetourCrowd.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavQuery.h"

namespace engine {
namespace {

// Largest agent radius the crowd's neighbour grid is sized for (m); larger agents still work.
constexpr float kMaxAgentRadius = 2.f;

}  // namespace

void NavSystem::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavSystem::NavSystem() = default;

NavSystem::~NavSystem() {
  for (NavMeshAgent* agent : agents_) {
    agent->crowdIndex_ = -1;
    agent->nav_ = nullptr;
  }
}

void NavSystem::SetMesh(std::shared_ptr<const NavMeshData> mesh) {
  for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
  // The crowd was initialised with a pointer into the old mesh, so it is freed before that mesh is
  // released.
  crowd_.reset();
  query_.reset();
  mesh_ = std::move(mesh);
  slotsUsed_ = 0;
  if (!mesh_) return;
  query_ = std::make_unique<NavQuery>(*mesh_);
  crowd_.reset(dtAllocCrowd());
  if (!crowd_->init(kMaxAgents, kMaxAgentRadius, &mesh_->Mesh())) {
    Log::Error("navigation crowd could not be set up");
    crowd_.reset();
    return;
  }
  // Claims slot 0 for all areas before any agent is placed, which lets FilterSlot fall back to 0.
  FilterSlot(-1);
  for (NavMeshAgent* agent : agents_) agent->Place(*this);
}

void NavSystem::Add(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
  agent.nav_ = this;
  if (crowd_) agent.Place(*this);
}

void NavSystem::Remove(NavMeshAgent& agent) {
  agent.Leave(*this);
  agent.nav_ = nullptr;
  std::erase(agents_, &agent);
}

// Equal masks share a slot, and only SetMesh frees slots. Of the 16, -1 holds the first, so the
// sixteenth other mask gets slot 0.
int NavSystem::FilterSlot(int areaMask) {
  for (int i = 0; i < slotsUsed_; ++i)
    if (slotMasks_[static_cast<size_t>(i)] == areaMask) return i;
  if (!crowd_) return 0;
  if (slotsUsed_ == static_cast<int>(slotMasks_.size())) {
    Log::Warning(Str("navigation: more than ", slotMasks_.size(), " area masks; mask ", areaMask, " uses all areas"));
    return 0;
  }
  const int slot = slotsUsed_++;
  slotMasks_[static_cast<size_t>(slot)] = areaMask;
  *crowd_->getEditableFilter(slot) = NavQuery::Filter(areaMask);
  return slot;
}

void NavSystem::Animate() {
  if (!crowd_) return;
  const float dt = Time::DeltaTime();
  // Index loops: an agent that falls off the mesh leaves the crowd, not this list.
  for (size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent& agent = *agents_[i];
    // An agent without a place in the crowd tries again each frame.
    if (agent.crowdIndex_ < 0 && !agent.Place(*this)) continue;
    agent.BeforeStep(*this);
  }
  if (dt <= 0) return;
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* agent : agents_)
    if (agent->crowdIndex_ >= 0) agent->AfterStep(dt);
}

}  // namespace engine
