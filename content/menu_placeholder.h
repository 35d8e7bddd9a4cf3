#pragma once
// The menu scene's stand-in until the menu exists (the menu replaces it): on "Internal", at
// set-up it prepares the settings store as the menu will, then starts free flight on the stored
// map.

#include "engine/scene/component.h"

namespace velkor::content {

class FreeFlightStarter final : public engine::Component {
public:
    void SetUp() override;
};

}  // namespace velkor::content
