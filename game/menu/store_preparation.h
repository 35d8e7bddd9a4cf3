#pragma once
// A gameplay scene started straight from the command line has no menu before it to prepare the
// settings store. On "Internal", before the drone assembler reads the store, this prepares it as
// the menu does; a store that was new until now flies free, the one mode there is to fly without
// the menu's choice.

#include <string>

#include "engine/scene/component.h"

namespace velkor::menu {

class StorePreparation final : public engine::Component {
public:
    int SetUpOrder() const override { return kSetUpOrder; }
    void SetUp() override;

    static constexpr int kSetUpOrder = -200;  // before the assembler's

    // The platform's name of the system language, for a first run's language [configured with the
    // scene; "Unknown" gives English].
    std::string systemLanguageName = "Unknown";
};

}  // namespace velkor::menu
