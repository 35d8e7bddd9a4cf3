#pragma once
// The menu scene's stand-in until the menu exists (the menu replaces it): on "Internal", at
// set-up it prepares the settings store as the menu will, then starts a session of the chosen
// mode on the stored map and track. Leaving a race to the menu so starts the next race.
// Until the first-run graphics calibration has run it starts map B instead, muted, where the
// calibration measures and comes back here; after it, the sound is on again.

#include "engine/scene/component.h"
#include "game/core/shared_types.h"

namespace velkor::content {

class MenuStandIn final : public engine::Component {
public:
    void SetUp() override;

    GameMode mode = GameMode::FreeFlight;
};

}  // namespace velkor::content
