#include "services/publisher/publisher_views.h"
#include "engine/ui/ui.h"
#include "scenes/stages.h"
#include "services/publisher/qv_utils.h"

namespace scenes {
namespace {

constexpr Color adBack = rgb(0x2b3648), adButton = rgb(0xffb21f), widgetBack = rgb(0x1d2a44, 0.9f);

ui::Text& caption(Node& parent, const std::string& text, float size) {
    auto& made = ui::add<ui::Text>(parent, "text", text, ui::TextStyle{.size = size, .minSize = 12},
                                   colors::white);
    made.rect().stretch();
    return made;
}

template <class View>
void adButtonOf(Node& panel, View& view, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                const std::string& label) {
    auto& button = ui::add<ui::Image>(panel, name, ui::Sprite{}, adButton);
    button.rect().place(anchor, at, size);
    button.node().add<ui::Button>(BIND(view, OnBtnClickListener, name));
    caption(button.node(), label, 24);
}

template <class View>
engine::TemplateBuilder adView(Vec2 size, const std::string& title) {
    return [size, title](Node& node) {
        ui::rectOf(node).size(size);
        node.add<ui::Image>(adBack);
        auto& view = node.add<View>();
        caption(ui::addRect(node, "title").node(), title, 30);
        adButtonOf(node, view, "BtnClose", ui::anchor::topRight, {-8, -8}, {48, 48}, "×");
        adButtonOf(node, view, "BtnDownLoad", ui::anchor::bottomRight, {-12, 12}, {160, 48}, "Get");
    };
}

void widget(Node& node, const std::string& label, Vec2 size) {
    ui::rectOf(node).size(size);
    node.add<ui::Image>(widgetBack);
    caption(node, label, 22);
}

}  // namespace

void givePublisherViews(services::QvUtils& utils) {
    utils.nativeBanner = adView<services::NativeBannerAd>({1080, 160}, "Advertisement");
    utils.nativeIntersitial = adView<services::NativeIntersititialAd>({900, 560}, "Advertisement");
    utils.nativeIcon = adView<services::NativeIconAd>({120, 120}, "Ad");
    utils.privacyWidget = [](Node& node) {
        widget(node, "Privacy", {160, 56});
        node.add<ui::Button>(BIND(node.add<services::PrivacyWidget>(), OnBtnClickListener));
    };
    utils.moreGamesWidget = [](Node& node) { widget(node, "More games", {160, 56}); };
    utils.removeAdWidget = [](Node& node) { widget(node, "Remove ads", {160, 56}); };
}

}  // namespace scenes
