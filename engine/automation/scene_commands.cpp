// Time and scenes: frames, scene, load, quit.

#include <string>

#include "engine/automation/commands.h"

namespace engine {
namespace {

constexpr std::int64_t kMostFramesPerCommand = 1'000'000;

void AnswerClock(Session& session, Answer& answer) {
    const Time& time = session.app.Platform().GetTime();
    answer["frame"] = time.FrameCount();
    answer["time"] = FloatValue(time.SinceStart());
    // A close of the window or a SIGTERM during the frames: this is the last answer.
    if (session.app.QuitRequested()) answer["quitting"] = true;
}

}  // namespace

void RunFrames(Session& session, const Request& request, Answer& answer) {
    session.AdvanceFrames(request.Integer("n", 0, kMostFramesPerCommand));
    AnswerClock(session, answer);
}

void RunScene(Session& session, const Request&, Answer& answer) {
    answer["index"] = session.app.GetScene().Index();
}

void RunLoad(Session& session, const Request& request, Answer& answer) {
    const std::int64_t index = request.Integer("index", 0, 1000);
    Scene& scene = session.app.GetScene();
    if (!scene.HasBuilder(static_cast<int>(index)))
        throw CommandError("load: there is no scene " + std::to_string(index));
    // Between frames, where the loop itself loads a requested scene; the new scene's first
    // frame then runs its set-ups before the answer goes out.
    scene.LoadNow(static_cast<int>(index));
    session.AdvanceFrames(1);
    answer["index"] = scene.Index();
    AnswerClock(session, answer);
}

void RunQuit(Session& session, const Request&, Answer&) {
    session.quitAnswered = true;  // the loop saves the store once this answer is out
}

}  // namespace engine
