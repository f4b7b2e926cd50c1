#include "engine/ui/inspection.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/dispatcher.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

/// What a player would read on the control: its first shown words, icons aside.
std::string firstText(Node& node) {
    std::string found;
    node.forEach([&](Node& each) {
        if (!found.empty() || !each.activeInHierarchy()) return;
        auto* text = each.get<Text>();
        if (text && text->isActiveAndEnabled() && text->style().font != Font::Icons) {
            found = text->text();
        }
    });
    return found;
}

/// What a visible thing covers, and the node that stands for it.
struct Drawn {
    Node* node;
    std::string path;
    Rect pixels;
    bool round = false;  // the ellipse inside `pixels`
};

bool meet(const Rect& ink, const Drawn& other) {
    if (ink.overlap(other.pixels).isEmpty()) return false;
    if (!other.round) return true;
    // The point of the ink nearest the ellipse's middle, in radii of the ellipse.
    const Vec2 middle = other.pixels.center(), radii = other.pixels.size() * 0.5f;
    const Vec2 nearest = glm::clamp(middle, ink.min, ink.max);
    const Vec2 apart = (nearest - middle) / radii;
    return glm::dot(apart, apart) < 1;
}

/// Each control that a tap in its middle would reach, with that middle.
struct Reached {
    const Snapshot::Entry* entry;
    Control* control;
    Vec2 middle;
};

std::vector<Reached> reachable(const Snapshot& snapshot) {
    std::vector<Reached> list;
    for (const Snapshot::Entry& entry : snapshot.entries()) {
        for (const auto& component : entry.node->components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (!control || !control->isActiveAndEnabled() || !Dispatcher::isUsable(*control)) {
                continue;
            }
            if (control->handlerNames().empty()) continue;
            const Rect shown = control->rect().screenRect().overlap(entry.state.clip);
            if (shown.isEmpty()) continue;
            const Vec2 middle = shown.center();
            Node* hit = snapshot.hit(middle);
            if (!hit || !hit->isUnder(control->node())) continue;
            // A tap there must reach this control and not one nearer to what was hit.
            Control* reached = Dispatcher::pressTarget(hit);
            if (reached && reached != control && reached->node().isUnder(control->node())) {
                continue;
            }
            list.push_back({&entry, control, middle});
        }
    }
    return list;
}

/// The reachable controls that draw a face of their own: a bare tap area draws nothing, so
/// nothing lies over it.
std::vector<Drawn> drawnControls(const Snapshot& snapshot) {
    std::vector<Drawn> list;
    for (const Reached& each : reachable(snapshot)) {
        Node& node = *each.entry->node;
        auto* face = node.get<Graphic>();
        if (!face || !face->isActiveAndEnabled() || face->color().a <= 0) continue;
        if (each.entry->state.tint.a <= 0) continue;
        Rect shown = face->rect().screenRect();
        // A rim or a gauge drawn about the face belongs to the control's shape.
        node.forEach([&](Node& part) {
            auto* image = part.get<Image>();
            if (&part == &node || !part.activeInHierarchy() || !image ||
                !image->isActiveAndEnabled() || image->color().a <= 0) {
                return;
            }
            const Rect rim = image->rect().screenRect();
            shown = {glm::min(shown.min, rim.min), glm::max(shown.max, rim.max)};
        });
        shown = shown.overlap(each.entry->state.clip);
        auto* image = dynamic_cast<Image*>(face);
        if (!shown.isEmpty()) list.push_back({&node, node.path(), shown, image && image->round});
    }
    return list;
}

}  // namespace

std::vector<ControlInfo> reachableControls() {
    std::vector<ControlInfo> list;
    const Snapshot snapshot = Snapshot::take();
    for (const Reached& each : reachable(snapshot)) {
        Node& node = *each.entry->node;
        const std::string text = firstText(node);
        for (const std::string& handler : each.control->handlerNames()) {
            list.push_back({node.path(), handler, text, each.middle});
        }
    }
    return list;
}

std::vector<TextInfo> visibleTexts() {
    std::vector<TextInfo> list;
    std::vector<Drawn> inks;
    const Snapshot snapshot = Snapshot::take();
    for (const Snapshot::Entry& entry : snapshot.entries()) {
        auto* text = entry.node->get<Text>();
        if (!text || !text->isActiveAndEnabled() || entry.state.tint.a <= 0) continue;
        if (text->color().a <= 0 || text->text().empty()) continue;
        if (text->rect().screenRect().overlap(entry.state.clip).isEmpty()) continue;
        list.push_back({entry.node->path(), text->text(), text->fits(), {}});
        const Rect ink = text->inkRect();
        inks.push_back(
            {entry.node, list.back().path,
             ink.isEmpty() ? Rect{} : screenBox(*entry.node, ink).overlap(entry.state.clip)});
    }
    const std::vector<Drawn> controls = drawnControls(snapshot);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Drawn& own = inks[i];
        if (own.pixels.isEmpty()) continue;
        for (std::size_t j = 0; j < inks.size(); ++j) {
            if (j != i && meet(own.pixels, inks[j])) list[i].overlaps.push_back(inks[j].path);
        }
        for (const Drawn& control : controls) {
            if (own.node->isUnder(*control.node)) continue;
            if (meet(own.pixels, control)) list[i].overlaps.push_back(control.path);
        }
    }
    return list;
}

}  // namespace engine::ui
