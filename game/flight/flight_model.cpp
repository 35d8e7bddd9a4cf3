/*
 * Turns the drone's command flags and strengths into forces, yaw torque and lean. The command
 * methods only store values; FrameStep reads them, advances the ramps and writes one force
 * component per axis. LimitForce then caps those components and turns the horizontal ones into
 * world space. PhysicsStep takes its force from what LimitForce last stored, so FrameStep has to
 * run before LimitForce for a frame's commands to reach the body.
 */
#include "game/flight/flight_model.h"

#include <cmath>

namespace velkor::flight {
namespace {

using engine::Vec3;

// A command's value: on (with its strength) when 0 or more and finite, else off.
bool CommandValue(float value, bool& on, float& strength) {
    on = IsCommandOn(value) && std::isfinite(value);
    // Two commands share each strength, so one that is off must not touch it: PlayerMove with
    // forward 0.6 and back -1 keeps 0.6, although back is handled last.
    if (on) strength = value;
    return on;
}

// One frame of a command's ramp: grows by `step` while below the strength, else settles on it.
// It may overshoot by less than a step for one frame; a lowered strength applies at once.
float Ramp(float current, float strength, float step) {
    // With strength 1 and step 0.3, a ramp starting at 0 gives 0.3, 0.6, 0.9, 1.2 and then stays
    // at 1.
    return current < strength ? current + step : strength;
}

}  // namespace

// --- Commands ------------------------------------------------------------------------------------

void FlightModel::PlayerMove(float jautrumasIPrieki, float jautrumasAtgal, float jautrumasIKaire,
                             float jautrumasIDesne, float jautrumasKilimo, float jautrumasLeidimosi,
                             float jautrumasSukKaire, float jautrumasSukDesne) {
    PlayerMove(FlightCommands{jautrumasIPrieki, jautrumasAtgal, jautrumasIKaire, jautrumasIDesne,
                              jautrumasKilimo, jautrumasLeidimosi, jautrumasSukKaire,
                              jautrumasSukDesne});
}

// Order counts, because the steps test forward, right, climb and yaw left first: forward 0.5 with
// back 0.8 flies forward at strength 0.8, while left 0.5 with right 0.8 flies right at its own
// 0.8.
void FlightModel::PlayerMove(const FlightCommands& c) {
    CommandValue(c.jautrumasIPrieki, applyForwardForce, jautrumoKoef);
    CommandValue(c.jautrumasAtgal, applyBackwardForce, jautrumoKoef);
    CommandValue(c.jautrumasIKaire, applyLeftForce, jautrumoKoefISonus);
    CommandValue(c.jautrumasIDesne, applyRightForce, jautrumoKoefISonus);
    CommandValue(c.jautrumasKilimo, applyKilimoForce, jautrumoKoefKilimo);
    CommandValue(c.jautrumasLeidimosi, applyLeidimosiForce, jautrumoKoefKilimo);
    CommandValue(c.jautrumasSukKaire, applyRotationLeft, jautrumoKoefSukimo);
    CommandValue(c.jautrumasSukDesne, applyRotationRight, jautrumoKoefSukimo);
}

void FlightModel::PlayerMoveForward(float strength) {
    CommandValue(strength, applyForwardForce, jautrumoKoef);
}
void FlightModel::PlayerMoveBackward(float strength) {
    CommandValue(strength, applyBackwardForce, jautrumoKoef);
}
void FlightModel::PlayerMoveLeft(float strength) {
    CommandValue(strength, applyLeftForce, jautrumoKoefISonus);
}
void FlightModel::PlayerMoveRight(float strength) {
    CommandValue(strength, applyRightForce, jautrumoKoefISonus);
}
void FlightModel::PlayerTakeOff(float strength) {
    CommandValue(strength, applyKilimoForce, jautrumoKoefKilimo);
}
void FlightModel::PlayerLand(float strength) {
    CommandValue(strength, applyLeidimosiForce, jautrumoKoefKilimo);
}
void FlightModel::PlayerRotateLeft(float strength) {
    CommandValue(strength, applyRotationLeft, jautrumoKoefSukimo);
}
void FlightModel::PlayerRotateRight(float strength) {
    CommandValue(strength, applyRotationRight, jautrumoKoefSukimo);
}

// --- Reading -------------------------------------------------------------------------------------

float FlightModel::GetActualAngle(float actualRotation) {
    // The result lies strictly between -360 and 360, so one added or removed turn is enough below.
    const float r = std::fmod(actualRotation, 360.0f);  // keeps the angle's sign
    if (r < -180.0f) return r + 360.0f;
    if (r > 180.0f) return r - 360.0f;
    return r == 0.0f ? 0.0f : r;  // no negative zero
}

// --- Per-frame step ------------------------------------------------------------------------------

void FlightModel::FrameStep(const FlightFrameInput& body) {
    if (!droneControlActive) return;
    // Each active group adds pitchStep to the pitch, so without this reset it would climb frame
    // after frame.
    rotorAudioPitch = kIdlePitch;
    ForwardAndBack();
    Sideways();
    Vertical(body);
    Yaw(body.stepLength);
}

// Forward wins when both flags are on. The ramps are cleared only when neither is on, so going
// straight from forward to back leaves the forward ramp where it was, and a direct return resumes
// from there. Sideways keeps the same rules along x, with right winning.
void FlightModel::ForwardAndBack() {
    const float step = akseleracijosZingsnisIPrieki * movSens;
    if (applyForwardForce) {
        akseleracijaAktualIPrieki = Ramp(akseleracijaAktualIPrieki, jautrumoKoef, step);
        judejimoIpriekiVektorius = Vec3{0.0f, 0.0f, akseleracijaAktualIPrieki * judejimoJega};
        rotorAudioPitch += pitchStep;
    } else if (applyBackwardForce) {
        akseleracijaAktualAtgal = Ramp(akseleracijaAktualAtgal, jautrumoKoef, step);
        judejimoIpriekiVektorius = Vec3{0.0f, 0.0f, -akseleracijaAktualAtgal * judejimoJega};
        rotorAudioPitch += pitchStep;
    } else {
        judejimoIpriekiVektorius = Vec3{0.0f};
        akseleracijaAktualIPrieki = 0.0f;
        akseleracijaAktualAtgal = 0.0f;
    }
}

void FlightModel::Sideways() {
    const float step = akseleracijosZingsnisIPrieki * movSens;
    if (applyRightForce) {
        akseleracijaAktualIDesne = Ramp(akseleracijaAktualIDesne, jautrumoKoefISonus, step);
        judejimoIDesneVektorius = Vec3{akseleracijaAktualIDesne * judejimoJega, 0.0f, 0.0f};
        rotorAudioPitch += pitchStep;
    } else if (applyLeftForce) {
        akseleracijaAktualIKaire = Ramp(akseleracijaAktualIKaire, jautrumoKoefISonus, step);
        judejimoIDesneVektorius = Vec3{-akseleracijaAktualIKaire * judejimoJega, 0.0f, 0.0f};
        rotorAudioPitch += pitchStep;
    } else {
        judejimoIDesneVektorius = Vec3{0.0f};
        akseleracijaAktualIDesne = 0.0f;
        akseleracijaAktualIKaire = 0.0f;
    }
}

void FlightModel::Vertical(const FlightFrameInput& body) {
    if (applyKilimoForce) {
        akseleracijaAktualKilimo = Ramp(akseleracijaAktualKilimo, jautrumoKoefKilimo,
                                        akseleracijosZingsnisKilimo * upSens);
        float force = 0.0f;
        // At or above the altitude limit a climb command gives no force, and the hover hold is not
        // reached either, so nothing here works against gravity. Below it, with kilimoJega 80, a
        // settled strength of 0.7 gives 56, while 0.5 gives 40 and is raised to 41.
        if (body.position.y < aukscioRibojimasAktualus) {
            force = akseleracijaAktualKilimo * kilimoJega;
            if (force <= kMinClimbForce) force = kMinClimbForce;
        }
        judejimoIVirsuVektorius = Vec3{0.0f, force, 0.0f};
        rotorAudioPitch += pitchStep;
    } else if (applyLeidimosiForce) {
        akseleracijaAktualLeidimosi = Ramp(akseleracijaAktualLeidimosi, jautrumoKoefKilimo,
                                           akseleracijosZingsnisLeidimosi * downSens);
        judejimoIVirsuVektorius = Vec3{0.0f, akseleracijaAktualLeidimosi * leidimosiJega, 0.0f};
        rotorAudioPitch += pitchStep;
    } else {
        // Hover hold. Restarting the ramps above any strength of 1 or less makes the next climb
        // or descent act at its full strength from its first frame.
        akseleracijaAktualLeidimosi = 1.0f;
        akseleracijaAktualKilimo = kMinClimbForce;
        const Vec3 euler = engine::EulerAngles(body.rotation);
        // Folded before the test so that a lean read as 350 counts as -10. At 90 degrees or more
        // on either axis the hold is dropped.
        const float pitch = GetActualAngle(euler.x);
        const float roll = GetActualAngle(euler.z);
        const bool upright = pitch > -90.0f && pitch < 90.0f && roll > -90.0f && roll < 90.0f;
        if (upright && stabilizavimasActive) {
            // The weight, plus a brake on any speed along gravity (a fall). Without gravity
            // there is nothing to hold.
            const float g = engine::Magnitude(body.gravity);
            const Vec3 down = engine::Normalized(body.gravity);
            const float falling = std::fmax(0.0f, glm::dot(body.velocity, down));
            // The minus and a negative down.y make the force point up. Under the default gravity,
            // falling at 3 with mass 2 gives (3 + 9.81) × 2 = 25.62. A rising drone has falling 0
            // and gets only the 19.62 that balances its weight.
            judejimoIVirsuVektorius = Vec3{0.0f, -(falling + g) * down.y * body.mass, 0.0f};
        } else {
            judejimoIVirsuVektorius = Vec3{0.0f};
        }
    }
}

// Unlike the other ramps, this one is a factor that runs to about 1 whatever the strength, which
// then multiplies it. With apsisukimoJega 5, a step of 0.02, strength 1 and a factor of 0.5, the
// torque is 0.05 to the right or -0.05 to the left.
void FlightModel::Yaw(float stepLength) {
    if (applyRotationLeft) {
        if (apsisukimoKoefActualIKaire < 1.0f)
            apsisukimoKoefActualIKaire += apsisukimoKoefZingsnis * yawSens;
        apsisukimoKiekisActual =
            -(apsisukimoJega * stepLength * jautrumoKoefSukimo * apsisukimoKoefActualIKaire);
        rotorAudioPitch += pitchStep;
    } else if (applyRotationRight) {
        if (apsisukimoKoefActualIDesne < 1.0f)
            apsisukimoKoefActualIDesne += apsisukimoKoefZingsnis * yawSens;
        apsisukimoKiekisActual =
            apsisukimoJega * stepLength * jautrumoKoefSukimo * apsisukimoKoefActualIDesne;
        rotorAudioPitch += pitchStep;
    } else {
        apsisukimoKoefActualIDesne = 0.0f;
        apsisukimoKoefActualIKaire = 0.0f;
        apsisukimoKiekisActual = 0.0f;
    }
}

// --- Force limit ---------------------------------------------------------------------------------

void FlightModel::LimitForce(float bodyYaw) {
    float& forward = judejimoIpriekiVektorius.z;
    float& right = judejimoIDesneVektorius.x;
    float& up = judejimoIVirsuVektorius.y;
    const float total = std::fabs(forward) + std::fabs(right) + std::fabs(up);
    Vec3 horizontal;
    // The total is a sum of magnitudes, not the vector's length. With a cap of 20, forward 20 and
    // right 20 make 40: each is cut to 10, and right then counts as 14.5 in the horizontal force.
    if (total > judejimoJega) {
        // Capped: the share of each component is kept, but sideways flight and climbing are
        // given back some of what the cap took.
        forward = forward / total * judejimoJega;
        right = right / total * judejimoJega;
        horizontal = judejimoIpriekiVektorius + judejimoIDesneVektorius * kLimitedSideFactor;
        // The hover hold and the descent keep their full force, though they count towards the
        // total and so shrink the horizontal share. Scaling the hold as well would let a moving
        // drone sink.
        if (applyKilimoForce) up = (up / total * judejimoJega) * kLimitedSideFactor;
    } else {
        horizontal = judejimoIpriekiVektorius + judejimoIDesneVektorius;
    }
    forceForwardActual = engine::Rotate(engine::AngleAxis(bodyYaw, engine::kUp), horizontal);
    forceKilimoActual = judejimoIVirsuVektorius;
}

// --- Physics step --------------------------------------------------------------------------------

bool FlightModel::PhysicsStep(const FlightPhysicsInput& step, FlightPhysicsOutput& out) {
    if (!droneControlActive) return false;
    const bool pitching = applyForwardForce || applyBackwardForce;
    const float pitchTarget = applyForwardForce    ? pasukimoKampasMax
                              : applyBackwardForce ? -pasukimoKampasMax
                                                   : 0.0f;
    // Each step covers a share of the angle still missing, twice as large under command as when
    // levelling out. From 0 towards 30 at 1/60 s the first step adds 30 × 2/60 = 1 degree; from 30
    // back towards 0 it removes 0.5.
    rotationForwardActual = engine::Lerp(rotationForwardActual, pitchTarget,
                                         (pitching ? 2.0f : 1.0f) * step.stepLength);

    const bool rolling = applyRightForce || applyLeftForce;
    const float rollTarget = applyRightForce  ? -pasukimoKampasMax
                             : applyLeftForce ? pasukimoKampasMax
                                              : 0.0f;
    rotationRightActual =
        engine::Lerp(rotationRightActual, rollTarget, (rolling ? 2.0f : 1.0f) * step.stepLength);

    // Pitch and roll come from the model's own state, while the body's yaw is passed through, so
    // turning is left to the torque.
    out.rotation = engine::Euler(rotationForwardActual, step.bodyYaw, rotationRightActual);
    // Applied at every physics step until the next frame recomputes it, so scaled by the step:
    // the hover hold balances gravity exactly at any frame rate.
    out.impulse = (forceForwardActual + forceKilimoActual) * step.stepLength;
    // Not multiplied by the step again, because Yaw has already done that.
    out.torqueImpulse = Vec3{0.0f, apsisukimoKiekisActual, 0.0f};
    return true;
}

}  // namespace velkor::flight
