/*
 * Hands the publisher service the looks of its ads and widgets, and gives its widgets a place in
 * the menu. givePublisherViews stores builders in QvUtils; a view comes into being when its
 * builder is called with a node, which the builder then sizes and fills. buildPublisherWidgets
 * makes the row for the widgets and adds the components that go with it.
 */
#include "services/publisher/publisher_views.h"
#include "engine/ui/ui.h"
#include "scenes/kit/kit.h"
#include "scenes/stages.h"
#include "services/publisher/qv_utils.h"

namespace scenes {
namespace {

constexpr Color adBack = rgb(0x2b3648), adButton = rgb(0xffb21f);

ui::Text& caption(Node& parent, const std::string& text, float size) {
    auto& made = ui::add<ui::Text>(parent, "text", text, ui::TextStyle{.size = size, .minSize = 12},
                                   colors::white);
    made.rect().stretch();
    return made;
}

// The name serves twice, as the node's name and as the argument of the click. A view's two buttons
// share one handler, which can tell them apart by that text alone, so a changed name also changes
// what the handler receives.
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
    // Size and title are captured by value, because the builder outlives this call and the title
    // may be a temporary.
    return [size, title](Node& node) {
        ui::rectOf(node).size(size);
        node.add<ui::Image>(adBack);
        auto& view = node.add<View>();
        caption(ui::addRect(node, "title").node(), title, 30);
        adButtonOf(node, view, "BtnClose", ui::anchor::topRight, {-8, -8}, {48, 48}, "×");
        adButtonOf(node, view, "BtnDownLoad", ui::anchor::bottomRight, {-12, 12}, {160, 48}, "Get");
    };
}

/// A small slanted button with its sign and its caption, as the menu's own.
template <class Widget>
void widget(Node& node, const char* sign, const char* termKey) {
    ui::rectOf(node).size({21 * kit::grid::unit, 7 * kit::grid::unit});
    auto& face = node.add<ui::Image>(ui::Sprite{"kit/button_steel"});
    face.skew = kit::buttonLean;
    // The widget component is created here, inside the binding, and its click handler takes no
    // argument, unlike that of the ads.
    node.add<ui::Button>(BIND(node.add<Widget>(), OnBtnClickListener));
    auto& line = ui::add<kit::IconLine>(node, "line");
    line.rect().stretch(ui::Edges::symmetric(kit::grid::gap, 0));
    auto& icon =
        ui::add<ui::Text>(line.node(), "icon", sign,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 26}, kit::palette::amber);
    icon.rect().size({4 * kit::grid::unit, 7 * kit::grid::unit});
    auto& label = ui::add<ui::Text>(
        line.node(), "label", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 24, .minSize = 14, .uppercase = true},
        kit::palette::paper);
    label.term(termKey);
    // Just the height is set here; the line receives the label and its icon below.
    label.rect().size({0, 7 * kit::grid::unit});
    line.icon = icon;
    line.label = label;
}

}  // namespace

// The builders hold no reference to the scene, so they may be called at any time and for more than
// one node.
void givePublisherViews(services::QvUtils& utils) {
    utils.nativeBanner = adView<services::NativeBannerAd>({1080, 160}, "Advertisement");
    utils.nativeIntersitial = adView<services::NativeIntersititialAd>({900, 560}, "Advertisement");
    utils.nativeIcon = adView<services::NativeIconAd>({120, 120}, "Ad");
    utils.privacyWidget = [](Node& node) {
        widget<services::PrivacyWidget>(node, "\ue8e8", "privacywidget");
    };
    utils.moreGamesWidget = [](Node& node) {
        widget<services::MoreGameWidget>(node, "\ue338", "moregameswidget");
    };
    utils.removeAdWidget = [](Node& node) {
        widget<services::RemoveAdWidget>(node, "\ue14b", "adfree");
    };
}

void buildPublisherWidgets(Node& root, Node& home) {
    // A row over the home's small buttons, at the foot of the offers: the places that the SDK
    // asks for are those of another screen, and would cover the logo and the daily gift here,
    // and the middle of the top is the guide's, whose end button stands there.
    auto& row = kit::row(home, services::widgetLayerName, kit::grid::unit);
    row.rect().place(ui::anchor::bottomLeft, {4 * kit::grid::unit, 11.5f * kit::grid::unit},
                     {0, 7 * kit::grid::unit});
    // With the pivot in the lower left corner, the row keeps its left edge and grows to the right
    // as fitWidth widens it from 0.
    row.rect().pivot(ui::anchor::bottomLeft);
    row.fitWidth = true;
    row.node().add<services::ShowPrivacyWidget>();
    // This component gets a node of its own under the root, so it does not depend on the home
    // being active.
    root.addChild("removeAdWidget").add<services::showZF>();
}

}  // namespace scenes
