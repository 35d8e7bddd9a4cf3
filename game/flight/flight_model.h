#pragma once
// The flight model of the player's drone: the eight flight commands become a force and a yaw
// torque each frame, and every physics step tilts the drone towards the commanded lean and
// pushes its body with the last force. The body itself (gravity, drag, motion) is the physics
// engine's; the model never integrates motion.
//
// A plain class, owned by the session component of the player's drone. It reads what it needs of
// the body and the platform through the small structs below (flight_body.h fills them from a
// real rigid body) and never allocates.
//
//   Commands   PlayerMove (all eight at once), PlayerMoveForward … PlayerRotateRight (one on),
//              PlayerNotMoveForward … PlayerNotRotateRight (one off)
//   Reading    GetActualAngle (an angle into [-180, 180]), GetRotorPitch
//   Steps      FrameStep      commands into force components, yaw torque and rotor pitch
//              LimitForce     caps the total force and turns it into world space
//              PhysicsStep    the tilt, and the force and torque as impulses
//
// Many names are Lithuanian, as the game has always called them; each is explained where it is
// declared.

#include "engine/base/math.h"
#include "game/core/shared_types.h"

namespace velkor::flight {

// What the per-frame step reads of the drone's body and the platform.
struct FlightFrameInput {
    engine::Vec3 position{0.0f};                    // the body's world position
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the body's world rotation
    engine::Vec3 velocity{0.0f};                    // the body's world velocity
    float mass = 1.0f;                              // the body's mass
    engine::Vec3 gravity{0.0f, -9.81f, 0.0f};       // the physics world's gravity
    // The physics step, seconds. The yaw torque computed each frame is applied at every
    // physics step, so it is scaled by the step, not by the frame: the turn rate does not depend
    // on the frame rate.
    float stepLength = 1.0f / 60.0f;
};

// What the physics step reads.
struct FlightPhysicsInput {
    float bodyYaw = 0.0f;             // the y Euler angle of the body's rotation, degrees
    float stepLength = 1.0f / 60.0f;  // the physics step, seconds
};

// What the physics step asks of the body.
struct FlightPhysicsOutput {
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the drone's new world rotation
    engine::Vec3 impulse{0.0f};                     // an instant change of momentum
    engine::Vec3 torqueImpulse{0.0f};               // an instant change of angular momentum
};

class FlightModel {
public:
    // --- Commands -------------------------------------------------------------------------------
    // All eight at once, in the order forward, back, left, right, climb, descend, yaw left, yaw
    // right: a value of 0 or more switches its command on and becomes the strength of its pair
    // (so of a pair both on, the second's value wins); a negative value (or one that is not a
    // finite number) switches it off and leaves the strength.
    void PlayerMove(float jautrumasIPrieki, float jautrumasAtgal, float jautrumasIKaire,
                    float jautrumasIDesne, float jautrumasKilimo, float jautrumasLeidimosi,
                    float jautrumasSukKaire, float jautrumasSukDesne);
    void PlayerMove(const FlightCommands& commands);  // the same, as the controls send them

    // One command on with a strength (for on-screen buttons).
    void PlayerMoveForward(float jautrumoKoeficientJudPrInput);
    void PlayerMoveBackward(float jautrumoKoeficientJudPrInput);
    void PlayerMoveLeft(float jautrumoKoeficientJudSonInput);
    void PlayerMoveRight(float jautrumoKoeficientJudSonInput);
    void PlayerTakeOff(float jautrumoKoeficientKilInput);
    void PlayerLand(float jautrumoKoeficientKilInput);
    void PlayerRotateLeft(float jautrumoKoeficientSukInput);
    void PlayerRotateRight(float jautrumoKoeficientSukInput);
    // One command off.
    void PlayerNotMoveForward() { applyForwardForce = false; }
    void PlayerNotMoveBackward() { applyBackwardForce = false; }
    void PlayerNotMoveLeft() { applyLeftForce = false; }
    void PlayerNotMoveRight() { applyRightForce = false; }
    void PlayerNotTakeOff() { applyKilimoForce = false; }
    void PlayerNotLand() { applyLeidimosiForce = false; }
    void PlayerNotRotateLeft() { applyRotationLeft = false; }
    void PlayerNotRotateRight() { applyRotationRight = false; }

    // --- Reading --------------------------------------------------------------------------------
    // The angle brought into [-180, 180] by whole turns (190 → -170, 540 → 180, -180 stays).
    static float GetActualAngle(float actualRotation);
    float GetRotorPitch() const { return rotorAudioPitch; }  // 0.84 idle … 0.98 all groups on

