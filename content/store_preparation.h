#pragma once
// A gameplay scene started straight from the command line has no menu before it to prepare the
// settings store. On "Internal", before the drone assembler reads the store, this prepares it as
// the menu does; a store that was new until now flies free, the one mode there is to fly without
// the menu's choice.

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/core/store_initialisation.h"

namespace velkor::content {

// What the machine's input offers the player, as the first run's input type wants to know it;
// no input at all (a test's scene) offers neither.
InputDevices MachineInputDevices(const engine::Input* input);

class StorePreparation final : public engine::Component {
public:
    int SetUpOrder() const override { return kSetUpOrder; }
    void SetUp() override;

    static constexpr int kSetUpOrder = -200;  // before the assembler's
};

}  // namespace velkor::content
