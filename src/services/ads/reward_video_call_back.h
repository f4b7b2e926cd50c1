#pragma once

#include <string>

#include "services/callback.h"

namespace services {

/// How a rewarded video ends: `{{this, &Screen::rewarded}, {this, QvUtils::showMsg}}`.
struct RewardVideoCallBack {
    Callback<> onSuccess;
    Callback<std::string> onFail;  // with a message for the player
};

}  // namespace services
