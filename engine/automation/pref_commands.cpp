// The settings store, as the game reads and writes it: pref.get, pref.set, pref.save.

#include <array>
#include <limits>

#include "engine/automation/commands.h"

namespace engine {
namespace {

// Must stay in the same order as kTypes, because the index that Choice returns is compared with
// these values: "float" is at index 1, which is kFloat.
enum ValueType : std::size_t { kInt, kFloat, kString };
constexpr std::array<std::string_view, 3> kTypes{"int", "float", "string"};

}  // namespace

void RunPrefGet(Session& session, const Request& request, Answer& answer) {
    const std::string& key = request.Text("key");
    const std::size_t type = request.Choice("type", kTypes);
    const SettingsStore& store = session.app.Store();
    // Reported separately because "value" is filled in even when the key is absent; only this
    // field tells a stored value from whatever the getter returns without one.
    answer["exists"] = store.HasKey(key);
    switch (type) {
        case kInt:
            answer["value"] = store.GetInt(key);
            break;
        case kFloat:
            answer["value"] = FloatValue(store.GetFloat(key));
            break;
        default:
            answer["value"] = store.GetString(key);
            break;
    }
}

void RunPrefSet(Session& session, const Request& request, Answer&) {
    const std::string& key = request.Text("key");
    const std::size_t type = request.Choice("type", kTypes);
    SettingsStore& store = session.app.Store();
    switch (type) {
        case kInt:
            // The range is checked in 64 bits before the cast, so 3000000000 is refused and cannot
            // wrap to a negative setting.
            store.SetInt(key, static_cast<std::int32_t>(
                                  request.Integer("value", std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max())));
            break;
        case kFloat:
            store.SetFloat(key, request.Number("value", std::numeric_limits<float>::lowest(),
                                               std::numeric_limits<float>::max()));
            break;
        default:
            // String and not Text: a setting may be empty, while its key may not.
            store.SetString(key, request.String("value"));
            break;
    }
}

// RunPrefSet does not call Save itself, so a tester who wants the settings saved at a given point
// sends this command.
void RunPrefSave(Session& session, const Request&, Answer& answer) {
    SettingsStore& store = session.app.Store();
    store.Save();
    answer["persistent"] = store.IsPersistent();
}

}  // namespace engine
