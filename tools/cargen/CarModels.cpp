/*
 * Builds the fixed table of cars that the generator turns into scene objects. The first call to
 * CarModels runs Build, which calls Make for each row to turn a body style into a full set of
 * shape and tuning figures, then switches on extras by index and scales power, torque and mass.
 * That order matters, since the later steps change figures Make has already filled in. The result
 * is kept for the life of the program, so later calls read the same list.
 */
#include "tools/cargen/CarModels.h"

namespace cargen {
namespace {

// Starts from CarModel's own defaults and overwrites just what sets the style apart, so changing a
// default in the struct also changes each style that doesn't name that field. A style with no case
// would come out with the default figures.
CarModel Make(std::string name, std::string price, BodyStyle style) {
  CarModel s;
  s.name = std::move(name);
  s.price = std::move(price);
  s.style = style;
  switch (style) {
    case BodyStyle::Hatch:
      s.length = 3.9f, s.width = 1.72f, s.bodyHeight = 0.72f, s.cabinHeight = 0.6f, s.cabinLength = 0.55f;
      s.cabinOffset = -0.12f, s.wheelbase = 2.45f, s.wheelRadius = 0.3f;
      s.mass = 1150, s.power = 80, s.torque = 200, s.redline = 6400, s.totalGears = 5, s.drive = Drive::FWD;
      // The weight share also places the centre of mass: BuildCar puts it (0.61 - 0.5) × 2.45,
      // about 0.27 m, ahead of the wheelbase's middle.
      s.dragArea = 0.66f, s.comHeight = 0.55f, s.frontWeight = 0.61f, s.grip = 0.9f;
      break;
    case BodyStyle::Sedan:
      s.torque = 300, s.comHeight = 0.53f;
      break;
    case BodyStyle::Coupe:
      s.length = 4.5f, s.bodyHeight = 0.62f, s.cabinHeight = 0.48f, s.cabinLength = 0.38f, s.rideHeight = 0.17f;
      s.wheelbase = 2.65f;
      s.mass = 1450, s.power = 190, s.torque = 400, s.redline = 7000, s.dragArea = 0.6f, s.comHeight = 0.49f;
      // Stiffness grows with the square of this frequency. Before the tuning steps a front corner
      // carries 1450 × 0.5 × 0.53, about 384 kg, and at 1.7 Hz needs about 43,800 N/m in roll.
      s.frontWeight = 0.53f, s.grip = 0.97f, s.springFrequency = 1.7f;
      break;
    case BodyStyle::Muscle:
      s.length = 4.8f, s.width = 1.9f, s.bodyHeight = 0.7f, s.cabinHeight = 0.48f, s.cabinLength = 0.36f;
      s.cabinOffset = -0.1f, s.wheelbase = 2.85f, s.wheelRadius = 0.35f, s.wheelWidth = 0.3f;
      s.mass = 1750, s.power = 320, s.torque = 600, s.redline = 6500, s.dragArea = 0.75f, s.comHeight = 0.52f;
      s.frontWeight = 0.54f, s.grip = 0.97f, s.springFrequency = 1.6f;
      break;
    case BodyStyle::Sports:
      s.length = 4.4f, s.width = 1.88f, s.bodyHeight = 0.55f, s.cabinHeight = 0.45f, s.cabinLength = 0.36f;
      s.cabinOffset = -0.06f, s.rideHeight = 0.14f, s.wheelbase = 2.55f, s.wheelRadius = 0.33f, s.wheelWidth = 0.28f;
      s.mass = 1450, s.power = 300, s.torque = 500, s.redline = 7500, s.totalGears = 5, s.dragArea = 0.7f, s.comHeight = 0.46f;
      s.frontWeight = 0.45f, s.rollCentre = 0.06f, s.grip = 1.09f, s.springFrequency = 1.8f;
      s.suspensionDistance = 0.15f, s.shiftTime = 0.15f, s.launchControl = true, s.spoiler = true;
      break;
    case BodyStyle::Super:
      // So low a body hits the cap in Sill: the top is at 0.15 + 0.5 = 0.65 m, so the sill drops
      // from 0.425 to 0.35 m to keep the painted panel 0.3 m tall.
      s.length = 4.6f, s.width = 2.0f, s.bodyHeight = 0.5f, s.cabinHeight = 0.42f, s.cabinLength = 0.32f;
      s.cabinOffset = 0.0f, s.rideHeight = 0.15f, s.wheelbase = 2.7f, s.wheelRadius = 0.34f, s.wheelWidth = 0.32f;
      // Mid-engined: the drive goes mostly to the rear, which carries most of the weight under
      // power; a dual-clutch box changes gear with hardly a break in the drive.
      s.mass = 1550, s.power = 470, s.torque = 750, s.redline = 8200, s.totalGears = 6, s.drive = Drive::Biased;
      // Read just for Drive::Biased, where Controller turns it into a percentage, here 70.
      s.rearDriveShare = 0.7f;
      s.dragArea = 0.8f, s.comHeight = 0.43f, s.frontWeight = 0.42f, s.rollCentre = 0.06f, s.grip = 1.13f;
      s.springFrequency = 1.9f, s.suspensionDistance = 0.12f, s.shiftTime = 0.04f, s.launchControl = true;
      s.spoiler = true;
      // AntiRollBar then gives 0 for both axles, and Wheels puts the whole roll stiffness in the
      // springs.
      s.antiRollShare = 0;
      break;
    case BodyStyle::Suv:
    case BodyStyle::Taxi:
      s.length = 4.7f, s.width = 1.95f, s.bodyHeight = 0.9f, s.cabinHeight = 0.7f, s.cabinLength = 0.58f;
      s.cabinOffset = -0.1f, s.rideHeight = 0.3f, s.wheelbase = 2.8f, s.wheelRadius = 0.4f, s.wheelWidth = 0.28f;
      s.mass = 1950, s.power = 180, s.torque = 450, s.redline = 6000, s.drive = Drive::AWD, s.dragArea = 1.0f;
      s.comHeight = 0.66f, s.frontWeight = 0.56f, s.rollCentre = 0.12f, s.grip = 0.92f;
      s.suspensionDistance = 0.28f, s.springFrequency = 1.5f;
      break;
    case BodyStyle::Pickup:
      s.length = 5.2f, s.width = 1.95f, s.bodyHeight = 0.85f, s.cabinHeight = 0.7f, s.cabinLength = 0.3f;
      // The cab sits forward and short to leave room for the bed, which Body runs from 0.1 m
      // behind the cab to 0.1 m before the tail, here about 2.04 m.
      s.cabinOffset = 0.08f, s.rideHeight = 0.32f, s.wheelbase = 3.1f, s.wheelRadius = 0.4f, s.wheelWidth = 0.28f;
      s.mass = 2150, s.power = 200, s.torque = 500, s.redline = 5800, s.totalGears = 5, s.drive = Drive::RWD;
      s.dragArea = 1.25f, s.comHeight = 0.68f, s.frontWeight = 0.55f, s.rollCentre = 0.12f, s.grip = 0.97f;
      s.suspensionDistance = 0.3f, s.springFrequency = 1.5f;
      break;
    case BodyStyle::Van:
      s.length = 5.0f, s.width = 1.95f, s.bodyHeight = 1.0f, s.cabinHeight = 0.95f, s.cabinLength = 0.8f;
      s.cabinOffset = -0.08f, s.rideHeight = 0.25f, s.wheelbase = 3.0f, s.wheelRadius = 0.36f, s.wheelWidth = 0.25f;
      s.mass = 2300, s.power = 120, s.torque = 350, s.redline = 4800, s.totalGears = 6, s.drive = Drive::FWD;
      s.dragArea = 1.3f, s.comHeight = 0.7f, s.frontWeight = 0.58f, s.rollCentre = 0.12f, s.grip = 0.96f;
      s.suspensionDistance = 0.25f, s.springFrequency = 1.5f;
      break;
    case BodyStyle::Electric:
      s.length = 4.7f, s.width = 1.9f, s.bodyHeight = 0.68f, s.cabinHeight = 0.55f, s.cabinLength = 0.5f;
      s.cabinOffset = -0.04f, s.rideHeight = 0.16f, s.wheelbase = 2.9f;
      // With one gear, Controller drops the clutch inertia and first-gear margin even though
      // launchControl stays false.
      s.mass = 1900, s.power = 300, s.torque = 600, s.redline = 15000, s.totalGears = 1, s.drive = Drive::AWD;
      s.speedLimit = 225;
      s.dragArea = 0.55f, s.comHeight = 0.47f, s.frontWeight = 0.5f, s.grip = 0.97f, s.exhaust = false;
      s.springFrequency = 1.35f;  // soft springs under the battery's weight
      break;
  }
  return s;
}

std::vector<CarModel> Build() {
  using S = BodyStyle;
  // A car's place here is its index. Inserting or reordering rows moves the extras set by number
  // below and the tuning steps onto other cars.
  std::vector<CarModel> cars = {
      Make("Sahand", "5,000", S::Hatch),
      Make("Alvand", "8,000", S::Sedan),
      Make("Karun", "6,000", S::Hatch),
      Make("Dena", "9,000", S::Sedan),
      Make("Tochal", "12,000", S::Coupe),
      Make("Arvand", "15,000", S::Suv),
      Make("Zagros", "25,000", S::Sedan),
      Make("Sabalan", "40,000", S::Coupe),
      Make("Hirmand", "55,000", S::Muscle),
      Make("Taftan", "70,000", S::Suv),
      Make("Binalud", "85,000", S::Muscle),
      Make("Golestan", "100,000", S::Sports),
      Make("Kavir", "120,000", S::Coupe),
      Make("Shahin", "140,000", S::Taxi),
      Make("Toufan", "160,000", S::Sports),
      Make("Simorgh", "190,000", S::Sports),
      Make("Kaveh", "220,000", S::Muscle),
      Make("Rakhsh", "260,000", S::Super),
      Make("Arash", "300,000", S::Super),
      Make("Babr", "340,000", S::Super),
      Make("Palang", "380,000", S::Sports),
      Make("Yuz", "420,000", S::Pickup),
      Make("Oghab", "500,000", S::Super),
      Make("Baz", "600,000", S::Electric),
      Make("Damavand", "750,000", S::Van),
  };
  // The roof bar goes on car 13; cars 13, 21 and 24 have no spoiler; car 23 is electric; car
  // 11 shows its calipers and suspension arms.
  cars[13].roofBar = true;
  // Coupe and Muscle leave the spoiler off, so these two cars get theirs here.
  cars[7].spoiler = true;
  cars[16].spoiler = true;
  cars[11].suspensionParts = true;
  // Tuning steps so cars of one style still drive differently.
  for (size_t i = 0; i < cars.size(); ++i) {
    // Runs 0, 0.04, 0.08, 0.12, 0.16 and starts again every five cars.
    const float step = static_cast<float>(i % 5) * 0.04f;
    cars[i].power *= 1.0f + step;
    cars[i].torque *= 1.0f + step;
    // Mass falls at half the rate: car 9, an Suv with step 0.16, goes from 180 to 208.8 kW and
    // from 1950 to 1794 kg. Spring rates are worked out later from this mass, so the ride
    // frequency holds.
    cars[i].mass *= 1.0f - step * 0.5f;
  }
  return cars;
}

}  // namespace

const std::vector<CarModel>& CarModels() {
  // Built once, on first use, and never changed afterwards, so references to its entries stay
  // valid until the program shuts down.
  static const std::vector<CarModel> cars = Build();
  return cars;
}

}  // namespace cargen
