/*
 * Formats printf-style messages, drops those below a minimum level and passes the rest to a
 * replaceable sink, or to standard error when none is set. The level and the sink are shared by
 * the whole process, so a change to either affects every later call.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

LogLevel minimumLevel = LogLevel::Info;
std::function<void(LogLevel, std::string_view)> sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log(LogLevel level, const char* format, ...) {
    if (level < minimumLevel) return;
    // vsnprintf cuts a longer message to 1023 characters plus the terminator.
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (sink) {
        sink(level, line);
    } else {
        std::fprintf(stderr, "velkor: %s: %s\n", LevelName(level), line);
    }
}

void SetMinimumLogLevel(LogLevel level) {
    minimumLevel = level;
}

void SetLogSink(std::function<void(LogLevel, std::string_view)> newSink) {
    sink = std::move(newSink);
}

}  // namespace engine
