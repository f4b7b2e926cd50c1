/*
 * Checks what the game sends to its match server and how it treats the replies. The first tests
 * work on plain values: GameData is read from JSON, and the find, rematch and save forms are built
 * from it. The MatchConnection tests run the kept connection against an in-process server that
 * replies with the fixture's answer and records requests in asked; time must be run forward before
 * a search gives its result. The last tests cover the choice of the opponent's bike and the
 * player's own bike card.
 */
#include <cmath>

#include "app/car_data.h"
#include "app/player_data_fixture.h"
#include "engine/platform/crypto.h"
#include "engine/platform/http.h"
#include "engine/render/texture.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "services/bridge/vantorel_manager.h"
#include "support/loopback_server.h"

namespace {

using namespace modes;
using engine::HttpForm;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// cardJson is the exact text of this card, so the two must change together. Whole floats keep a
// decimal there: 100 is written 100.0, while the integer 120 stays 120.
const MultiPlayerCarData card{"cafe", 120, 1, 0, 2, 250.5f, 0.1f, 100, 2.25f, 1};
const char* cardJson =
    R"({"CarModel":"cafe","CarPR":120,"ColorID":1,"DecalID":0,"TireID":2,)"
    R"("MaxSpeed":250.5,"Braking":0.1,"Handling":100.0,"Acceleration":2.25,"Nitro":1.0})";

/// A match as the server writes it; `MultiplayerData` and `Speed` may be swapped for others.
std::string matchJson(std::string multiplayerData =
                          R"({"OpponentPositions":"AACAPwAAAEAAAEBAAACAQAAAoEA=","IngameData":""})",
                      std::string speed = "1.5") {
    // The two swapped values go in as raw JSON with no quotes added, so a caller can pass null, a
    // number or a quoted string.
    return R"({"GameID":17,"GameKey":"0f1e","RoomID":2,"IsPlayer1":false,"Opponent":{"UserID":0,)"
           R"("Name":"Nia Korr","Country":"NO","Level":9,"Wins":0,"PictureURL":"","CarData":)" +
           std::string(cardJson) + R"(},"MultiplayerData":)" + multiplayerData +
           R"(,"Seed":4242,"Speed":)" + speed + "}";
}

TEST(MatchRecords, AMatchIsReadWithItsOpponentAndRide) {
    const GameData match = GameData::fromJson(matchJson());
    EXPECT_EQ(match.GameID, 17);
    EXPECT_EQ(match.GameKey, "0f1e");
    EXPECT_EQ(match.RoomID, 2);
    EXPECT_FALSE(match.IsPlayer1);
    EXPECT_EQ(match.Seed, 4242);
    EXPECT_EQ(match.Speed, 1.5f);
    EXPECT_EQ(match.Opponent.Name, "Nia Korr");
    EXPECT_EQ(match.Opponent.Level, 9);
    // Reading the card and writing it again must give the same text, down to field order and
    // number format.
    EXPECT_EQ(match.Opponent.CarData.toJson(), cardJson);
    // A copy, because taking samples moves the ride forward and match is const.
    MultiplayerData ride = match.MultiplayerData;
    ASSERT_TRUE(ride.HasPositionDataLeft());
    const CarPositionData sample = ride.GetNextOppponentPosition();
    EXPECT_EQ(sample.Time, 1);
    EXPECT_EQ(sample.Score, 5);
    EXPECT_FALSE(ride.HasPositionDataLeft());
    EXPECT_FALSE(ride.HasIngameDataLeft());
}

TEST(MatchRecords, ARepliesThatIsNotWholeIsRefusedWithItsReason) {
    // Each reason is a piece of the error text that names the field or rule that failed. The speed
    // 1e39 is well-formed JSON but above the largest float, about 3.4e38, so it is refused just
    // like the text "fast".
    const struct {
        std::string reply, reason;
    } cases[] = {
        {"", "match"},
        {"<html>busy</html>", "match"},
        {"[]", "expected an object"},
        {R"({"GameID":1})", "RoomID"},
        {matchJson("null"), "MultiplayerData"},
        {matchJson(R"({"OpponentPositions":"not base64!","IngameData":""})"), "OpponentPositions"},
        {matchJson(R"("AAAA")"), "MultiplayerData"},
        {matchJson(R"({"OpponentPositions":"","IngameData":""})", "1e39"), "Speed"},
        {matchJson(R"({"OpponentPositions":"","IngameData":""})", R"("fast")"), "Speed"},
    };
    for (const auto& [reply, reason] : cases) {
        try {
            GameData::fromJson(reply);
            ADD_FAILURE() << reply;
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << reply;
        }
    }
}

TEST(MatchForms, TheFindFormGoesOutFieldByField) {
    const HttpForm form = findForm(0, 7, 3, card);
    EXPECT_THAT(form,
                ElementsAre(Pair("user_id", "0"), Pair("user_level", "7"), Pair("room_id", "3"),
                            Pair("car_data", cardJson), Pair("multiplayer_version", "3")));
    // The first 62 characters are enough to see the plain fields joined and the opening brace,
    // quotes and colon of the JSON turned into %7B, %22 and %3A.
    EXPECT_EQ(engine::encodeForm(form).substr(0, 62),
              "user_id=0&user_level=7&room_id=3&car_data=%7B%22CarModel%22%3A");
}

TEST(MatchForms, TheRematchFormNamesTheMatchAndTheOpponent) {
    const GameData match = GameData::fromJson(matchJson());
    const MultiPlayerCarData mine{"scoot", 80, 0, 0, 0, 180, 1, 2, 3, 4};
    // The match supplies game_id 17, room_id 2 and opponent_car, while car_data is the player's
    // present card. An opponent id of 0 is still sent.
    EXPECT_THAT(rematchForm(0, match, mine),
                ElementsAre(Pair("user_id", "0"), Pair("game_id", "17"), Pair("room_id", "2"),
                            Pair("car_data", mine.toJson()), Pair("opponent_id", "0"),
                            Pair("opponent_car", cardJson), Pair("type", "rematch"),
                            Pair("multiplayer_version", "3")));
}

TEST(MatchForms, TheSaveFormCarriesTheRideOnlyWhenOneWasRecorded) {
    GameData match = GameData::fromJson(matchJson());
    match.Speed = 1.1f;
    // The length 4 is given because the data starts with zero bytes, where a plain C string would
    // end. A set pointer counts as recorded even when its string is empty, so ingame_data is sent
    // with no value.
    const std::string positions("\x00\x00\x80\x3f", 4), events;
    const HttpForm recorded = saveForm(0, 7, match, card, {&positions, &events, true, true});
    EXPECT_THAT(recorded,
                ElementsAre(Pair("user_id", "0"), Pair("user_level", "7"), Pair("version", "46"),
                            Pair("multiplayer_version", "3"), Pair("game_id", "17"),
                            Pair("room_id", "2"), Pair("seed", "4242"), Pair("speed", "1.1"),
                            Pair("is_P1", "0"), Pair("did_win", "1"), Pair("did_finish", "1"),
                            Pair("car_data", cardJson), Pair("car_positions", "AACAPw=="),
                            Pair("ingame_data", ""), Pair("game_key", "0f1e")));
    const HttpForm bare = saveForm(0, 7, match, card, {});
    // Without the pointers the two ride fields drop out, 15 fields becoming 13. The fields before
    // them keep their places, so did_win is still at index 9.
    EXPECT_EQ(bare.size(), recorded.size() - 2);
    for (const auto& [name, value] : bare) EXPECT_NE(name.rfind("car_positions", 0), 0u);
    EXPECT_THAT(bare.at(9), Pair("did_win", "0"));
}

TEST(MatchForms, FloatsAreWrittenInTheirShortestExactForm) {
    // The text must read back as the same float without spare digits: 1.1f is written 1.1, not as
    // the longer decimal it has as a double. The list includes a tiny value, the largest float and
    // a negative zero.
    for (const float value : {0.1f, 1.1f, 250.5f, 1e-7f, 3.4028235e38f, -0.f}) {
        const std::string text = floatText(value);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        EXPECT_LE(text.size(), 14u) << text;
    }
    EXPECT_EQ(floatText(1.1f), "1.1");
}

/// The kept connection, with the game's server answered in this process by `answer`.
class MatchConnection : public PlayerDataTest {
protected:
    MatchConnection() {
        MultiplayerConnection::serverAddress = "match:";
        // The function gets the path behind the prefix, so asked records /cmd/findgame without the
        // address. The answer is read when a request comes in, so a test sets it before the search
        // or rematch that should receive it.
        engine::Http::answerLocally("match:", [this](std::string_view path, const HttpForm& form) {
            asked.emplace_back(path, form);
            return answer;
        });
        MultiplayerConnection::SelectedRoomType = {.RoomID = 2, .Bet = 300};
        MultiplayerConnection::CarData = card;
        connection = MultiplayerConnection::Instance();
        frames();
    }

