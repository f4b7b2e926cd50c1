/*
 * Holds where an ad or widget goes and turns it into a centre point for views placed under a
 * parent, or into JSON for native code. Both constructors record the screen size, and copies keep
 * it until `takeScreenSize` is called again.
 */
#include "services/publisher/qv_ad_parame.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/platform/system.h"

namespace services {
namespace {

/// Plain decimals as native code reads them: -1, 200, 0.7.
engine::Json decimal(float value) {
    // A whole number becomes an integer, so 200 is written without a fraction. The value must fit
    // an `int` for the cast.
    if (float(int(value)) == value) return int(value);
    // Widening the float 0.7 directly would give about 0.69999999; its shortest text, "0.7", read
    // as a double keeps the short form.
    return std::stod(fmt::format("{}", value));
}

}  // namespace

QvAdParame::QvAdParame(int placement, bool isRefresh)
    : location(placement), isTimeRefresh(isRefresh) {
    takeScreenSize();
}

QvAdParame::QvAdParame(Node* under, float fromLeft, float fromTop, float fromRight,
                       float fromBottom, float viewScale)
    : parent(under),
      left(fromLeft),
      top(fromTop),
      right(fromRight),
      bottom(fromBottom),
      scale(viewScale) {
    takeScreenSize();
}

void QvAdParame::takeScreenSize() {
    winSizeWidth = engine::Screen::width();
    winSizeHeight = engine::Screen::height();
}

// Measured from the parent's centre with y upwards. In a parent of 1000 by 600, a view of 100 by
// 50 at scale 2 takes 200 by 100; left 200 and top 0 give x = 200 + 100 - 500 = -200 and y = 300 -
// 50 - 0 = 250. With only bottom 10 set, y is -(300 - 50 - 10) = -240.
Vec2 QvAdParame::placeIn(Vec2 parentSize, Vec2 viewSize) const {
    const Vec2 scaled = viewSize * scale;
    // An axis with both distances unset stays at 0, which centres the view on it.
    Vec2 centre{0, 0};
    if (top >= 0) {
        centre.y = parentSize.y / 2 - scaled.y / 2 - top;
    } else if (bottom >= 0) {
        centre.y = -(parentSize.y / 2 - scaled.y / 2 - bottom);
    }
    if (left >= 0) {
        centre.x = left + scaled.x / 2 - parentSize.x / 2;
    } else if (right >= 0) {
        centre.x = parentSize.x / 2 - scaled.x / 2 - right;
    }
    return centre;
}

std::string QvAdParame::toJson() const {
    engine::Json json = engine::Json::object();
    json["location"] = location;
    json["isTimeRefresh"] = isTimeRefresh;
    json["parent"] = nullptr;
    json["left"] = decimal(left);
    json["top"] = decimal(top);
    json["right"] = decimal(right);
    json["bottom"] = decimal(bottom);
    json["scale"] = decimal(scale);
    json["winSizeWidth"] = winSizeWidth;
    json["winSizeHeight"] = winSizeHeight;
    return engine::dumpJson(json);
}

std::string QvAdParame::toString() const {
    return fmt::format(
        "adParame: #location={}  #parent={} #left={} #top={} #right={} #bottom={} "
        "#scale={}",
        location, parent ? parent->name : "null", left, top, right, bottom, scale);
}

}  // namespace services
