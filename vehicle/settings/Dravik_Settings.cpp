#include "vehicle/settings/Dravik_Settings.h"

#include "engine/core/Runtime.h"
#include "vehicle/settings/SharedVehicleSettings.h"

namespace game {

Dravik_Settings* Dravik_Settings::Instance() {
  return SharedVehicleSettings::Of(engine::Runtime::Current()).Get();
}

void Dravik_Settings::SetInstance(std::shared_ptr<Dravik_Settings> settings) {
  SharedVehicleSettings::Of(engine::Runtime::Current()).Set(std::move(settings));
}

void Dravik_Settings::Fields(engine::FieldVisitor& v) {
  using engine::Field;
  Field(v, "overrideFixedTimeStep", overrideFixedTimeStep);
  Field(v, "fixedTimeStep", fixedTimeStep);
  Field(v, "maxAngularVelocity", maxAngularVelocity);
  Field(v, "behaviorType", behaviorType);
  Field(v, "useFixedWheelColliders", useFixedWheelColliders);
  Field(v, "controllerType", controllerType);
  Field(v, "verticalInput", verticalInput);
  Field(v, "horizontalInput", horizontalInput);
  Field(v, "handbrakeKB", handbrakeKB);
  Field(v, "startEngineKB", startEngineKB);
  Field(v, "lowBeamHeadlightsKB", lowBeamHeadlightsKB);
  Field(v, "highBeamHeadlightsKB", highBeamHeadlightsKB);
  Field(v, "rightIndicatorKB", rightIndicatorKB);
  Field(v, "leftIndicatorKB", leftIndicatorKB);
  Field(v, "hazardIndicatorKB", hazardIndicatorKB);
  Field(v, "shiftGearUp", shiftGearUp);
  Field(v, "shiftGearDown", shiftGearDown);
  Field(v, "NGear", NGear);
  Field(v, "boostKB", boostKB);
  Field(v, "slowMotionKB", slowMotionKB);
  Field(v, "changeCameraKB", changeCameraKB);
  Field(v, "recordKB", recordKB);
  Field(v, "playbackKB", playbackKB);
  Field(v, "lookBackKB", lookBackKB);
  Field(v, "useAutomaticGear", useAutomaticGear);
  Field(v, "runEngineOnCreation", runEngineOnCreation);
  Field(v, "autoReverse", autoReverse);
  Field(v, "autoReset", autoReset);
  Field(v, "contactParticles", contactParticles);
  Field(v, "units", units);
  Field(v, "uiType", uiType);
  Field(v, "useTelemetry", useTelemetry);
  Field(v, "mobileController", mobileController);
  Field(v, "UIButtonSensitivity", UIButtonSensitivity);
  Field(v, "UIButtonGravity", UIButtonGravity);
  Field(v, "gyroSensitivity", gyroSensitivity);
  Field(v, "useLightsAsVertexLights", useLightsAsVertexLights);
  Field(v, "useLightProjectorForLightingEffect", useLightProjectorForLightingEffect);
  Field(v, "setTagsAndLayers", setTagsAndLayers);
  Field(v, "DravikLayer", DravikLayer);
  Field(v, "DravikTag", DravikTag);
  Field(v, "tagAllChildrenObjects", tagAllChildrenObjects);
  Field(v, "chassisJoint", chassisJoint);
  Field(v, "exhaustGas", exhaustGas);
  Field(v, "projector", projector);
  Field(v, "projectorIgnoreLayer", projectorIgnoreLayer);
  Field(v, "headLights", headLights);
  Field(v, "brakeLights", brakeLights);
  Field(v, "reverseLights", reverseLights);
  Field(v, "indicatorLights", indicatorLights);
  Field(v, "mirrors", mirrors);
  Field(v, "DravikMainCamera", DravikMainCamera);
  Field(v, "hoodCamera", hoodCamera);
  Field(v, "cinematicCamera", cinematicCamera);
  Field(v, "DravikCanvas", DravikCanvas);
  Field(v, "skidmarksManager", skidmarksManager);
  Field(v, "dontUseAnyParticleEffects", dontUseAnyParticleEffects);
  Field(v, "dontUseChassisJoint", dontUseChassisJoint);
  Field(v, "dontUseSkidmarks", dontUseSkidmarks);
  Field(v, "gearShiftingClips", gearShiftingClips);
  Field(v, "crashClips", crashClips);
  Field(v, "reversingClip", reversingClip);
  Field(v, "windClip", windClip);
  Field(v, "brakeClip", brakeClip);
  Field(v, "indicatorClip", indicatorClip);
  Field(v, "NOSClip", NOSClip);
  Field(v, "turboClip", turboClip);
  Field(v, "blowoutClip", blowoutClip);
  Field(v, "exhaustFlameClips", exhaustFlameClips);
  Field(v, "useSharedAudioSources", useSharedAudioSources);
  Field(v, "maxGearShiftingSoundVolume", maxGearShiftingSoundVolume);
  Field(v, "maxCrashSoundVolume", maxCrashSoundVolume);
  Field(v, "maxWindSoundVolume", maxWindSoundVolume);
  Field(v, "maxBrakeSoundVolume", maxBrakeSoundVolume);
}

}  // namespace game
