#pragma once
// The storage module: the settings store, the player's whole save.
//
//   settings_store.h   SettingsStore: integers, floats and strings by key, has-key, save now;
//                      held writes flushed at an orderly exit; a damaged file kept aside

#include "engine/storage/settings_store.h"
