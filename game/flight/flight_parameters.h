#pragma once
// The player's drone's flight parameters from its stored property levels, and the body and
// sensitivity settings the player tunes in the flight-properties panel.
//
//   FlightParametersForLevels   the level rules (speed, acceleration, altitude)
//   ReadFlightParameters        the same from the store, for drone n
//   ApplyFlightParameters       into the flight model
//   BatterySegmentSeconds       one of the battery's five segments, by battery level
//   SetDroneProperties          drag, angular drag and the four sensitivities from the store
//
// Levels outside 1 … 10 (a damaged save) are brought to the nearest level, with a warning.

#include "engine/physics/rigid_body.h"
#include "engine/storage/settings_store.h"
#include "game/flight/flight_model.h"

namespace velkor::flight {

struct PropertyLevels {
    int acceleration = 1;
    int speed = 1;
    int altitude = 1;
    int battery = 1;
};

struct FlightParameters {
    float judejimoJega = 0.0f;  // and kilimoJega
    float kilimoJega = 0.0f;
    float apsisukimoJega = 0.0f;
    float leidimosiJega = 0.0f;
    float apsisukimoKoefZingsnis = 0.0f;
    float akseleracijosZingsnisKilimo = 0.0f;  // and …Leidimosi
    float akseleracijosZingsnisLeidimosi = 0.0f;
    float akseleracijosZingsnisIPrieki = 0.0f;
    float aukscioRibojimasAktualus = 0.0f;
};

// `bodyDrag` and `bodyMass` are the drone body's values when the parameters are computed: the
// descent force is eased by the drag the body has then.
FlightParameters FlightParametersForLevels(const PropertyLevels& levels, float bodyDrag,
                                           float bodyMass);
// The stored levels of drone n (velkor_droneAcceleration + n and its sisters), each in 1 … 10.
PropertyLevels ReadPropertyLevels(const engine::SettingsStore& store, int drone);
FlightParameters ReadFlightParameters(const engine::SettingsStore& store, int drone, float bodyDrag,
                                      float bodyMass);
void ApplyFlightParameters(FlightModel& model, const FlightParameters& parameters);

// Seconds of one battery segment: level × 30 + 10 (the level brought into 1 … 10).
float BatterySegmentSeconds(int batteryLevel);

// The body's drag and angular drag from velkor_drag and velkor_dragAng, the model's four
// sensitivities from velkor_upSens … velkor_yawSens. A stored value that is not a finite number
// is ignored (the present value stays).
void SetDroneProperties(FlightModel& model, engine::RigidBody& body,
                        const engine::SettingsStore& store);

}  // namespace velkor::flight
