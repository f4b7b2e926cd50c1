/*
 * Decides where multiplayer requests go: to a given server address, or to a match service run in
 * this process and reached through the same HTTP layer. In the second case installing only
 * registers a handler; the first request opens the service and its store, and later requests reuse
 * them. A database error becomes a 503 reply, so the caller sees a failed request and not an
 * exception.
 */
#include <memory>

#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "server/match_service.h"
#include "standins/standins.h"

namespace standins {
namespace {

constexpr const char* localAddress = "velocrest-match:";

/// The service on the player's own folder, opened at the first request; a new one starts with
/// the house rides.
server::MatchService& localService(std::unique_ptr<server::MatchService>& service) {
    if (service) return *service;
    service = std::make_unique<server::MatchService>(engine::DataFolder::file("matches.db"));
    if (service->isEmpty() && engine::Assets::exists(server::houseRidesFile))
        service->addHouseRides(engine::Assets::bytes(server::houseRidesFile));
    return *service;
}

}  // namespace

void installMatchService(const std::string& serverAddress) {
    using modes::MultiplayerConnection;
    if (!serverAddress.empty()) {
        // One trailing slash is cut, and one only: an address ending in two keeps the first.
        MultiplayerConnection::serverAddress =
            serverAddress.ends_with('/') ? serverAddress.substr(0, serverAddress.size() - 1)
                                         : serverAddress;
        return;
    }
    MultiplayerConnection::serverAddress = localAddress;
    // The shared pointer keeps the lambda copyable, which a captured unique_ptr would not, and its
    // copies all fill the same slot.
    auto service = std::make_shared<std::unique_ptr<server::MatchService>>();
    engine::Http::answerLocally(
        localAddress, [service](std::string_view path, const engine::HttpForm& form) {
            // If the constructor throws, the slot stays empty, so the next request tries to open
            // the store again.
            try {
                return localService(*service).answer(path, form);
            } catch (const engine::DatabaseError& failure) {
                Log::warning("The match store cannot be opened: {}", failure.what());
                return engine::HttpReply{503, {}, failure.what()};
            }
        });
}

}  // namespace standins
