/*
 * Makes a scroll view settle on one page at a time and keeps the pages' scale and the pagination
 * dots in step. start() finds the pages and hooks the drag events, and 0.1 s later setPositions()
 * turns each page's place into a scroll position. After that a drag or GotoLevel() picks
 * currentElement and easeTo() sets a target that update() approaches frame by frame, while
 * GotoTarget() jumps there at once.
 */
#include "menus/widgets/scroll_snap.h"

#include "app/data_controller.h"
#include "engine/ui/ui.h"

namespace menus {

// A tie keeps the lower index, so 0.5 between 0 and 1 gives 0. An empty array also gives 0, which
// is no valid index there, so callers that index with the result must check first.
int FindNearest(float f, const std::vector<float>& array) {
    int nearest = 0;
    for (int i = 1; i < int(array.size()); ++i) {
        if (std::abs(array[std::size_t(i)] - f) < std::abs(array[std::size_t(nearest)] - f)) {
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnap::start() {
    scroll = node().get<ui::ScrollView>();
    if (!scroll || !scroll->content) return;
    scroll->inertia = true;
    Node& content = scroll->content->node();
    pageCount = content.childCount();
    const auto found = content.getAllInChildren<ScrollElement>();
    for (int i = 0; i < pageCount && i < int(found.size()); ++i) elements.emplace_back(found[i]);
    scroll->onDrag.add({"ScrollSnap.OnDrag", [self = Ref<ScrollSnap>(*this)] {
                            if (self) self->OnDrag();
                        }});
    scroll->onEndDrag.add({"ScrollSnap.OnEndDrag", [self = Ref<ScrollSnap>(*this)] {
                               if (self) self->OnEndDrag();
                           }});
    // setPositions() reads the content's width and the pages' places, so the layout has to be
    // settled by the time it runs.
    invoke(&ScrollSnap::setPositions, 0.1f, "setPositions");
}

void ScrollSnap::setPositions() {
    if (!scroll || !scroll->content) return;
    Node& content = scroll->content->node();
    const float width = scroll->content->width();
    const float screenRate = ui::Canvas::size().x / ui::Canvas::size().y;
    points.clear();
    for (int i = 0; i < pageCount; ++i) {
        const float x = ui::rectOf(content.child(i)).anchoredPosition().x;
        // The scroll position that centres the page. On a 1280 by 720 canvas with content 3000
        // wide, x = 640 gives 0, 1500 gives 0.5 and 2360 gives 1.
        points.push_back(width / (width - 720 * screenRate) * (x / width - 0.5f) + 0.5f);
    }
    for (int i = 0; i < int(elements.size()); ++i) {
        if (elements[std::size_t(i)]->levelType == app::DataController::selectedLevel()) {
            GotoTarget(i);
            return;
        }
    }
}

void ScrollSnap::GotoTarget(int target) {
    currentElement = target;
    if (target < 0 || target >= int(points.size())) return;
    if (snapInH) scroll->horizontalNormalizedPosition(points[std::size_t(target)]);
    if (snapInV) scroll->verticalNormalizedPosition(points[std::size_t(target)]);
    RescaleElements();
    CheckPages();
}

void ScrollSnap::easeTo(int page) {
    if (page < 0 || page >= int(points.size())) return;
    if (scroll->horizontal && snapInH) {
        LerpH = true;
        targetH = points[std::size_t(page)];
    }
    if (scroll->vertical && snapInV) {
        LerpV = true;
        targetV = points[std::size_t(page)];
    }
}

void ScrollSnap::GotoLevel(app::LevelType levelType) {
    for (int i = 0; i < int(elements.size()); ++i) {
        if (elements[std::size_t(i)]->levelType != levelType) continue;
        currentElement = i;
        easeTo(i);
        CheckPages();
        // update() scales the pages only while easing, so without it they must be scaled here.
        if (!LerpH && !LerpV) RescaleElements();
        dragInit = true;
        return;
    }
}

void ScrollSnap::update() {
    if (!scroll) return;
    const float t = snapSpeed * Time::deltaTime();
    auto scalePages = [&] {
        for (int i = 0; i < int(elements.size()); ++i) {
            Node& page = elements[std::size_t(i)]->node();
            const float goal = i == currentElement ? activeElementScale : inactiveElementScale;
            page.localScale(lerp(page.localScale(), Vec3{goal}, t));
        }
    };
    if (LerpH) {
        scroll->horizontalNormalizedPosition(
            lerp(scroll->horizontalNormalizedPosition(), targetH, t));
        scalePages();
        // Each step covers a share of the distance left and may not arrive exactly, so within
        // 0.001 counts as there.
        if (std::abs(scroll->horizontalNormalizedPosition() - targetH) < 0.001f) LerpH = false;
    }
    if (LerpV) {
        scroll->verticalNormalizedPosition(lerp(scroll->verticalNormalizedPosition(), targetV, t));
        scalePages();
        if (std::abs(scroll->verticalNormalizedPosition() - targetV) < 0.001f) LerpV = false;
    }
}

void ScrollSnap::OnDrag() {
    // dragInit holds only until a gesture's first drag event, so the page it began on is noted
    // once; OnEndDrag() sets it again.
    if (dragInit) {
        dragStartNearest = FindNearest(scroll->horizontalNormalizedPosition(), points);
        dragInit = false;
    }
    // Easing would pull against the finger, so a drag cancels it.
    LerpH = LerpV = false;
}

void ScrollSnap::OnEndDrag() {
    if (points.empty()) return;
    currentElement = FindNearest(scroll->horizontalNormalizedPosition(), points);
    const Vec2 speed = scroll->velocity();
    // A fling counts only if the drag itself didn't reach another page. Leftward speed picks the
    // next page and rightward speed above 1 the one before; the clamp below then keeps a fling
    // back from page 0 at 0.
    if (currentElement == dragStartNearest &&
        glm::dot(speed, speed) > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        if (speed.x < 0) {
            currentElement = dragStartNearest + 1;
        } else if (speed.x > 1) {
            currentElement = dragStartNearest - 1;
        }
        currentElement = std::clamp(currentElement, 0, int(points.size()) - 1);
    }
    easeTo(currentElement);
    CheckPages();
    if (!LerpH && !LerpV) RescaleElements();
    dragInit = true;
}

void ScrollSnap::CheckPages() {
    if (!pagination) return;
    for (int i = 0; i < pagination->childCount(); ++i) {
        // Dots pair with pages by child index, and a child without a toggle still takes up its
        // index.
        if (auto* dot = pagination->child(i).get<ui::Toggle>()) dot->isOn(i == currentElement);
    }
}

void ScrollSnap::RescaleElements() {
    for (int i = 0; i < int(elements.size()); ++i) {
        const float goal = i == currentElement ? activeElementScale : inactiveElementScale;
        elements[std::size_t(i)]->node().localScale(Vec3{goal});
    }
}

}  // namespace menus
