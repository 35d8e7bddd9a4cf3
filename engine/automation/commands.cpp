/*
 * Binds each protocol command's name to its fields and its function, and holds helpers for the
 * command functions: running frames, writing numbers, finding objects. The dispatcher uses the
 * table to look up a command, to refuse fields it does not take and to list the names in its
 * errors, so an entry's field string has to match what its function reads.
 */
#include "engine/automation/commands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Names as the protocol fixes them; fields as the commands read them.
constexpr std::array kCommands{
    CommandSpec{"frames", "n", RunFrames},
    CommandSpec{"scene", "", RunScene},
    CommandSpec{"load", "index", RunLoad},
    CommandSpec{"tap", "name", RunTap},
    CommandSpec{"touch", "id phase x y", RunTouch},
    CommandSpec{"key", "key down", RunKey},
    CommandSpec{"axis", "name value", RunAxis},
    CommandSpec{"wheel", "x y notches", RunWheel},
    CommandSpec{"focus", "focused", RunFocus},
    CommandSpec{"type", "name text", RunType},
    CommandSpec{"get", "name tag index", RunGet},
    CommandSpec{"find", "tag", RunFind},
    CommandSpec{"hash", "", RunHash},
    CommandSpec{"pref.get", "key type", RunPrefGet},
    CommandSpec{"pref.set", "key type value", RunPrefSet},
    CommandSpec{"pref.save", "", RunPrefSave},
    CommandSpec{"screenshot", "path", RunScreenshot},
    CommandSpec{"screen", "", RunScreen},
    CommandSpec{"resize", "width height", RunResize},
    CommandSpec{"quit", "", RunQuit},
};

}  // namespace

std::span<const CommandSpec> Commands() {
    return kCommands;
}

const CommandSpec* FindCommand(std::string_view name) {
    // Names must match exactly, case included. The pointer leads into the constant table and stays
    // valid for the whole run.
    for (const CommandSpec& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

Answer FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
    char text[32];
    // to_chars writes no terminator, so one byte of the buffer is held back for it.
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    // Reading the short text back gives the double nearest to 0.7; widening the float directly
    // would keep its binary error and print the long form.
    return std::strtod(text, nullptr);
}

Answer VectorValue(const Vec3& value) {
    return Answer::array({FloatValue(value.x), FloatValue(value.y), FloatValue(value.z)});
}

std::int64_t Session::AdvanceFrames(std::int64_t n) {
    std::int64_t ran = 0;
    // The quit request is tested before each frame, so one already pending runs none, and the
    // frame that raises it still counts.
    while (ran < n && !app.QuitRequested()) {
        app.RunLoopFrame(Application::kFixedFrameTime);
        ++ran;
    }
    return ran;
}

GameObject* LookUpByName(const Scene& scene, std::string_view name) {
    if (GameObject* active = scene.Find(name)) return active;
    GameObject* hidden = nullptr;
    // The walk has no early exit here: the first match is kept and later ones are passed over.
    scene.ForEachObject([&](GameObject& object) {
        if (!hidden && object.Name() == name) hidden = &object;
    });
    return hidden;
}

GameObject* LookUpByTag(const Scene& scene, std::string_view tag) {
    if (GameObject* active = scene.FindWithTag(tag)) return active;
    GameObject* hidden = nullptr;
    scene.ForEachObject([&](GameObject& object) {
        if (!hidden && object.Tag() == tag) hidden = &object;
    });
    return hidden;
}

}  // namespace engine
