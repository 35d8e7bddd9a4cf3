// The screen: screen, resize, screenshot.

#include <string>

#include "engine/automation/commands.h"

namespace engine {
namespace {

constexpr std::int64_t kSmallestSide = 64;  // as --screensize takes them
constexpr std::int64_t kLargestSide = 16384;

void AnswerSize(PixelSize size, Answer& answer) {
    answer["width"] = size.width;
    answer["height"] = size.height;
}

}  // namespace

void RunScreen(Session& session, const Request&, Answer& answer) {
    AnswerSize(session.app.ScreenSize(), answer);
}

void RunResize(Session& session, const Request& request, Answer& answer) {
    const PixelSize size{static_cast<int>(request.Integer("width", kSmallestSide, kLargestSide)),
                         static_cast<int>(request.Integer("height", kSmallestSide, kLargestSide))};
    if (!session.app.SetScreenSize(size))
        throw CommandError("resize: the screen cannot take that size (the log says why)");
    AnswerSize(session.app.ScreenSize(), answer);
}

void RunScreenshot(Session& session, const Request& request, Answer& answer) {
    const std::string& path = request.Text("path");
    Window* window = session.app.GetWindow();
    if (!window)
        throw CommandError(
            "screenshot: there is no picture without a window (run without --headless; "
            "SDL_VIDEODRIVER=offscreen draws without a display)");
    // The last frame was shown already; drawing the unchanged scene and interface again puts the
    // same picture in the back buffer, where the window reads it from.
    const PixelSize size = window->DrawableSize();
    session.app.RedrawFrame();
    const std::string error = window->Screenshot(path);
    if (!error.empty()) throw CommandError("screenshot: " + error);
    answer["path"] = path;
    AnswerSize(size, answer);
}

}  // namespace engine
