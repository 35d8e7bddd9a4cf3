/*
 * Starts from first place and moves the player down one for each rival that counts as ahead.
 */
#include "game/racing/race_placing.h"

namespace velkor::racing {

int CurrentPlace(int playerNext, const EnemyManager* rival1, const EnemyManager* rival2) {
    auto ahead = [playerNext](const EnemyManager* rival) {
        // With playerNext 5, a rival flying to gate 5 is ahead and one flying to gate 4 is not.
        const int flownTo = rival ? rival->GetCurrentCheckpoint() : kFirstGate;
        return flownTo >= playerNext ? 1 : 0;
    };
    return kFirstPlace + ahead(rival1) + ahead(rival2);
}

int FinalPlace(const EnemyManager* rival1, const EnemyManager* rival2) {
    auto done = [](const EnemyManager* rival) { return rival && rival->IsCompleted() ? 1 : 0; };
    return kFirstPlace + done(rival1) + done(rival2);
}

}  // namespace velkor::racing
