/*
 * Gives access to the shared vehicle settings and lists their fields for a visitor. The instance
 * itself lives in SharedVehicleSettings, which also overwrites a few of the fields while the game
 * runs.
 */
#include "vehicle/settings/Dravik_Settings.h"

#include "engine/core/Runtime.h"
#include "vehicle/settings/SharedVehicleSettings.h"

namespace game {

// Goes through Of, not straight to the runtime's system, because Of also connects the settings to
// the game's events on first use. The result is null when loading failed.
Dravik_Settings* Dravik_Settings::Instance() {
  return SharedVehicleSettings::Of(engine::Runtime::Current()).Get();
}

void Dravik_Settings::SetInstance(std::shared_ptr<Dravik_Settings> settings) {
  SharedVehicleSettings::Of(engine::Runtime::Current()).Set(std::move(settings));
}

// A setting added to the class reaches the visitor only if it is listed here as well.
void Dravik_Settings::Fields(engine::FieldVisitor& v) {
  FIELD(v, overrideFixedTimeStep);
  FIELD(v, fixedTimeStep);
  FIELD(v, maxAngularVelocity);
  FIELD(v, behaviorType);
  FIELD(v, useFixedWheelColliders);
  FIELD(v, controllerType);
  FIELD(v, verticalInput);
  FIELD(v, horizontalInput);
  FIELD(v, handbrakeKB);
  FIELD(v, startEngineKB);
  FIELD(v, lowBeamHeadlightsKB);
  FIELD(v, highBeamHeadlightsKB);
  FIELD(v, rightIndicatorKB);
  FIELD(v, leftIndicatorKB);
  FIELD(v, hazardIndicatorKB);
  FIELD(v, shiftGearUp);
  FIELD(v, shiftGearDown);
  FIELD(v, NGear);
  FIELD(v, boostKB);
  FIELD(v, slowMotionKB);
  FIELD(v, changeCameraKB);
  FIELD(v, recordKB);
  FIELD(v, playbackKB);
  FIELD(v, lookBackKB);
  // The loaded value holds until the driving choices are applied with a saved gear choice of 0 or
  // 1.
  FIELD(v, useAutomaticGear);
  FIELD(v, runEngineOnCreation);
  FIELD(v, autoReverse);
  FIELD(v, autoReset);
  FIELD(v, contactParticles);
  FIELD(v, units);
  FIELD(v, uiType);
  FIELD(v, useTelemetry);
  // Replaced when driving choices are applied and the saved control is 1, 2 or 3; Joystick can
  // come only from elsewhere, as no saved number maps to it.
  FIELD(v, mobileController);
  FIELD(v, UIButtonSensitivity);
  FIELD(v, UIButtonGravity);
  FIELD(v, gyroSensitivity);
  FIELD(v, useLightsAsVertexLights);
  FIELD(v, useLightProjectorForLightingEffect);
  FIELD(v, setTagsAndLayers);
  FIELD(v, DravikLayer);
  FIELD(v, DravikTag);
  FIELD(v, tagAllChildrenObjects);
  FIELD(v, chassisJoint);
  FIELD(v, exhaustGas);
  FIELD(v, projector);
  FIELD(v, projectorIgnoreLayer);
  FIELD(v, headLights);
  FIELD(v, brakeLights);
  FIELD(v, reverseLights);
  FIELD(v, indicatorLights);
  FIELD(v, mirrors);
  FIELD(v, DravikMainCamera);
  FIELD(v, hoodCamera);
  FIELD(v, cinematicCamera);
  FIELD(v, DravikCanvas);
  FIELD(v, skidmarksManager);
  // Rewritten at each level loading event, so the loaded value does not last into a level.
  FIELD(v, dontUseAnyParticleEffects);
  FIELD(v, dontUseChassisJoint);
  // Rewritten from the saved skid mark choice whenever the driving choices change.
  FIELD(v, dontUseSkidmarks);
  FIELD(v, gearShiftingClips);
  FIELD(v, crashClips);
  FIELD(v, reversingClip);
  FIELD(v, windClip);
  FIELD(v, brakeClip);
  FIELD(v, indicatorClip);
  FIELD(v, NOSClip);
  FIELD(v, turboClip);
  FIELD(v, blowoutClip);
  FIELD(v, exhaustFlameClips);
  FIELD(v, useSharedAudioSources);
  FIELD(v, maxGearShiftingSoundVolume);
  FIELD(v, maxCrashSoundVolume);
  FIELD(v, maxWindSoundVolume);
  FIELD(v, maxBrakeSoundVolume);
}

}  // namespace game
