/*
 * Checks an uploaded ride as two streams of packed fixed-length records, positions and events, and
 * gives either its finish time or the reason for refusing it. The sizes come first, then the
 * positions on their own, then the events, which are measured against the time of the last
 * position. The first fault found ends the check.
 */
#include "server/ride_check.h"

#include <fmt/format.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace server {
namespace {

constexpr std::size_t sampleLength = 20, eventLength = 11;
constexpr int crash = 1, finish = 3, lastType = 5, lastSide = 4;

// Reads four bytes with the lowest first: 01 02 00 00 gives 513. Each byte goes through uint8_t so
// that one above 127 is not sign-extended into the rest. The caller makes sure that `at` + 3 lies
// within the stream.
std::uint32_t word(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

float real(std::string_view bytes, std::size_t at) {
    return std::bit_cast<float>(word(bytes, at));
}

std::optional<std::string> checkPositions(std::string_view positions, const RideCheck& limits) {
    if (positions.empty()) return "the ride has no positions";
    if (positions.size() % sampleLength) return "the positions are not whole records";
    float lastTime = 0, lastZ = 0;
    for (std::size_t at = 0; at < positions.size(); at += sampleLength) {
        const float time = real(positions, at), z = real(positions, at + 8);
        // This has to come before the comparisons below: with a NaN each of them would be false,
        // and the sample would pass.
        for (std::size_t field = 0; field < sampleLength; field += 4) {
            if (!std::isfinite(real(positions, at + field)))
                return fmt::format("sample {} is not finite", at / sampleLength);
        }
        // The first sample may start at 0 or later; after it, two equal times are refused too.
        if (time < 0 || (at > 0 && time <= lastTime))
            return fmt::format("sample {} is out of time order", at / sampleLength);
        // With a limit of 300, samples 0.1 apart may differ by up to 31 along z: 30 for the speed
        // and 1 of slack.
        if (at > 0 && std::abs(z - lastZ) > limits.fastestBike * (time - lastTime) + 1)
            return fmt::format("sample {} is faster than any bike", at / sampleLength);
        lastTime = time;
        lastZ = z;
    }
    return std::nullopt;
}

}  // namespace

std::variant<float, std::string> checkRide(std::string_view positions, std::string_view events,
                                           const RideCheck& limits) {
    if (positions.size() > limits.largestStream || events.size() > limits.largestStream)
        return std::string("the ride is too long");
    // Once this has passed there is at least one whole, finite sample, which the read of the last
    // record below relies on.
    if (const auto fault = checkPositions(positions, limits)) return *fault;
    if (events.size() % eventLength) return std::string("the events are not whole records");
    const float end = real(positions, positions.size() - sampleLength);
    float lastTime = 0;
    std::optional<float> finishTime;
    for (std::size_t at = 0; at < events.size(); at += eventLength) {
        const int type = std::uint8_t(events[at]);
        const float time = real(events, at + 1);
        const std::size_t index = at / eventLength;
        if (type < 1 || type > lastType) return fmt::format("event {} is of no known kind", index);
        // Events may share a time, unlike samples, and may lie up to 1 past the last sample: with
        // the last at 60, 61 passes and 61.5 does not.
        if (!std::isfinite(time) || time < lastTime || time > end + 1)
            return fmt::format("event {} is out of time order", index);
        if (type == crash && (std::bit_cast<std::int32_t>(word(events, at + 5)) < 0 ||
                              std::uint8_t(events[at + 9]) > lastSide))
            return fmt::format("event {} names no vehicle or side", index);
        if (type == finish) {
            if (finishTime) return std::string("the ride finishes twice");
            finishTime = time;
        }
        lastTime = time;
    }
    // An empty event stream counts as whole records and is refused only here.
    if (!finishTime) return std::string("the ride does not finish");
    return *finishTime;
}

}  // namespace server
