#pragma once
// The age question that must be answered before any ad is requested. The menu's set-up offers
// it at every start while no content rating is stored; the age gate on "Internal" implements it,
// and the menu finds it there as a component (GetComponent<AgeGate>()).
//
//   AgeGate       ShowDialogAge: puts the question up
//   NullAgeGate   the question is not built yet: offering it shows nothing

#include "engine/scene/component.h"

namespace velkor::ads {

class AgeGate {
public:
    virtual void ShowDialogAge() = 0;

protected:
    AgeGate() = default;
    AgeGate(const AgeGate&) = default;
    AgeGate& operator=(const AgeGate&) = default;
    ~AgeGate() = default;
};

class NullAgeGate final : public engine::Component, public AgeGate {
public:
    void ShowDialogAge() override {}
};

}  // namespace velkor::ads