    void listen() {
        MultiplayerConnection::GameReady.add(&listener, [this](const GameData& match) {
            heard.push_back("ready " + std::to_string(match.GameID));
        });
        note(MultiplayerConnection::GameNotFound, "not found");
    }

    // Initialised before the constructor's body runs, so it is the balance ahead of any search.
    const int coins = DataController::coins();
    engine::HttpReply answer{.status = 200, .body = matchJson(), .error = {}};
    std::vector<std::pair<std::string, HttpForm>> asked;
    Ref<MultiplayerConnection> connection;
};

TEST_F(MatchConnection, AFoundMatchTakesOneBetThoughTwoScreensListen) {
    listen();
    // Two listeners hear the same match, and the balance below must drop by 300 once, not by 600.
    MultiplayerConnection::GameReady.add(&listener, [this] { heard.push_back("second screen"); });
    ASSERT_TRUE(connection->FindRandomOpponent());
    EXPECT_TRUE(*MultiplayerConnection::isSearching);
    run(2.9f);  // at least the room's 2 s and one more
    EXPECT_THAT(heard, IsEmpty());
    // Nothing may be heard after 2.9 s and the match must be there after 5.1 s in all, which
    // brackets the wait without fixing its exact length.
    run(2.2f);
    EXPECT_THAT(takeHeard(), ElementsAre("ready 17", "second screen"));
    EXPECT_EQ(DataController::coins(), coins - 300);
    EXPECT_FALSE(*MultiplayerConnection::isSearching);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "/cmd/findgame");
    EXPECT_THAT(asked[0].second.at(2), Pair("room_id", "2"));
    ASSERT_TRUE(MultiplayerConnection::OpponentCarData());
    EXPECT_EQ(MultiplayerConnection::OpponentCarData()->CarModel, "cafe");
}

