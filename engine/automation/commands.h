#pragma once
// The commands of the protocol (inside the automation module only). Each reads its fields from
// the request, acts on the running game and fills the answer's fields; it throws CommandError
// when it cannot. The table in commands.cpp names each command and the fields it takes.
//
//   time and scenes     frames, scene, load, quit                 (scene_commands.cpp)
//   input               touch, key, axis, wheel, focus            (input_commands.cpp)
//   inspection          get, find, hash                           (inspect_commands.cpp)
//   the settings store  pref.get, pref.set, pref.save             (pref_commands.cpp)
//   the screen          screen, resize, screenshot                (screen_commands.cpp)
//   the interface       tap, type                                 (interface_commands.cpp)

#include <cstdint>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/automation/request.h"

namespace engine {

// What the commands of one run share.
struct Session {
    Application& app;
    bool quitAnswered = false;

    // Runs up to `n` frames of the fixed frame time as the game's loop runs them (events,
    // frame, picture); stops early when the game asks to quit. Returns how many ran.
    std::int64_t AdvanceFrames(std::int64_t n);
};

// Ordered, so that "ok" leads every answer line.
using Answer = nlohmann::ordered_json;
using CommandRun = void (*)(Session&, const Request&, Answer&);

struct CommandSpec {
    std::string_view name;
    std::string_view fields;  // the fields it takes besides "cmd", separated by spaces
    CommandRun run;
};

std::span<const CommandSpec> Commands();
const CommandSpec* FindCommand(std::string_view name);

// Numbers go out in the shortest form that reads back as the same float (0.7, not
// 0.699999988079071), vectors as [x, y, z].
Answer FloatValue(float value);
Answer VectorValue(const Vec3& value);
// The whole line of an error answer: {"ok":false,"error":message}.
std::string ErrorLine(const std::string& message);

void RunFrames(Session&, const Request&, Answer&);
void RunScene(Session&, const Request&, Answer&);
void RunLoad(Session&, const Request&, Answer&);
void RunQuit(Session&, const Request&, Answer&);
void RunTouch(Session&, const Request&, Answer&);
void RunKey(Session&, const Request&, Answer&);
void RunAxis(Session&, const Request&, Answer&);
void RunWheel(Session&, const Request&, Answer&);
void RunFocus(Session&, const Request&, Answer&);
void RunGet(Session&, const Request&, Answer&);
void RunFind(Session&, const Request&, Answer&);
void RunHash(Session&, const Request&, Answer&);
void RunPrefGet(Session&, const Request&, Answer&);
void RunPrefSet(Session&, const Request&, Answer&);
void RunPrefSave(Session&, const Request&, Answer&);
void RunScreen(Session&, const Request&, Answer&);
void RunResize(Session&, const Request&, Answer&);
void RunScreenshot(Session&, const Request&, Answer&);
void RunTap(Session&, const Request&, Answer&);
void RunType(Session&, const Request&, Answer&);

// Adds the interface fields of a widget's object to a get answer (interface_commands.cpp).
void DescribeInterface(const GameObject& object, const UiSystem& ui, Answer& answer);

// The object a name or tag picks for get, tap and type: the earliest active one, else (so that
// a hidden object can still be reported) an inactive one; nullptr when none has it.
GameObject* LookUpByName(const Scene& scene, std::string_view name);
GameObject* LookUpByTag(const Scene& scene, std::string_view tag);

}  // namespace engine
