/*
 * Converts between clock readings and calendar fields, and tells the time from the system or from
 * a simulated origin. The conversions treat a reading as if it were UTC, so the machine's zone
 * does not affect them; only the local time adds an offset. Once simulated, the calendar follows
 * the engine's real time and no longer the system clock.
 */
#include "engine/core/calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/static.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// What the simulated calendar reads at real time 0, in seconds since 1970.
Static<std::optional<double>> simulatedOrigin;
/// How far the simulated zone is ahead of UTC, in seconds.
Static<int> simulatedOffset;

std::tm fieldsOf(DateTime time) {
    const std::time_t seconds = time.seconds;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    // `tm` counts months from 0 and years from 1900. `timegm` carries over what is out of range,
    // so month 13 is the next January.
    std::tm fields{second, minute, hour, day, month - 1, year - 1900};
    return {timegm(&fields)};
}

// Only the full-width form passes: "2024-3-5" can be read, but is written back as "2024-03-05" and
// so gives none.
std::optional<DateTime> DateTime::parse(std::string_view text) {
    const std::string whole = std::string{text} + (text.find('T') == text.npos ? "T00:00:00" : "");
    std::tm fields{};
    if (!strptime(whole.c_str(), "%Y-%m-%dT%H:%M:%S", &fields)) return std::nullopt;
    const DateTime time{timegm(&fields)};
    // Writing it back catches a 30th of February, and anything left over.
    return time.toIso() == whole ? std::optional{time} : std::nullopt;
}

DateTime DateTime::date() const {
    // The second remainder keeps the time of day positive before 1970: -1 gives 86399, and so
    // midnight at -86400.
    return {seconds - (seconds % secondsPerDay + secondsPerDay) % secondsPerDay};
}

std::string DateTime::format(const char* pattern) const {
    const std::tm fields = fieldsOf(*this);
    char text[96];
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

DateTime Calendar::utcNow() {
    if (!*simulatedOrigin) return {std::time(nullptr)};
    // The origin is in local time, so the offset comes off. The small addition keeps a sum that
    // rounds to just under a whole second from reading one second early.
    return {std::int64_t(std::floor(**simulatedOrigin + Time::preciseRealTime() + 1e-5)) -
            *simulatedOffset};
}

std::int64_t Calendar::utcMilliseconds() {
    if (!*simulatedOrigin) {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    // A hundredth of a millisecond is the same slack as in `utcNow`, so both turn to a new second
    // together.
    return std::int64_t(std::floor((**simulatedOrigin + Time::preciseRealTime()) * 1000 + 1e-2)) -
           std::int64_t(*simulatedOffset) * 1000;
}

DateTime Calendar::now() {
    const DateTime utc = utcNow();
    if (*simulatedOrigin) return utc.addSeconds(*simulatedOffset);
    const std::time_t seconds = utc.seconds;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset in force at that moment, summer time included.
    return utc.addSeconds(local.tm_gmtoff);
}

void Calendar::simulate(DateTime localTime, int utcOffsetSeconds) {
    // Taking off the real time so far makes the calendar read `localTime` now: set at real time 5,
    // it reads two seconds more at 7.
    simulatedOrigin = double(localTime.seconds) - Time::preciseRealTime();
    simulatedOffset = utcOffsetSeconds;
}

}  // namespace engine