TEST_F(MatchConnection, AMatchThatNobodyWaitsForIsKeptButCostsNothing) {
    connection->FindRandomOpponent();
    // GameReady has no listener here, so the match is stored but the 300 coins stay with the
    // player.
    run(6);
    EXPECT_TRUE((*MultiplayerConnection::GameData).has_value());
    EXPECT_EQ(DataController::coins(), coins);
}

TEST_F(MatchConnection, WithoutTheBetNoSearchStarts) {
    // One coin more than the player has is the smallest bet that must be refused, and then no
    // request may go out.
    MultiplayerConnection::SelectedRoomType->Bet = coins + 1;
    EXPECT_FALSE(connection->FindRandomOpponent());
    run(6);
    EXPECT_FALSE(*MultiplayerConnection::isSearching);
    EXPECT_THAT(asked, IsEmpty());
}

TEST_F(MatchConnection, ABadReplyChangesNothingAndEndsTheSearch) {
    listen();
    const engine::HttpReply bad[] = {
        {.status = 200, .body = matchJson("null"), .error = {}},
        {.status = 200, .body = "{", .error = {}},
        {.status = 503, .body = "", .error = "HTTP status 503"},
    };
    for (const engine::HttpReply& reply : bad) {
        answer = reply;
        // Set to false first, so that a bad reply which marked the connection as working would be
        // noticed.
        MultiplayerConnection::isConnected = false;
        connection->FindRandomOpponent();
        run(6);
        EXPECT_THAT(takeHeard(), ElementsAre("not found")) << reply.body;
        EXPECT_FALSE((*MultiplayerConnection::GameData).has_value());
        EXPECT_FALSE(*MultiplayerConnection::isConnected);
        EXPECT_FALSE(*MultiplayerConnection::isSearching);
        EXPECT_EQ(DataController::coins(), coins);
    }
    takeLog(engine::LogLevel::warning);
}

