#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(LogLevel, info, warning, error)

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The game's log. An error means that something of ours is broken; bad input from outside is a
/// warning.
struct Log {
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void write(LogLevel level, std::string text);

    /// Where the lines go; with no sink, warnings and errors go to standard error.
    using Sink = std::function<void(const LogLine&)>;
    static void sink(Sink sink);
};

/// Runs a callback on the frame's behalf: an exception that leaves it is logged as an error.
template <class Callback>
void guarded(std::string_view what, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::error("{}: {}", what, failure.what());
    }
}

}  // namespace engine
