/*
 * Turns the case catalogue into two checked tables: the prizes with their weights, and the strip
 * as copies of those prizes in showing order. CasePrizes::load() hands read() to the asset loader
 * as the parser, while totalWeight() and prizeAtDraw() serve a weighted draw over such a list.
 */
#include "menus/cases/case_prizes.h"

#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace menus {
namespace {

using app::MiniGamePieceType;

MiniGamePieceData readPrize(const engine::JsonReader& entry) {
    MiniGamePieceData prize;
    entry.read("type", prize.type);
    entry.readIfPresent("amount", prize.amount);
    entry.readIfPresent("sound", prize.audioType);
    entry.read("weight", prize.realCount);
    // 0 passes: such a prize may stand on the strip but is never drawn.
    entry["weight"].check(prize.realCount >= 0, "a weight is never below 0");
    entry["amount"].check(prize.type == MiniGamePieceType::CAR || prize.amount > 0,
                          "coins and tickets are paid in a number above 0");
    return prize;
}

CaseTable readCase(const engine::JsonReader& entry) {
    CaseTable table;
    for (const engine::JsonReader& prize : entry["prizes"].items()) {
        table.prizes.push_back(readPrize(prize));
    }
    // With a sum of 0 the draw would have no number to pick and prizeAtDraw() no entry to return.
    entry["prizes"].check(totalWeight(table.prizes) > 0, "some prize can be drawn");
    const engine::JsonReader strip = entry["strip"];
    for (const engine::JsonReader& place : strip.items()) {
        const int index = place.as<int>();
        place.check(index >= 0 && index < int(table.prizes.size()), "names no prize");
        table.strip.push_back(table.prizes[std::size_t(index)]);
    }
    strip.check(table.strip.size() >= 6, "a strip has six pieces or more, to fill the window");
    for (std::size_t i = 0; i < table.prizes.size(); ++i) {
        const MiniGamePieceData& prize = table.prizes[i];
        const bool shown = std::ranges::any_of(
            table.strip, [&](const MiniGamePieceData& piece) { return piece.sameAs(prize); });
        // Compared by type and amount, so a strip place naming another entry with the same prize
        // counts too.
        strip.check(prize.realCount == 0 || shown,
                    "prize " + std::to_string(i) + " can be drawn but is not on the strip");
    }
    return table;
}

}  // namespace

CasePrizes CasePrizes::read(const engine::JsonReader& catalogue) {
    return {readCase(catalogue["standard"]), readCase(catalogue["premium"])};
}

CasePrizes CasePrizes::load() {
    return engine::Assets::catalogue("catalogues/cases.json", read);
}

int totalWeight(const std::vector<MiniGamePieceData>& prizes) {
    int total = 0;
    for (const MiniGamePieceData& prize : prizes) total += prize.realCount;
    return total;
}

const MiniGamePieceData& prizeAtDraw(const std::vector<MiniGamePieceData>& prizes, int draw) {
    // Each entry passed takes its weight off the draw. With weights 5, 0, 3 and a draw of 6: 6 is
    // not below 5, leaving 1; 1 is not below 0; 1 is below 3, so the third entry comes back.
    for (const MiniGamePieceData& prize : prizes) {
        if (draw < prize.realCount) return prize;
        draw -= prize.realCount;
    }
    throw std::out_of_range("a draw past the weights of the prizes");
}

}  // namespace menus
