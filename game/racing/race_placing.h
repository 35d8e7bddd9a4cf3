#pragma once
// The player's place among the two rivals (a missing rival, or one without a pilot, is null).

#include "game/racing/enemy_manager.h"

namespace velkor::racing {

// During the race, just after the player passed a gate (playerNext is the player's next gate):
// a rival is ahead once it flies to playerNext or beyond, i.e. it has entered the gate the
// player just passed. A missing rival counts as flying to gate 1.
int CurrentPlace(int playerNext, const EnemyManager* rival1, const EnemyManager* rival2);
// At the finish: one place down for each rival that completed the track.
int FinalPlace(const EnemyManager* rival1, const EnemyManager* rival2);

}  // namespace velkor::racing
