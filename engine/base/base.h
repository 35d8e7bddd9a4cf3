#pragma once
// The base module: what every other module and the game build on.
//
//   math.h     Vec2, Vec3, Quat (GLM's types) and the helpers the game's numbers assume: left-handed
//              Euler angles in degrees (z, then x, then y; read back in [0, 360)), look rotation,
//              clamped slerp, move-towards, smooth damp with a speed limit
//   time.h     Time: the frame time, the smoothed frame time, the fixed physics step, the time
//              since start
//   random.h   Random: a seeded source of reals in closed ranges and points in the unit ball
//   log.h      Log: messages for the player's terminal, on standard error

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
