#pragma once
// A gameplay scene started straight from the command line has no menu before it to prepare the
// settings store. On "Internal", before the drone assembler reads the store, this prepares it as
// the menu does; a store that was new until now flies free, the one mode there is to fly without
// the menu's choice.

#include "engine/scene/component.h"

namespace velkor::content {

class StorePreparation final : public engine::Component {
public:
    int SetUpOrder() const override { return kSetUpOrder; }
    void SetUp() override;

    static constexpr int kSetUpOrder = -200;  // before the assembler's
};

}  // namespace velkor::content
