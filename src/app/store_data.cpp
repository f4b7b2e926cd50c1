/*
 * Reads the store's packs from JSON and looks them up by product id. Amounts, prices and ids are
 * checked on the way in, and a lookup stops at the first pack that matches. It returns a pointer
 * into the store's own list, after putting the platform's price into the pack when one is known.
 */
#include "app/store_data.h"

#include <set>

#include "app/data_controller.h"
#include "engine/core/json.h"

namespace app {

using engine::JsonReader;

namespace {

void readPrice(const JsonReader& pack, std::string& price) {
    pack.read("price", price);
    pack["price"].check(!price.empty(), "must name a price");
}

int readAmount(const JsonReader& pack, std::string_view key) {
    const int amount = pack.get<int>(key);
    pack[key].check(amount > 0, "must be above 0");
    return amount;
}

}  // namespace

void readJson(const JsonReader& reader, CoinPackData& pack) {
    reader.read("sku", pack.sku);
    pack.coins = readAmount(reader, "coins");
    reader.readIfPresent("discount", pack.discount);
    reader.readIfPresent("vipPoint", pack.vipPoint);
    // Runs for an absent key too: the default of 0 passes.
    reader["vipPoint"].check(pack.vipPoint >= 0, "must not be below 0");
    readPrice(reader, pack.price);
}

void readJson(const JsonReader& reader, TicketPackData& pack) {
    reader.read("id", pack.id);
    pack.ticket = readAmount(reader, "ticket");
    reader.readIfPresent("discount", pack.discount);
    reader["discount"].check(pack.discount >= 0 && pack.discount < 100, "must be 0 to 99");
    reader.readIfPresent("vipPoint", pack.vipPoint);
    reader["vipPoint"].check(pack.vipPoint >= 0, "must not be below 0");
    readPrice(reader, pack.price);
}

void readJson(const JsonReader& reader, StoreData& store) {
    reader.read("premiumCaseVipPoint", store.premiumCaseVipPoint);
    reader["premiumCaseVipPoint"].check(store.premiumCaseVipPoint >= 0, "must not be below 0");
    reader.read("coinPacks", store.coinPacks);
    reader.read("ticketPacks", store.ticketPacks);
    // One set serves both lists, so a ticket pack may not reuse a coin pack's id either. `insert`
    // gives false in `second` for an id that is already there.
    std::set<std::string> ids;
    for (const CoinPackData& pack : store.coinPacks) {
        reader["coinPacks"].check(ids.insert(pack.sku).second, "names a product id twice");
    }
    for (const TicketPackData& pack : store.ticketPacks) {
        reader["ticketPacks"].check(ids.insert(pack.id).second, "names a product id twice");
    }
}

// The pointer aims into `coinPacks`, so it lasts only until that vector reallocates or is
// replaced. A price written here stays in the pack for later readers.
CoinPackData* StoreData::getCoinPackWithID(std::string_view id) {
    for (CoinPackData& pack : coinPacks) {
        if (pack.sku != id) continue;
        if (auto price = DataController::getPriceOf(pack.sku)) pack.price = std::move(*price);
        return &pack;
    }
    return nullptr;
}

TicketPackData* StoreData::getTicketPackWithID(std::string_view id) {
    for (TicketPackData& pack : ticketPacks) {
        if (pack.id != id) continue;
        if (auto price = DataController::getPriceOf(pack.id)) pack.price = std::move(*price);
        return &pack;
    }
    return nullptr;
}

}  // namespace app
