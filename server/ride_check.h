#pragma once

// A ride that a player uploads is stored only when it could have been ridden: whole records,
// finite values, times in order, speeds that a bike reaches, and one finish.

#include <string>
#include <string_view>
#include <variant>

namespace server {

struct RideCheck {
    float fastestBike = 300;                // units a second along the road
    std::size_t largestStream = 256 << 10;  // bytes
};

/// The finish time of the ride, or what is wrong with it.
std::variant<float, std::string> checkRide(std::string_view positions, std::string_view events,
                                           const RideCheck& limits);

}  // namespace server
