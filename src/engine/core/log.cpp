#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/static.h"

namespace engine {
namespace {

Static<Log::Sink> currentSink;

}  // namespace

void Log::write(LogLevel level, std::string text) {
    if (*currentSink) {
        (*currentSink)({level, std::move(text)});
    } else if (level != LogLevel::info) {
        std::fputs(fmt::format("{}: {}\n", enumName(level), text).c_str(), stderr);
    }
}

void Log::sink(Sink sink) {
    currentSink = std::move(sink);
}

}  // namespace engine
