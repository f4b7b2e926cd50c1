#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonReader;
}

namespace app {

struct CoinPackData {
    std::string sku;
    int coins = 0, discount = 0, vipPoint = 0;
    std::string price;
};

struct TicketPackData {
    std::string id;
    int ticket = 0, discount = 0, vipPoint = 0;  // the discount is a percentage
    std::string price;
};

/// What the store sells.
struct StoreData {
    int premiumCaseVipPoint = 0;
    std::vector<CoinPackData> coinPacks;
    std::vector<TicketPackData> ticketPacks;

    /// None for an unknown id. The platform's price, once known, replaces the pack's own.
    CoinPackData* getCoinPackWithID(std::string_view id);
    TicketPackData* getTicketPackWithID(std::string_view id);
};

void readJson(const engine::JsonReader& reader, StoreData& store);

}  // namespace app
