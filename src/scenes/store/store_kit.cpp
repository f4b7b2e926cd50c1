/*
 * Makes the small pieces that the store's pack cards and the offer popups share: a corner ribbon,
 * a price bar and a large figure. Each is added as a child of the given node and comes back with
 * its text empty, for the caller to fill or to hand to a controller.
 */
#include "scenes/store/store_kit.h"

#include "scenes/kit/kit.h"

namespace scenes::store {

namespace grid = kit::grid;
namespace palette = kit::palette;

Ribbon ribbon(Node& card, Color tone) {
    auto& strip = ui::add<ui::Image>(card, "ribbon", ui::Sprite{}, tone);
    strip.skew = kit::buttonLean;
    strip.rect().ignoresLayout = true;
    // With the pivot in the same corner, the positive offset pushes the strip one unit out past
    // the card's top and right edges.
    strip.rect().place(ui::anchor::topRight, {grid::unit, grid::unit},
                       {16 * grid::unit, 4 * grid::unit});
    strip.rect().pivot(ui::anchor::topRight);
    auto& text = ui::add<ui::Text>(
        strip.node(), "label", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 22, .minSize = 12, .uppercase = true},
        colors::white);
    text.rect().stretch(ui::Edges::symmetric(grid::unit, 0));
    return {strip.node(), text};
}

// Returns the text, not the bar. A caller that needs the bar itself, as offerTemplate does to make
// it a button, takes the text's parent, so the text must stay its direct child.
ui::Text& priceBar(Node& card, std::string name) {
    auto& bar = ui::add<ui::Image>(card, std::move(name), ui::Sprite{"kit/button_amber"});
    bar.skew = kit::buttonLean;
    bar.rect().stretch({0, 0}, {1, 0}, {.left = grid::gap, .right = grid::gap});
    bar.rect().pivot(ui::anchor::bottom);
    bar.rect().anchoredPosition({0, grid::gap});
    bar.rect().height(6 * grid::unit);
    auto& text = ui::add<ui::Text>(
        bar.node(), "label", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 30, .minSize = 16}, palette::inkOnAmber);
    text.rect().stretch(ui::Edges::symmetric(grid::unit, 0));
    return text;
}

// `display` is a plain function pointer, so a lambda passed here cannot capture anything.
ui::Text& amount(Node& parent, std::string name, Color tone,
                 std::string (*display)(std::string_view)) {
    return ui::add<ui::Text>(parent, std::move(name), "",
                             ui::TextStyle{.font = ui::Font::Heading,
                                           .size = 36,
                                           .minSize = 18,
                                           .shadow = {colors::black.withAlpha(0.6f), {2, -3}},
                                           .outline = {palette::ink.withAlpha(0.9f), 2.5f},
                                           .display = display},
                             tone);
}

}  // namespace scenes::store
