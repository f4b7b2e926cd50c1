#include "engine/ui/inspection.h"

#include "engine/ui/control.h"
#include "engine/ui/dispatcher.h"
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

}  // namespace

std::vector<ControlInfo> reachableControls() {
    std::vector<ControlInfo> list;
    const Snapshot snapshot = Snapshot::take();
    for (const Snapshot::Entry& entry : snapshot.entries()) {
        for (const auto& component : entry.node->components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (!control || !control->isActiveAndEnabled() || !Dispatcher::isUsable(*control)) {
                continue;
            }
            const std::vector<std::string> handlers = control->handlerNames();
            if (handlers.empty()) continue;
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
            const std::string text = firstText(*entry.node);
            for (const std::string& handler : handlers) {
                list.push_back({entry.node->path(), handler, text, middle});
            }
        }
    }
    return list;
}

std::vector<TextInfo> visibleTexts() {
    std::vector<TextInfo> list;
    const Snapshot snapshot = Snapshot::take();
    for (const Snapshot::Entry& entry : snapshot.entries()) {
        auto* text = entry.node->get<Text>();
        if (!text || !text->isActiveAndEnabled() || entry.state.tint.a <= 0) continue;
        if (text->color().a <= 0 || text->text().empty()) continue;
        if (text->rect().screenRect().overlap(entry.state.clip).isEmpty()) continue;
        list.push_back({entry.node->path(), text->text(), text->fits()});
    }
    return list;
}

}  // namespace engine::ui
