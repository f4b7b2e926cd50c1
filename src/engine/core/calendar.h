#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of a wall clock, with no zone of its own.
struct DateTime {
    static constexpr std::int64_t secondsPerDay = 86400;

    std::int64_t seconds = 0;  // since 1970-01-01 00:00 on the same clock

    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// ISO 8601, with or without the time of day.
    static std::optional<DateTime> parse(std::string_view text);

    /// Midnight of the same day.
    DateTime date() const;
    DateTime addSeconds(std::int64_t count) const { return {seconds + count}; }
    DateTime addHours(std::int64_t count) const { return addSeconds(count * 3600); }
    DateTime addDays(std::int64_t count) const { return addSeconds(count * secondsPerDay); }

    /// With the conversions of `strftime`.
    std::string format(const char* pattern) const;
    std::string toIso() const { return format("%Y-%m-%dT%H:%M:%S"); }
    std::string toIsoDate() const { return format("%Y-%m-%d"); }

    /// In seconds.
    std::int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// The device's date and time.
struct Calendar {
    static DateTime now();
    static DateTime utcNow();
    static DateTime today() { return now().date(); }
    /// Whole milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t utcMilliseconds();

    /// From here on the calendar reads `localTime` plus the engine's real time, in a zone that
    /// many seconds ahead of UTC.
    static void simulate(DateTime localTime, int utcOffsetSeconds = 0);
};

}  // namespace engine
