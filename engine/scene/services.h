#pragma once
// What a running scene offers its components besides other objects: the clock, the random
// source, the settings store and (as the engine grows) input, sound, physics and the rest. The
// application owns every service and hands them to the scene; a test hands in its own.

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/storage/settings_store.h"

namespace engine {

class Services {
public:
    Services(Time& time, Random& random, SettingsStore& store)
        : time_(&time), random_(&random), store_(&store) {}

    Time& GetTime() const { return *time_; }
    Random& GetRandom() const { return *random_; }
    SettingsStore& Store() const { return *store_; }

private:
    Time* time_;
    Random* random_;
    SettingsStore* store_;
};

}  // namespace engine