    // --- Steps ----------------------------------------------------------------------------------
    // The commands into the three force components, the yaw torque and the rotor pitch. Does
    // nothing unless droneControlActive.
    void FrameStep(const FlightFrameInput& body);
    // Caps the sum of the force components at judejimoJega and turns the horizontal force by the
    // body's yaw (degrees) into world space. Every frame, controllable or not.
    void LimitForce(float bodyYaw);
    // The tilt and the impulses of one physics step. Returns false, and leaves `out` alone, when
    // the drone is not under control (nothing is to be applied then).
    bool PhysicsStep(const FlightPhysicsInput& step, FlightPhysicsOutput& out);

    // --- Session flags (the session switches them on at set-up and off at a crash) --------------
    bool droneControlActive = false;    // the commands act on the drone
    bool stabilizavimasActive = false;  // "stabilisation active": the hover hold may act

    // --- Commands -------------------------------------------------------------------------------
    bool applyForwardForce = false;
    bool applyBackwardForce = false;
    bool applyLeftForce = false;
    bool applyRightForce = false;
    bool applyKilimoForce = false;     // "climbing force": climb
    bool applyLeidimosiForce = false;  // "descending force": descend
    bool applyRotationLeft = false;
    bool applyRotationRight = false;
    float jautrumoKoef = 0.0f;        // "sensitivity coefficient": forward or back strength
    float jautrumoKoefISonus = 0.0f;  // "… sideways": left or right strength
    float jautrumoKoefKilimo = 0.0f;  // "… of climbing": climb or descend strength
    float jautrumoKoefSukimo = 0.0f;  // "… of turning": yaw strength

    // --- Parameters (from the drone's stored levels and the player's settings) -----------------
    float judejimoJega = 20.0f;                   // "movement force"; also the force cap
    float kilimoJega = 80.0f;                     // "climbing force"
    float leidimosiJega = 20.0f;                  // "descending force"; negative pushes down
    float apsisukimoJega = 0.0f;                  // "turning force": yaw torque per second
    float aukscioRibojimasAktualus = 0.0f;        // "current altitude limit": world height
    float pasukimoKampasMax = 30.0f;              // "maximum turning angle": the tilt, degrees
    float akseleracijosZingsnisIPrieki = 0.0f;    // "acceleration step forward": horizontal ramp
    float akseleracijosZingsnisKilimo = 0.0f;     // … of climbing
    float akseleracijosZingsnisLeidimosi = 0.0f;  // … of descending
    float apsisukimoKoefZingsnis = 0.05f;         // "turning coefficient step": yaw ramp
    float upSens = 0.0f;                          // the player's climb sensitivity
    float downSens = 0.0f;                        // … descent
    float movSens = 0.0f;                         // … horizontal
    float yawSens = 0.0f;                         // … yaw
    float pitchStep = 0.035f;                     // rotor pitch per active command group

    // --- Running state --------------------------------------------------------------------------
    // "current acceleration" forward, back, right, left, climb, descent: the commands' ramps.
    float akseleracijaAktualIPrieki = 0.0f;
    float akseleracijaAktualAtgal = 0.0f;
    float akseleracijaAktualIDesne = 0.0f;
    float akseleracijaAktualIKaire = 0.0f;
    float akseleracijaAktualKilimo = 0.0f;
    float akseleracijaAktualLeidimosi = 0.0f;
    float apsisukimoKoefActualIDesne = 0.0f;  // "current turning coefficient" right: yaw ramp
    float apsisukimoKoefActualIKaire = 0.0f;  // … left
    float apsisukimoKiekisActual = 0.0f;      // "current turning amount": this frame's yaw torque
    // "movement vector" forward, right, up: the force components in the drone's yaw frame.
    engine::Vec3 judejimoIpriekiVektorius{0.0f};
    engine::Vec3 judejimoIDesneVektorius{0.0f};
    engine::Vec3 judejimoIVirsuVektorius{0.0f};
    engine::Vec3 forceForwardActual{0.0f};  // horizontal force, world space
    engine::Vec3 forceKilimoActual{0.0f};   // vertical force, world space
    float rotationForwardActual = 0.0f;     // pitch, degrees (positive: nose down)
    float rotationRightActual = 0.0f;       // roll, degrees (positive: leaning left)
    float rotorAudioPitch = 0.84f;

    static constexpr float kIdlePitch = 0.84f;
    static constexpr float kMinClimbForce = 41.0f;      // a climb never pushes less
    static constexpr float kLimitedSideFactor = 1.45f;  // sideways and climbing, when capped

private:
    void ForwardAndBack();
    void Sideways();
    void Vertical(const FlightFrameInput& body);
    void Yaw(float stepLength);
};

}  // namespace velkor::flight