TEST_F(MatchConnection, ACancelledSearchRaisesNothing) {
    listen();
    connection->FindRandomOpponent();
    // A few frames let the search get under way, so the cancel meets a running one. The 6 s that
    // follow are long enough for a match to be announced if the cancel had no effect.
    frames(3);
    connection->CancelFindRandomOpponent();
    EXPECT_FALSE(*MultiplayerConnection::isSearching);
    run(6);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE((*MultiplayerConnection::GameData).has_value());
    connection->CancelFindRandomOpponent();  // with nothing running
    EXPECT_FALSE(*MultiplayerConnection::isSearching);
}

TEST_F(MatchConnection, AServerThatNeverAnswersEndsTheSearchAfterTheTimeOut) {
    LoopbackServer silent([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{.status = 200, .body = {}, .never = true};
    });
    MultiplayerConnection::serverAddress = silent.url();
    listen();
    connection->FindRandomOpponent();
    // The run must outlast the HTTP time limit, with 4.5 s on top for the search's own waiting.
    run(engine::Http::timeoutSeconds + 4.5f);
    EXPECT_THAT(takeHeard(), ElementsAre("not found"));
    EXPECT_FALSE(*MultiplayerConnection::isSearching);
    takeLog(engine::LogLevel::warning);
}

TEST_F(MatchConnection, ARematchReplacesTheMatchAndKeepsThePicture) {
    connection->FindRandomOpponent();
    run(6);
    const auto picture =
        std::make_shared<render::Texture>(2, 2, [] { return engine::render::Bitmap(2, 2); });
    MultiplayerConnection::GameData->Opponent.PictureTexture = picture;
    // An empty ride marks the new match, so the check for positions at the end can tell it from
    // the first, which had one sample.
    answer.body = matchJson(R"({"OpponentPositions":"","IngameData":""})");
    std::vector<bool> results;
    connection->startRoutine(connection->RematchOpponent(
        [&](bool success, const GameData* match) { results.push_back(success && match); }));
    // The first rematch is still pending, so this one reports false at once and sends nothing.
    // That is why asked ends at 2: one find and one rematch.
    connection->startRoutine(connection->RematchOpponent(
        [&](bool success, const GameData*) { results.push_back(success); }));
    EXPECT_THAT(results, ElementsAre(false));  // the second fails at once
    run(5.5f);
    EXPECT_THAT(results, ElementsAre(false, true));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_THAT(asked[1].second.back(), Pair("multiplayer_version", "3"));
    EXPECT_EQ(MultiplayerConnection::GameData->Opponent.PictureTexture, picture);
    EXPECT_FALSE(MultiplayerConnection::GameData->MultiplayerData.HasPositionDataLeft());
    EXPECT_FALSE(*MultiplayerConnection::IsRematchRequested);
    EXPECT_EQ(DataController::coins(), coins);  // the race takes that bet
}

TEST_F(MatchConnection, ARefusedRematchStaysPending) {
    connection->FindRandomOpponent();
    run(6);
    answer = {.status = 404, .body = "no such match", .error = "HTTP status 404"};
    std::vector<bool> results;
    connection->startRoutine(connection->RematchOpponent(
        [&](bool success, const GameData*) { results.push_back(success); }));
    run(5.5f);
    EXPECT_THAT(results, ElementsAre(false));
    // The callback has heard the failure, but the request flag stays set and the old match 17 is
    // kept.
    EXPECT_TRUE(*MultiplayerConnection::IsRematchRequested);
    EXPECT_EQ(MultiplayerConnection::GameData->GameID, 17);
    takeLog(engine::LogLevel::warning);
}

