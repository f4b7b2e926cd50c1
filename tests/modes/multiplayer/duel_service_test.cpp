/*
 * Plays one duel from search to saved ride against a real MatchService, once without an HTTP front
 * and once through one. The fixture stores a single house ride and listens for GameReady; both
 * tests run the same findAndSave, so both routes must give the same match. The stored rides are
 * shared through matches.db in the data folder.
 */
#include <thread>

#include "app/player_data_fixture.h"
#include "engine/platform/files.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "server/http_front.h"
#include "server/match_service.h"
#include "server/ride_fixture.h"
#include "standins/standins.h"

namespace {

using namespace modes;
using testing::ElementsAre;

/// The game's connection against the real match service, in this process or over loopback.
class DuelService : public PlayerDataTest {
protected:
    DuelService() {
        const engine::Json rides = engine::Json::array({ridefixture::houseRide(1, 300, "Ada")});
        // The temporary store is gone at the end of this statement, before a test opens matches.db
        // itself.
        server::MatchService(engine::DataFolder::file("matches.db"))
            .addHouseRides(engine::dumpJson(rides));
        MultiplayerConnection::SelectedRoomType = {.RoomID = 1, .Bet = 100};
        MultiplayerConnection::CarData = MultiPlayerCarData{"cafe", 310, 0, 0, 0, 250, 1, 1, 1, 1};
        connection = MultiplayerConnection::Instance();
        MultiplayerConnection::GameReady.add(
            &listener, [this](const GameData& match) { heard.push_back(match.Opponent.Name); });
        frames();
    }

    /// Finds the house ride, races it and saves a finished ride of its own.
    void findAndSave() {
        ASSERT_TRUE(connection->FindRandomOpponent());
        run(5);
        EXPECT_THAT(takeHeard(), ElementsAre("Ada"));
        const GameData& match = **MultiplayerConnection::GameData;
        EXPECT_EQ(match.Seed, 1300);
        EXPECT_FALSE(match.IsPlayer1);
        const std::string positions = ridefixture::positions(), events = ridefixture::events();
        connection->SaveGame(&positions, &events, true, true);
        run(1);
        // Two rides: Ada's from the constructor and the one just saved.
        EXPECT_EQ(server::MatchService(engine::DataFolder::file("matches.db")).rideCount(1), 2u);
    }

    Ref<MultiplayerConnection> connection;
};

TEST_F(DuelService, WithNoServerNamedTheGameAnswersItself) {
    standins::installMatchService("");
    findAndSave();
}

TEST_F(DuelService, AServerOnLoopbackServesTheGame) {
    server::MatchService service(engine::DataFolder::file("matches.db"));
    server::HttpFront front(service);
    // Port 0 lets the system pick a free one, which bind returns for the address below.
    const int port = front.bind("127.0.0.1", 0);
    std::thread serving([&] { front.run(); });
    standins::installMatchService("http://127.0.0.1:" + std::to_string(port) + "/");
    findAndSave();
    // stop comes first, as join waits until run returns. A failed ASSERT in findAndSave leaves
    // only that helper, so both calls still happen.
    front.stop();
    serving.join();
}

}  // namespace
