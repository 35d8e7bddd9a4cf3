#pragma once
// Logging to standard error. The player never sees these lines; they are for whoever runs the
// game from a terminal, and for the tests.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SetMinimumLogLevel(LogLevel level);  // default Info

// Replaces the sink (standard error) for tests; an empty function restores it.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace engine
