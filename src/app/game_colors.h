/*
 * Gathers the fixed colours of the interface as compile-time constants, so no object of the type
 * is needed to use them. Static constexpr members are implicitly inline, so the header can be
 * included in many places without a separate definition. Some entries hold equal values under
 * different names, which lets one use change its colour without touching the other.
 */
#pragma once

#include "engine/prelude.h"

namespace app {

/// The colours that controllers give to their widgets as things change.
struct GameColors {
    static constexpr Color avatarSelectedColor{1, 0.77f, 0, 1};
    static constexpr Color coinColor{1, 0.77f, 0, 1};
    static constexpr Color ticketColor{0.224f, 0.706f, 0.29f, 1};
    static constexpr Color levelColor{0, 0.729f, 1, 1};
    static constexpr Color valueIncreaseColor{0.21f, 0.7f, 0.15f, 1};
    static constexpr Color valueDecreaseColor{0.76f, 0.03f, 0, 1};
    static constexpr Color racePointCurrent{1, 0.5f, 0.13f, 1};
    static constexpr Color racePointActive{0.92f, 0.6f, 0.13f, 1};
    static constexpr Color racePointDone{0.5f, 0.3f, 0, 1};
    static constexpr Color racePointLocked{0.5f, 0.5f, 0.5f, 1};
    // Has the same first three components as racePointLocked and differs only in the last, 0.5
    // instead of 1.
    static constexpr Color racePointLine{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr Color onlinePointActive{0.431f, 0.706f, 0.165f, 1};
    static constexpr Color onlinePointLocked{0.431f, 0.549f, 0.314f, 1};
    static constexpr Color onlinePointLine{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr Color racerBgEmpty{0.215f, 0.24f, 0.259f, 1};
    static constexpr Color racePlayerColor{1, 0.7f, 0, 1};
    static constexpr Color raceEliminatedColor{1, 0, 0, 1};
    // Equal to racePlayerColor at present, but a separate constant.
    static constexpr Color racerWinnerColors{1, 0.7f, 0, 1};
    static constexpr Color racerLoserColors{0.8f, 0.8f, 0.8f, 1};
    static constexpr Color grayColor{0.65f, 0.65f, 0.65f, 1};
    static constexpr Color popupButtonYellow{0.26f, 0.19f, 0, 1};
    static constexpr Color popupButtonGray{1, 1, 1, 1};
    static constexpr Color vipColor{0.643f, 0.329f, 1, 1};
    static constexpr Color vipBgColor{0.847f, 0.714f, 1, 1};
};

}  // namespace app
