#pragma once

// Components that ask for the publisher's ads whenever their node is shown.

#include "engine/prelude.h"

namespace services {

/// The default banner, in place of any other, while it is enabled.
class ShowBanner : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// The banner of placement `pos` while it is enabled.
class bannerad : public Component {
public:
    int pos = 0;

private:
    void onEnable() override;
    void onDisable() override;
};

/// An interstitial at placement `pos` each time it is enabled.
class insterad : public Component {
public:
    int pos = 0;

private:
    void onEnable() override;
};

}  // namespace services
