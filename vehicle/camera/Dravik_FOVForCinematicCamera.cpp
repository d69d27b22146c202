/*
 * Finds the rig above it once, on waking; without one the per-frame copy of the field of view is
 * skipped.
 */
#include "vehicle/camera/Dravik_FOVForCinematicCamera.h"

#include "vehicle/camera/Dravik_CinematicCamera.h"

namespace game {

void Dravik_FOVForCinematicCamera::Awake() { cinematicCamera_ = GetComponentInParent<Dravik_CinematicCamera>(); }

void Dravik_FOVForCinematicCamera::Update() {
  if (Dravik_CinematicCamera* rig = cinematicCamera_.Get()) rig->targetFOV = FOV;
}

}  // namespace game
