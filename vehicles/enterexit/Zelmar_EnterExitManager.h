#pragma once
// Moves the on-foot character into and out of cars; one per map. Each frame it looks 1.5 m
// ahead of the character for a car it can get into, shows the enter button once the same
// car has been in reach for two frames, and turns the enter/exit key or button into a
// request. Getting in swaps the character's walking parts for the seated pose in the car,
// gives the car its camera, control and engine and makes it the player's; getting out puts
// the character back on its feet beside the car. A switch waits a second after the last
// one, and a car is left only at walking pace.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"
#include "vehicles/enterexit/Zelmar_EnterExitVehicle.h"

namespace game {

class Zelmar_EnterExitCharacterUICanvas;

class Zelmar_EnterExitManager final : public engine::Component {
  ENGINE_COMPONENT(Zelmar_EnterExitManager)

 public:
  static constexpr const char* kObjectName = "_ZelmarEnterExitManager";
  static constexpr const char* kEnterButtonName = "VehicleEnterButton";
  static constexpr float kReach = 1.5f;         // m, the reach ray's length
  static constexpr float kSwitchSeconds = 1;    // s between two switches
  // The character is drawn this much smaller seated than on foot.
  static constexpr float kSeatedScale = 1.1f / 1.2f;

  struct Zelmar_CharacterPlayer {
    engine::Ref<Zelmar_EnterExitPlayer> characterPlayer;
    engine::Ref<Zelmar_EnterExitVehicle> currentlyInThisVehicle;
  };

  void Fields(engine::FieldVisitor&) override {}

  // The scene's manager; made on an object of its own when there is none.
  static Zelmar_EnterExitManager* Instance();
  // The interaction button: gets into the car in reach, else out of the car sat in.
  void Interact();

  // Run-time state others read.
  std::vector<engine::Ref<engine::GameObject>> cachedMainCameras;
  std::vector<engine::Ref<Zelmar_EnterExitPlayer>> cachedPlayers;
  std::vector<engine::Ref<Zelmar_EnterExitVehicle>> cachedVehicles;
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> cachedCanvas;
  float enterExitTimer = 5;  // s since the last switch
  engine::Ref<Zelmar_EnterExitVehicle> targetVehicle;
  Zelmar_CharacterPlayer ZelmarCharacterPlayer;
  bool showGui = false;
  engine::Ref<engine::GameObject> enterButton;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void InteractionCheck();
  void ShowEnterButton(bool shown);
  void CacheCamera(engine::GameObject* rig);
  void PruneCaches();
  bool InOtherVehicle() const;
  void OnPlayerSpawned(Zelmar_EnterExitPlayer* player);
  void OnPlayerDestroyed(Zelmar_EnterExitPlayer* player);
  void OnVehicleSpawned(Zelmar_EnterExitVehicle* vehicle);
  void OnCanvasSpawned(Zelmar_EnterExitCharacterUICanvas* canvas);
  void Zelmar_Player_OnZelmarPlayerEnteredAVehicle(Zelmar_EnterExitPlayer* player, Zelmar_EnterExitVehicle* vehicle);
  void Zelmar_Player_OnZelmarPlayerExitedFromAVehicle(Zelmar_EnterExitPlayer* player, Zelmar_EnterExitVehicle* vehicle);
  void Seat(engine::GameObject& character, Zelmar_EnterExitVehicle& vehicle);
  void SwitchCameras(Zelmar_EnterExitVehicle& vehicle);

  engine::Vec3 onFootScale_{1.f};
};

}  // namespace game
