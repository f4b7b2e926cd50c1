#pragma once

#include <vector>

#include "app/enums.h"
#include "app/sound/audio_type.h"
#include "engine/prelude.h"

namespace engine {
class JsonReader;
}

namespace menus {

/// One prize of a case: what it pays, how it is shown when won and how often it comes up.
struct MiniGamePieceData {
    app::MiniGamePieceType type = app::MiniGamePieceType::COIN;
    int amount = 0;          // coins or tickets; not read for a bike
    float waitDuration = 4;  // seconds on show when won; also the coins' count-up
    app::AudioType audioType = app::AudioType::UI_SMALL_WIN;  // also says how big the prize is
    Ref<Node> particleGO;  // the effect switched on with the show, or none
    int realCount = 0;     // weight in the case's draw

    /// The same prize: the draw pays a piece of the strip by this.
    bool sameAs(const MiniGamePieceData& other) const {
        return type == other.type &&
               (type == app::MiniGamePieceType::CAR || amount == other.amount);
    }
};

/// A case's prizes with their weights, and the order in which they stand on its strip, which
/// repeats.
struct CaseTable {
    std::vector<MiniGamePieceData> prizes;
    std::vector<MiniGamePieceData> strip;
};

/// The two cases, read from the catalogue.
struct CasePrizes {
    CaseTable standart, premium;

    /// Every prize that can be drawn stands at least once on its strip, or the draw would find
    /// no piece to pay.
    static CasePrizes read(const engine::JsonReader& catalogue);
    static CasePrizes load();
};

/// The entry that the `draw`-th place of the weighted list falls on: each entry stands there as
/// many times as its weight, in table order. `draw` is in [0, the sum of the weights).
const MiniGamePieceData& prizeAtDraw(const std::vector<MiniGamePieceData>& prizes, int draw);
int totalWeight(const std::vector<MiniGamePieceData>& prizes);

}  // namespace menus
