#pragma once
// Keys of the values kept through DATA (enciphered). Per-car keys are built by the
// callers from DATA::CAR, the car index and DATA's option suffixes.
#include <string_view>

namespace game {

struct SavedKeys {
  static constexpr std::string_view kFirstInit = "FirstInit";    // bool, written last on the first run
  static constexpr std::string_view kBank = "Bank";              // int, money
  static constexpr std::string_view kCarSelected = "CAR_Selected";  // int, selected car index
  static constexpr std::string_view kNissanBar = "NissanBar";    // bool
  static constexpr std::string_view kIsNight = "IsNight";        // bool, false = day
  static constexpr std::string_view kGraphic = "Graphic";        // int: 0, 2 or 5
  static constexpr std::string_view kCameraFar = "CameraFar";    // float: 150, 250 or 500 m
  static constexpr std::string_view kScreenReso = "ScreenReso";  // int: 1..4
  static constexpr std::string_view kParticleEffects = "ParticleEffects";  // bool
  static constexpr std::string_view kSkidMark = "SkidMark";      // bool
  static constexpr std::string_view kMenuVol = "MenuVol";        // float 0..1
  static constexpr std::string_view kEffectVol = "EffectVol";    // float 0..1
  static constexpr std::string_view kMusicVol = "MusicVol";      // float 0..1
  static constexpr std::string_view kControlWith = "ControlWith";  // int: 1, 2 or 3
  static constexpr std::string_view kGear = "Gear";              // int: 1 or 2
  static constexpr std::string_view kGearCar = "GearCar";        // int: 0 or 1
  static constexpr std::string_view kPedal = "Pedal";            // int: 1 or 2
  static constexpr std::string_view kSensor = "Sensor";          // float
  static constexpr std::string_view kTrafficState = "TrafficState";  // int: 1 = traffic on
  static constexpr std::string_view kTrafficMuch = "TrafficMuch";    // int: 5, 15 or 25
  static constexpr std::string_view kTrafficDis = "TrafficDis";      // int: 100, 200 or 300
  static constexpr std::string_view kDamageState = "DamageState";    // int: 0 = damage on
  static constexpr std::string_view kDamagePower = "DamagePower";    // int: 0..2
  static constexpr std::string_view kDamageProxy = "DamageProxy";    // int: 0..2
  static constexpr std::string_view kDamageInterplate = "DamageInterplate";  // int: 0..2
  static constexpr std::string_view kRaceMode = "RaceMode";              // int
  static constexpr std::string_view kChalosRaceMode = "ChalosRaceMode";  // int
  static constexpr std::string_view kPenoCharge = "PenoCharge";  // float
  static constexpr std::string_view kNosCharge = "NosCharge";    // float 0..1, remaining nitro
  static constexpr std::string_view kCurrentParkLevel = "CurrentParkLevel";  // int
  static constexpr std::string_view kParkingHelpBox = "ParkingHelpBox";      // bool
  static constexpr std::string_view kChatUserId = "ChatUserId";  // string, DATA::FUAD() at every start

  // Owned flag of car `index`: "CAR_" + index (bool). The first run owns cars 0..5.
  static constexpr int kStarterCars = 6;

  // Outfit of the on-foot character.
  static constexpr std::string_view kPlayerJacket = "Player_Jacket";  // int item index
  static constexpr std::string_view kPlayerPant = "Player_Pant";
  static constexpr std::string_view kPlayerShoe = "Player_Shoe";
  static constexpr std::string_view kPlayerTattoo = "Player_Tattoo";
  static constexpr std::string_view kPlayerHat = "Player_Hat";
  static constexpr std::string_view kPlayerMask = "Player_Mask";
  static constexpr std::string_view kPlayerHairColor = "Player_HairColor";  // colour
  static constexpr std::string_view kPlayerBearedColor = "Player_BearedColor";
  static constexpr std::string_view kPlayerJacketColor = "Player_JacketColor";
  static constexpr std::string_view kPlayerTopColor = "Player_TopColor";
  static constexpr std::string_view kPlayerPantColor = "Player_PantColor";
  static constexpr std::string_view kPlayerShoeColor = "Player_ShoeColor";
  static constexpr std::string_view kPlayerNecklace = "Player_Necklace";  // bool, accessory worn
  static constexpr std::string_view kPlayerWatch = "Player_Watch";
  static constexpr std::string_view kPlayerGlass = "Player_Glass";
  static constexpr std::string_view kPlayerGlove = "Player_Glove";
  static constexpr std::string_view kPlayerCyber = "Player_Cyber";
};

// Entries written to the preference store directly, in plain.
struct PlainKeys {
  static constexpr std::string_view kScreenFirstRun = "ScreenFirstRun";  // int, 1 once recorded
  static constexpr std::string_view kOriginalX = "OriginalX";            // int, native width px
  static constexpr std::string_view kOriginalY = "OriginalY";            // int, native height px
  static constexpr std::string_view kScreenResolutionWidth = "screenresolutionWid";  // int px
  static constexpr std::string_view kScreenResolutionHeight = "screenresolutionHi";  // int px
  static constexpr std::string_view kActiveTraffic = "ActiveTraffic";  // int: 0 = traffic on
  static constexpr std::string_view kActiveWanted = "ActiveWanted";    // int: 0 = police chase on
  static constexpr std::string_view kHintVehicleLocationFirst = "HintVehicleLocationFirst";  // int
  static constexpr std::string_view kAutoMusic = "AutoMusic";  // int
  static constexpr std::string_view kDefWhelee = "DefWhelee";  // int
  static constexpr std::string_view kRandomy = "Randomy";      // int
};

}  // namespace game
