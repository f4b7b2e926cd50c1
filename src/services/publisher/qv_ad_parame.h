#pragma once

#include <string>

#include "engine/prelude.h"

namespace services {

/// Placement numbers: where in the game an ad is asked for.
struct QvAdLocation {
    static constexpr int None = 0, Home = 1, Level = 2, Skin = 3, Game = 4, Pause = 5, Over = 6;
    static constexpr int MainMenu = 7, Garage = 8, Gangs = 9, CareerMap = 10, DefaultBanner = 11,
                         RacePaused = 12, EndOfRun = 13, AfterMultiply = 14, Timed = 99999;
};

/// Which ad or widget is meant, and where it goes.
struct QvAdParame {
    int location = QvAdLocation::None;
    bool isTimeRefresh = false;
    Ref<Node> parent;  // none means the node "Canvas"
    /// Distances from the parent's edges; a negative one is unset. Left and top win.
    float left = -1, top = -1, right = -1, bottom = -1;
    float scale = 1;
    int winSizeWidth = 0, winSizeHeight = 0;  // the screen's pixels when the record was made

    explicit QvAdParame(int placement = QvAdLocation::None, bool isRefresh = false);
    QvAdParame(Node* under, float fromLeft, float fromTop, float fromRight, float fromBottom,
               float viewScale = 1);

    void takeScreenSize();
    /// The centre of a view of that size, from the centre of its parent.
    Vec2 placeIn(Vec2 parentSize, Vec2 viewSize) const;
    /// For native code, which is never told the parent.
    std::string toJson() const;
    std::string toString() const;
};

}  // namespace services
