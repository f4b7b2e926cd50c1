#pragma once

// Pieces that the store's screens share: pack cards, ribbons and price bars.

#include <string>

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace scenes::store {

/// A slanted strip across a card's corner, such as a discount.
struct Ribbon {
    Node& node;
    ui::Text& label;
};
Ribbon ribbon(Node& card, Color tone);

/// The amber strip at a card's foot that shows what it costs.
ui::Text& priceBar(Node& card, std::string name = "price");

/// A figure drawn large, followed by a sign such as the coin.
ui::Text& amount(Node& parent, std::string name, Color tone,
                 std::string (*display)(std::string_view));

}  // namespace scenes::store
