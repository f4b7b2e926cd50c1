#pragma once

#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class ScrollView;
class ToggleGroup;
}  // namespace engine::ui

namespace menus {

/// Names the map of one page of a pager.
class ScrollElement : public Component {
public:
    app::LevelType levelType = app::LevelType::Village;
};

/// Turns a scroll view of one page a map into a pager: it snaps to the nearest page after a drag,
/// flips a page on a fast flick, grows the page on show and marks it in a row of dots.
class ScrollSnap : public Component {
public:
    float snapSpeed = 10, inertiaCutoffMagnitude = 200;
    float activeElementScale = 1, inactiveElementScale = 1;
    bool snapInH = true, snapInV = true;
    Ref<Node> pagination;  // each child has a toggle, one a page; may be none

    Ref<ui::ScrollView> scroll;
    int pageCount = 1;
    std::vector<Ref<ScrollElement>> elements;
    std::vector<float> points;  // the normalised position that centres each page
    int currentElement = 0;
    bool LerpH = false, LerpV = false;
    float targetH = 0, targetV = 0;
    bool dragInit = true;
    int dragStartNearest = 0;

    void setPositions();
    void GotoTarget(int target);
    void GotoLevel(app::LevelType levelType);
    void CheckPages();
    void RescaleElements();
    void OnDrag();
    void OnEndDrag();

private:
    void start() override;
    void update() override;
    void easeTo(int page);
};

/// The page whose point lies nearest `f`; the lower one on a tie, and 0 for none.
int FindNearest(float f, const std::vector<float>& array);

}  // namespace menus
