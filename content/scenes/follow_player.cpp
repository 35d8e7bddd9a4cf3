#include "content/scenes/follow_player.h"

#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace velkor::content {

void FollowPlayer::LateUpdate() {
    // The player's drone is chosen at set-up, and a restart keeps it; look it up until found.
    if (!player_.Get()) player_ = engine::ObjectRef(GetScene().FindWithTag("Player"));
    if (engine::GameObject* player = player_.Get())
        GetTransform().SetPosition(player->GetTransform().Position() + offset);
}

}  // namespace velkor::content
