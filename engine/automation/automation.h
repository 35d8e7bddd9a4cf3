#pragma once
// The automation driver: steers and inspects a running game from outside, for end-to-end tests
// and scripted flights. Only `velkor --automation` starts it; it speaks only over standard input
// and standard output, one JSON object a line each way (docs/automation.md is the tester's
// guide to every command).
//
//   TakeOverStandardOutput()   keeps descriptor 1 for the answers and points it at standard
//                              error, so nothing but answers can reach the protocol
//   RunAutomation(app, in, out)   reads commands until quit, end of input or a quit request
//                              (SIGTERM, window closed), then saves the store as an orderly exit
//   AutomationDriver           one command line in, one answer line out (the loop's core, and
//                              what the unit tests drive)
//
// Time is the driver's: the game advances only when a command asks for frames, each one
// Application::kFixedFrameTime long, so a run with the same seed and the same commands repeats.

#include <optional>
#include <string>
#include <string_view>

#include "engine/app/application.h"

namespace engine {

class AutomationDriver {
public:
    explicit AutomationDriver(Application& app);

    // Answers one line (without its line break). A line that is empty or only blanks gets no
    // answer; every other line gets exactly one, {"ok":true,...} or {"ok":false,"error":...}.
    // Never throws: a bad line is answered and the game goes on.
    std::optional<std::string> Handle(std::string_view line);

    // A "quit" was answered, or the game asked to stop (window closed, SIGTERM).
    bool Finished() const;

    // Longest line taken, in bytes; a longer one is answered with an error and skipped.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;

private:
    Application& app_;
    bool quitAnswered_ = false;
};

// Duplicates standard output into a new descriptor (closed on exec) for the protocol, then makes
// descriptor 1 a copy of standard error. Returns the new descriptor, or -1 when that fails.
int TakeOverStandardOutput();

// Serves the protocol on the descriptors until a quit, the end of `inFd`, a quit request of the
// application or a failed write (the reader went away). Then closes the store as an orderly exit
// does. Returns the process's exit status (0).
int RunAutomation(Application& app, int inFd, int outFd);

}  // namespace engine