TEST_F(MatchConnection, TheSaveGoesToItsOwnAddressAndTheBridgeSetsTheConnection) {
    connection->FindRandomOpponent();
    run(6);
    // A save with null ride pointers still goes out, as the second request after the find.
    connection->SaveGame(nullptr, nullptr, false, false);
    frames(2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].first, "/cmd/savegame");
    services::VantorelManager::connectivityChangedEvent.raise(false);
    EXPECT_FALSE(*MultiplayerConnection::isConnected);
    services::VantorelManager::connectivityChangedEvent.raise(true);
    EXPECT_TRUE(*MultiplayerConnection::isConnected);
}

}  // namespace

namespace {

TEST(OpponentBikes, AnUnknownModelOrItemFallsBackToTheFirst) {
    std::vector<app::CarData> catalogue(2);
    catalogue[0].model = "scoot";
    catalogue[1].model = "cafe";
    catalogue[1].availableColors.resize(3);
    catalogue[1].availableDecals.resize(1);
    catalogue[1].availableTires.resize(2);
    // Colour 2, decal 0 and tire 1 are the last valid choices for cafe, whose lists hold 3, 1 and
    // 2 items. Colour 3, decal -1 and tire 7 lie outside, and each falls back to 0. An unknown or
    // empty model takes the first bike, scoot, which has no items here, so colour 1 becomes 0 as
    // well.
    const struct {
        MultiPlayerCarData card;
        std::string model;
        int color, decal, tire;
    } cases[] = {
        {{"cafe", 0, 2, 0, 1, 0, 0, 0, 0, 0}, "cafe", 2, 0, 1},
        {{"cafe", 0, 3, -1, 7, 0, 0, 0, 0, 0}, "cafe", 0, 0, 0},
        {{"../../etc/passwd", 0, 0, 0, 0, 0, 0, 0, 0, 0}, "scoot", 0, 0, 0},
        {{"", 0, 1, 0, 0, 0, 0, 0, 0, 0}, "scoot", 0, 0, 0},
    };
    for (const auto& [card, model, color, decal, tire] : cases) {
        const OpponentBike bike = opponentBike(catalogue, card);
        EXPECT_EQ(bike.bike->model, model) << card.CarModel;
        EXPECT_EQ(bike.color, color) << card.CarModel;
        EXPECT_EQ(bike.decal, decal) << card.CarModel;
        EXPECT_EQ(bike.tire, tire) << card.CarModel;
    }
}

}  // namespace

namespace {

using BikeCard = PlayerDataTest;

TEST_F(BikeCard, IsBuiltFromTheChosenBikeAsThePlayerHasIt) {
    const std::vector<app::CarData> bikes = app::loadBikeCatalogue();
    const app::CarData& bike = bikes.at(1);
    const MultiPlayerCarData before = MultiPlayerCarData::ofPlayersBike(bike);
    EXPECT_EQ(before.CarModel, bike.model);
    EXPECT_EQ(before.ColorID, 0);
    EXPECT_EQ(before.MaxSpeed, bike.maxSpeed);
    // The card built above is a snapshot and keeps the old values. The new colour and the upgrade
    // show in the card that updateCarData sets, where the upgrade must raise both MaxSpeed and
    // CarPR.
    app::DataController::setLastSelectedColorForCar(bike.model, 1);
    bike.increaseMaxSpeedUpgradeLevel();
    MultiplayerConnection::updateCarData(bike);
    const MultiPlayerCarData& after = MultiplayerConnection::CarData;
    EXPECT_EQ(after.ColorID, 1);
    EXPECT_GT(after.MaxSpeed, before.MaxSpeed);
    EXPECT_GT(after.CarPR, before.CarPR);
}

}  // namespace
