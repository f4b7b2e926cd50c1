#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace menus {

/// "hh:mm:ss" of the time left, with the days counted into the hours; none left reads 00:00:00.
inline std::string countdownText(std::int64_t secondsLeft) {
    secondsLeft = std::max<std::int64_t>(secondsLeft, 0);
    return fmt::format("{:02}:{:02}:{:02}", secondsLeft / 3600, secondsLeft / 60 % 60,
                       secondsLeft % 60);
}

}  // namespace menus
