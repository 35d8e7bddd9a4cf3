// The driver's loop over file descriptors: lines in, answers out, and an orderly end.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "engine/automation/automation.h"
#include "engine/automation/commands.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Splits what arrives on a descriptor into lines, waiting in short slices so that a quit request
// (SIGTERM) is noticed while no command comes.
class LineReader {
public:
    // End covers end of input, a failed poll and a stop request alike, so RunAutomation asks the
    // application again to tell them apart. TooLong comes once for each oversized line, however
    // many chunks the rest of it takes.
    enum class Result { Line, TooLong, End };

    explicit LineReader(int fd) : fd_(fd) {}

    // Works from the buffer first and touches the descriptor only when no complete line is left in
    // it. Three commands that arrive in one read therefore come out over three calls, and
    // stopAsked is not consulted until they are used up.
    template <class StopAsked>
    Result Next(std::string& line, StopAsked stopAsked) {
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                const bool skipped = discarding_;
                discarding_ = false;
                line.assign(buffer_, 0, end);
                buffer_.erase(0, end + 1);
                if (!skipped) return Result::Line;
                continue;  // the tail of a line already answered as too long
            }
            // Reached only while the buffer holds no line break. Clearing it here bounds the
            // memory an endless line can take; with discarding_ set, later pieces are dropped the
            // same way without a second TooLong.
            if (buffer_.size() > AutomationDriver::kMaxLineBytes) {
                buffer_.clear();
                if (!discarding_) {
                    discarding_ = true;
                    return Result::TooLong;
                }
            }
            // Checked after the search for a line break, so complete lines are delivered before
            // the end is reported. Handing out an unfinished last line empties the buffer, and the
            // next call then returns End.
            if (ended_) {
                // A last line without its line break still counts.
                if (buffer_.empty() || discarding_) return Result::End;
                line.swap(buffer_);
                buffer_.clear();
                return Result::Line;
            }
            if (stopAsked()) return Result::End;
            pollfd waiting{fd_, POLLIN, 0};
            const int ready = poll(&waiting, 1, kWaitMilliseconds);
            // An interrupted poll is no failure: it falls through to the next line and starts the
            // loop again, which asks stopAsked at once instead of after the full wait.
            if (ready < 0 && errno != EINTR) return Result::End;
            if (ready <= 0) continue;
            char chunk[65536];
            const ssize_t got = read(fd_, chunk, sizeof chunk);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            // Zero is the end of the input, and other read errors are treated the same. The loop
            // goes round once more so that what is still buffered gets its turn.
            if (got <= 0) {
                ended_ = true;
                continue;
            }
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    static constexpr int kWaitMilliseconds = 100;
    int fd_;
    std::string buffer_;
    bool discarding_ = false;
    bool ended_ = false;
};

// Takes the text by value because it appends the line break. A pipe may accept only part of it, so
// the loop continues from the bytes already written.
bool WriteLine(int fd, std::string text) {
    text += '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The flush must come first, or text still buffered for the old output would end up on standard
// error. The old output moves to a new descriptor, 3 or higher, which the caller receives;
// descriptor 1 then leads to standard error, so ordinary prints cannot mix with the answers.
int TakeOverStandardOutput() {
    std::fflush(stdout);
    const int protocol = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (protocol < 0) return -1;
    if (dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        close(protocol);
        return -1;
    }
    return protocol;
}

int RunAutomation(Application& app, int inFd, int outFd) {
    // A reader that goes away shows as a failed write, which ends the run in order.
    std::signal(SIGPIPE, SIG_IGN);
    AutomationDriver driver(app);
    LineReader reader(inFd);
    std::string line;
    const char* why = "the game asked to stop";
    while (!driver.Finished()) {
        const LineReader::Result result = reader.Next(line, [&app] { return app.QuitRequested(); });
        if (result == LineReader::Result::End) {
            if (!app.QuitRequested()) why = "end of input";
            break;
        }
        const std::optional<std::string> answer =
            result == LineReader::Result::TooLong
                ? ErrorLine("the line is longer than " +
                            std::to_string(AutomationDriver::kMaxLineBytes) +
                            " bytes; it was skipped")
                : driver.Handle(line);
        // An empty optional means the line gets no answer, and the loop simply goes on.
        if (answer && !WriteLine(outFd, *answer)) {
            why = "the answers can no longer be written";
            break;
        }
        if (driver.Finished() && !app.QuitRequested()) why = "quit";
    }
    Log(LogLevel::Info, "automation: %s; saving and closing", why);
    // Each way out of the loop leads here, a failed write included, so the store is closed in all
    // of them.
    app.Store().Close();
    return 0;
}

}  // namespace engine
