/*
 * Derives the drone's forces, ramp steps and altitude limit from its stored levels and copies them
 * into the flight model. Levels are clamped as they are read, go through fixed linear formulas and
 * reach the model in one copy. Drag and the sensitivities take a separate path, straight from the
 * store to the body and the model.
 */
#include "game/flight/flight_parameters.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/log.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"

namespace velkor::flight {
namespace {

int LevelInRange(int level, std::string_view what) {
    const int kept = std::clamp(level, kMinPropertyLevel, kMaxPropertyLevel);
    // A string_view need not end in a null character, so its length is passed as the int that %.*s
    // expects.
    if (kept != level)
        engine::Log(engine::LogLevel::Warning, "stored %.*s level %d is out of range; using %d",
                    static_cast<int>(what.size()), what.data(), level, kept);
    return kept;
}

void SetIfFinite(float& field, float value) {
    if (std::isfinite(value)) field = value;
}

}  // namespace

// Uses the levels as given; the clamping happens in ReadPropertyLevels. Speed 1 gives a force of
// (8 + 85) × 2 = 186 and speed 10 gives 330; altitude 1 gives a limit of 400 and altitude 10 gives
// 1300.
FlightParameters FlightParametersForLevels(const PropertyLevels& levels, float bodyDrag,
                                           float bodyMass) {
    const auto s = static_cast<float>(levels.speed);
    const auto a = static_cast<float>(levels.acceleration);
    const auto h = static_cast<float>(levels.altitude);
    FlightParameters p;
    p.judejimoJega = (s * 8.0f + 85.0f) * 2.0f;
    p.kilimoJega = p.judejimoJega;
    p.apsisukimoJega = (s * 0.12f + 2.5f) * 2.0f;
    // Negative means down in FlightModel::Vertical. At speed 1 with drag 1 and mass 1 this is -186
    // + 80 = -106.
    p.leidimosiJega = -((s * 8.0f + 85.0f) * 2.0f) + 80.0f * bodyDrag * bodyMass;
    p.apsisukimoKoefZingsnis = a * 0.001f + 0.04f;
    p.akseleracijosZingsnisKilimo = (a * 0.005f + 0.03f) * 3.0f;
    p.akseleracijosZingsnisLeidimosi = p.akseleracijosZingsnisKilimo;
    p.akseleracijosZingsnisIPrieki = (a * 0.005f + 0.025f) * 3.0f;
    p.aukscioRibojimasAktualus = h * 100.0f + 300.0f;
    return p;
}

PropertyLevels ReadPropertyLevels(const engine::SettingsStore& store, int drone) {
    PropertyLevels levels;
    levels.acceleration =
        LevelInRange(store.GetInt(keys::DroneAcceleration(drone)), "acceleration");
    levels.speed = LevelInRange(store.GetInt(keys::DroneSpeed(drone)), "speed");
    levels.altitude = LevelInRange(store.GetInt(keys::DroneAltitude(drone)), "altitude");
    levels.battery = LevelInRange(store.GetInt(keys::DroneBattery(drone)), "battery");
    return levels;
}

FlightParameters ReadFlightParameters(const engine::SettingsStore& store, int drone, float bodyDrag,
                                      float bodyMass) {
    return FlightParametersForLevels(ReadPropertyLevels(store, drone), bodyDrag, bodyMass);
}

// The ramps, command flags and sensitivities are left alone, so a running flight goes on with the
// new values. A field added to FlightParameters has to be copied here too.
void ApplyFlightParameters(FlightModel& model, const FlightParameters& p) {
    model.judejimoJega = p.judejimoJega;
    model.kilimoJega = p.kilimoJega;
    model.apsisukimoJega = p.apsisukimoJega;
    model.leidimosiJega = p.leidimosiJega;
    model.apsisukimoKoefZingsnis = p.apsisukimoKoefZingsnis;
    model.akseleracijosZingsnisKilimo = p.akseleracijosZingsnisKilimo;
    model.akseleracijosZingsnisLeidimosi = p.akseleracijosZingsnisLeidimosi;
    model.akseleracijosZingsnisIPrieki = p.akseleracijosZingsnisIPrieki;
    model.aukscioRibojimasAktualus = p.aukscioRibojimasAktualus;
}

// Level 1 lasts 40 seconds and level 10 lasts 310; a level of 0 is treated as 1.
float BatterySegmentSeconds(int batteryLevel) {
    return static_cast<float>(LevelInRange(batteryLevel, "battery")) * 30.0f + 10.0f;
}

// The descent force is not recomputed here. For a new drag to count in it, the parameters must be
// read and applied again afterwards with the body's updated drag.
void SetDroneProperties(FlightModel& model, engine::RigidBody& body,
                        const engine::SettingsStore& store) {
    SetIfFinite(body.drag, store.GetFloat(keys::kDrag));
    SetIfFinite(body.angularDrag, store.GetFloat(keys::kDragAng));
    SetIfFinite(model.upSens, store.GetFloat(keys::kUpSens));
    SetIfFinite(model.downSens, store.GetFloat(keys::kDownSens));
    SetIfFinite(model.movSens, store.GetFloat(keys::kMovSens));
    SetIfFinite(model.yawSens, store.GetFloat(keys::kYawSens));
}

}  // namespace velkor::flight
