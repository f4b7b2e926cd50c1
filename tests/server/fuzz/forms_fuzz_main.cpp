// Feeds arbitrary bodies to the match service's forms. A body whose "game_key" is "*" gets the
// id and key of a match just handed out, so that the checks of a save are reached too.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "server/http_front.h"
#include "server/match_service.h"
#include "server/ride_fixture.h"

namespace {

server::MatchService& service() {
    static const std::filesystem::path folder = [] {
        char pattern[] = "/tmp/velocrest-fuzz-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern));
    }();
    static const auto made = [] {
        auto opened = std::make_unique<server::MatchService>(folder / "fuzz.db");
        if (opened->isEmpty())
            opened->addHouseRides(engine::dumpJson(
                engine::Json::array({ridefixture::houseRide(0, 300, "Ada"),
                                     ridefixture::houseRide(1, 500, "Bea", false)})));
        return opened;
    }();
    return *made;
}

/// Gives the form the id and key of a fresh match of its room, where it asks for them.
void fillInMatch(engine::HttpForm& form) {
    const auto key =
        std::ranges::find(form, std::string("game_key"), &engine::HttpForm::value_type::first);
    if (key == form.end() || key->second != "*") return;
    const engine::HttpReply found =
        service().answer("/cmd/findgame", {{"user_id", "0"},
                                           {"user_level", "1"},
                                           {"room_id", "0"},
                                           {"car_data", ridefixture::card(300)},
                                           {"multiplayer_version", "3"}});
    const auto match = engine::parseJson(found.body);
    if (!match) return;
    key->second = (*match)["GameKey"].get<std::string>();
    for (auto& [name, value] : form) {
        if (name == "game_id") value = std::to_string((*match)["GameID"].get<int>());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    const bool save = !body.empty() && body[0] == 's';
    if (!body.empty()) body.remove_prefix(1);
    std::optional<engine::HttpForm> form = server::decodeForm(body);
    if (!form) return 0;
    fillInMatch(*form);
    const engine::HttpReply reply =
        service().answer(save ? "/cmd/savegame" : "/cmd/findgame", *form);
    if (reply.status == 0 || reply.status >= 500) __builtin_trap();
    return 0;
}
