/*
 * Drives a match service on a temporary database, mostly by calling answer() with the form fields
 * of a find or a save, and in the last test through an HTTP front. A typical run loads house
 * rides, then a find hands one out as a GameData, and saveForm() turns that match into the form of
 * a race ridden against it. Saving the form closes the match and may store a new ride that later
 * finds can hand out. The order matters: rides first, then a find, then saves against the match it
 * gave.
 */
#include "server/match_service.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "modes/multiplayer/match_records.h"
#include "server/http_front.h"
#include "server/ride_check.h"
#include "server/ride_fixture.h"
#include "tools/temporary_folder.h"

namespace {

using engine::HttpForm;
using engine::Json;
using modes::GameData;
using testing::HasSubstr;
using testing::MatchesRegex;
namespace fixture = ridefixture;

// Each test gets its own folder and database, so ride counts start from zero.
class MatchStore : public testing::Test {
protected:
    // The limits are passed in so that a derived fixture can lower them before the service is
    // built.
    explicit MatchStore(server::ServiceLimits limits = {})
        : service(folder.path / "matches.db", limits) {}

    // The service returns how many rides it took, so a fixture ride that it refuses is noticed
    // here and not as a puzzling find later. ASSERT leaves only this helper; the calling test goes
    // on.
    void addHouseRides(std::initializer_list<Json> rides) {
        ASSERT_EQ(service.addHouseRides(engine::dumpJson(Json(rides))), rides.size());
    }

    // Only the room and the rating vary. The rating travels inside car_data, as CarPR, and not as
    // a field of its own.
    engine::HttpReply find(int room, int rating) {
        return service.answer("/cmd/findgame", {{"user_id", "0"},
                                                {"user_level", "7"},
                                                {"room_id", std::to_string(room)},
                                                {"car_data", fixture::card(rating)},
                                                {"multiplayer_version", "3"}});
    }
    // A wrong status is noted without stopping, so the body is still parsed afterwards.
    GameData found(int room, int rating) {
        const engine::HttpReply reply = find(room, rating);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return GameData::fromJson(reply.body);
    }

    /// The form that the game sends after racing that match.
    static HttpForm saveForm(const GameData& match, bool recorded = true) {
        // The result holds pointers to these two strings, so they must stay alive until
        // modes::saveForm has built the form.
        const std::string positions = fixture::positions(), events = fixture::events();
        // An unrecorded race keeps didWin but has didFinish false and no recordings attached.
        modes::SaveResult result{.didWin = true, .didFinish = recorded};
        if (recorded) result.carPositions = &positions, result.ingameData = &events;
        // The card is read by parsing a whole GameData around it. Its rating of 333 is not used by
        // a house ride in these tests, so a stored ride can be told from them.
        const auto card = GameData::fromJson(R"({"GameID":0,"RoomID":0,"IsPlayer1":true,)"
                                             R"("MultiplayerData":{},"Seed":0,"Speed":1,)"
                                             R"("Opponent":{"UserID":0,"Name":"","Level":0,)"
                                             R"("CarData":)" +
                                             fixture::card(333) + "}}")
                              .Opponent.CarData;
        return modes::saveForm(0, 7, match, card, result);
    }
    engine::HttpReply save(const HttpForm& form) { return service.answer("/cmd/savegame", form); }

    // Declared before the service because members are built in this order and destroyed in
    // reverse: the folder exists when the service is given its path, and outlasts it.
    tools::TemporaryFolder folder;
    server::MatchService service;
};

TEST_F(MatchStore, ANewStoreHasNothingToHandOut) {
    EXPECT_TRUE(service.isEmpty());
    const engine::HttpReply reply = find(1, 300);
    EXPECT_EQ(reply.status, 404);
    EXPECT_THAT(reply.body, HasSubstr("no ride"));
}

TEST_F(MatchStore, AFindHandsOutARideOfTheRoomNearTheRating) {
    // For a rating of 380 in room 1, Bea is 20 away, Ada 280 and Cyd 520. Dov is only 30 away but
    // belongs to room 2.
    addHouseRides({fixture::houseRide(1, 100, "Ada"), fixture::houseRide(1, 400, "Bea", false),
                   fixture::houseRide(1, 900, "Cyd"), fixture::houseRide(2, 410, "Dov")});
    // Repeated to give a pick that strays from the nearby ride ten chances to show.
    for (int i = 0; i < 10; ++i) {
        const GameData match = found(1, 380);
        EXPECT_EQ(match.Opponent.Name, "Bea");
        EXPECT_EQ(match.Opponent.CarData.CarPR, 400);
        EXPECT_EQ(match.RoomID, 1);
        // houseRide() sets the seed to 1000 plus the rating, so 1400 ties the match to Bea's ride.
        EXPECT_EQ(match.Seed, 1400);
        EXPECT_EQ(match.Speed, 1.25f);
        EXPECT_TRUE(match.IsPlayer1);  // the ride was raced from the other side
        EXPECT_THAT(match.GameKey, MatchesRegex("[0-9a-f]{32}"));
        EXPECT_EQ(match.MultiplayerData.OpponentPositions, fixture::positions());
        EXPECT_EQ(match.MultiplayerData.IngameData, fixture::events());
    }
    // No ride is near 2000, yet the closest one, 1100 away, is handed out rather than a 404.
    EXPECT_EQ(found(1, 2000).Opponent.Name, "Cyd");
    // Two finds of the same ride are two matches, each with its own key.
    EXPECT_NE(found(1, 380).GameKey, found(1, 380).GameKey);
}

TEST_F(MatchStore, ARematchHandsOutARideOfTheSameRider) {
    // The two riders' ratings interleave around 115, so a rematch chosen by rating alone could
    // bring the other rider.
    addHouseRides({fixture::houseRide(1, 100, "Ada"), fixture::houseRide(1, 120, "Ada"),
                   fixture::houseRide(1, 110, "Bea"), fixture::houseRide(1, 130, "Bea")});
    const GameData first = found(1, 115);
    std::set<int> ratings;
    for (int i = 0; i < 20; ++i) {
        const auto reply =
            service.answer("/cmd/findgame", modes::rematchForm(0, first, first.Opponent.CarData));
        ASSERT_EQ(reply.status, 200) << reply.body;
        const GameData again = GameData::fromJson(reply.body);
        EXPECT_EQ(again.Opponent.Name, first.Opponent.Name);
        ratings.insert(again.Opponent.CarData.CarPR);
    }
    // Both rides of the rider must turn up within the twenty rematches, so a rematch is not tied
    // to the ride raced first.
    EXPECT_EQ(ratings.size(), 2u);
    // An id that was not handed out leads to no rider, hence the 404.
    GameData unknown = first;
    unknown.GameID += 1000;
    EXPECT_EQ(
        service.answer("/cmd/findgame", modes::rematchForm(0, unknown, first.Opponent.CarData))
            .status,
        404);
}

TEST_F(MatchStore, ASaveIsTakenOnceAndOnlyForAMatchHandedOutHere) {
    addHouseRides({fixture::houseRide(0, 200, "Ada")});  // far from the saved bike's 333
    const GameData match = found(0, 200);
    GameData forged = match;
    // Swaps the first digit for another hex digit, so the key keeps its form and is wrong only
    // because it is not the one handed out.
    forged.GameKey[0] = forged.GameKey[0] == 'a' ? 'b' : 'a';
    EXPECT_EQ(save(saveForm(forged)).status, 403);
    // This also shows that the refused forgery left the match open.
    const engine::HttpReply stored = save(saveForm(match));
    EXPECT_EQ(stored.status, 200) << stored.body;
    EXPECT_EQ(service.rideCount(0), 2u);
    EXPECT_EQ(save(saveForm(match)).status, 409);
    EXPECT_EQ(service.rideCount(0), 2u);
    // A saved match is still known for a rematch with its rider.
    EXPECT_EQ(service.answer("/cmd/findgame", modes::rematchForm(0, match, match.Opponent.CarData))
                  .status,
              200);

    // The stored ride goes out again, under a name that the service gave its rider.
    const GameData next = found(0, 333);
    // The saved ride is an exact hit for 333, while Ada's 200 is 133 away.
    EXPECT_EQ(next.Opponent.CarData.CarPR, 333);
    EXPECT_THAT(next.Opponent.Name, MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+ [0-9]+"));
    EXPECT_EQ(next.Seed, match.Seed);
    // The sides alternate: Ada rode as player one, so the first match is raced as player two, and
    // whoever meets that saved ride is player one again.
    EXPECT_EQ(next.IsPlayer1, !match.IsPlayer1);
}

TEST_F(MatchStore, AnUnfinishedRaceEndsItsMatchAndStoresNothing) {
    addHouseRides({fixture::houseRide(0, 300, "Ada")});
    const GameData match = found(0, 300);
    // Without a finish and a recording the save is still accepted, but there is no ride to keep.
    EXPECT_EQ(save(saveForm(match, false)).status, 200);
    EXPECT_EQ(service.rideCount(0), 1u);
    // The match is used up all the same, so a complete save for it now comes too late.
    EXPECT_EQ(save(saveForm(match)).status, 409);
}

TEST_F(MatchStore, ABadSaveIsRefusedWithItsReasonAndStoresNothing) {
    addHouseRides({fixture::houseRide(0, 300, "Ada")});
    const GameData match = found(0, 300);
    const auto with = [&](std::string name, std::string value) {
        HttpForm form = saveForm(match);
        const auto field = std::ranges::find(form, name, &HttpForm::value_type::first);
        if (field == form.end()) {
            form.emplace_back(std::move(name), std::move(value));
        } else if (value == "<none>") {
            form.erase(field);
        } else {
            field->second = std::move(value);
        }
        return form;
    };
    // A packed sample is five floats of 4 bytes, so the second sample starts at byte 20 with its
    // time, has its second float at 24 and its distance along the road at 28.
    const auto positionsWith = [](std::size_t at, float value) {
        std::string bytes = fixture::positions();
        std::memcpy(bytes.data() + at, &value, 4);
        return engine::toBase64(bytes);
    };
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    const std::string unknownEvent = engine::toBase64(
        fixture::events() + std::string("\x09\x00\x00\x00\x40\x00\x00\x00\x00\x00\x00", 11));
    // Each case names part of the reason it expects, to show that the intended check refused it
    // and not another one. A time of 0.05 at byte 20 falls behind the first sample's 0.1, and a
    // distance of 500 at byte 28 follows one of 4 a tenth of a second earlier. The first event
    // takes 11 bytes, so cutting the events there drops the finish, and appending what follows
    // byte 11 repeats it.
    const struct {
        HttpForm form;
        std::string reason;
    } cases[] = {
        {with("seed", "<none>"), "\"seed\" is missing"},
        {[&] {
             // Built by hand because with() would replace the room_id already there instead of
             // adding a second one.
             HttpForm form = saveForm(match);
             form.emplace_back("room_id", "0");
             return form;
         }(),
         "given twice"},
        {with("multiplayer_version", "2"), "multiplayer_version"},
        {with("room_id", "1"), "not of this match"},
        {with("seed", "12"), "not of this match"},
        {with("speed", "1.5"), "not of this match"},
        {with("speed", "nan"), "finite"},
        {with("is_P1", "1"), "not of this match"},
        {with("did_win", "yes"), "did_win"},
        {with("car_data", "{}"), "no model"},
        {with("car_data", R"({"CarModel":"x","CarPR":-4})"), "CarPR"},
        {with("car_positions", "%%%"), "Base64"},
        {with("car_positions", ""), "no positions"},
        {with("car_positions", engine::toBase64(fixture::positions() + "x")), "whole records"},
        {with("car_positions", positionsWith(24, NAN)), "not finite"},
        {with("car_positions", positionsWith(20, 0.05f)), "time order"},
        {with("car_positions", positionsWith(28, 500)), "faster than any bike"},
        {with("ingame_data", engine::toBase64(fixture::events().substr(0, 11))), "not finish"},
        {with("ingame_data", engine::toBase64(fixture::events() + fixture::events().substr(11))),
         "finishes twice"},
        {with("ingame_data", unknownEvent), "no known kind"},
        {with("ingame_data", engine::toBase64(fixture::events(99))), "time order"},
    };
    for (const auto& [form, reason] : cases) {
        const engine::HttpReply reply = save(form);
        EXPECT_GE(reply.status, 400) << reason;
        EXPECT_LT(reply.status, 500) << reason;
        EXPECT_THAT(reply.body, HasSubstr(reason));
    }
    EXPECT_EQ(service.rideCount(0), 1u);
    EXPECT_EQ(save(saveForm(match)).status, 200);  // the match was still open
}

TEST_F(MatchStore, ARideThatJumpsIsRefusedWhereverInTheRideTheJumpComes) {
    addHouseRides({fixture::houseRide(0, 300, "Ada")});
    const GameData match = found(0, 300);
    for (const int sample : {1, 15, 29}) {  // the second, one midway and the last of 30
        SCOPED_TRACE(sample);
        // 100 units on in a tenth of a second, where a bike rides 4.
        std::string bytes = fixture::positions();
        // For sample 15 this gives 64 + 100 = 164, where the sample before it is at 60.
        const float z = 40 * 0.1f * float(sample + 1) + 100;
        // The distance is the third float of a 20-byte record, so for sample 15 it is written at
        // byte 308.
        std::memcpy(bytes.data() + std::size_t(sample) * 20 + 8, &z, 4);
        HttpForm form = saveForm(match);
        std::ranges::find(form, "car_positions", &HttpForm::value_type::first)->second =
            engine::toBase64(bytes);
        // The reason counts samples from zero and names the one jumped to. A jump midway also
        // makes a leap back to the next sample, but the first of the two is the one reported.
        const engine::HttpReply reply = save(form);
        EXPECT_EQ(reply.status / 100, 4);
        EXPECT_THAT(reply.body,
                    HasSubstr(fmt::format("sample {} is faster than any bike", sample)));
    }
    EXPECT_EQ(service.rideCount(0), 1u);
    EXPECT_EQ(save(saveForm(match)).status, 200);  // the match was still open
}

class BoundedMatchStore : public MatchStore {
protected:
    // Three is small enough for the five saves below to overflow it.
    BoundedMatchStore() : MatchStore({.ridesPerRoom = 3}) {}
};

TEST_F(BoundedMatchStore, EachRoomKeepsItsNewestPlayerRidesBesideTheHouseRides) {
    addHouseRides({fixture::houseRide(0, 300, "Ada"), fixture::houseRide(1, 300, "Bea")});
    // Of the five saved rides three remain, and Ada's house ride, which does not count against the
    // limit, makes four.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(save(saveForm(found(0, 300))).status, 200);
    EXPECT_EQ(service.rideCount(0), 4u);
    EXPECT_EQ(service.rideCount(1), 1u);
}

TEST_F(MatchStore, HouseRidesThatCouldNotHaveBeenRiddenAreLeftOut) {
    Json tooFast = fixture::houseRide(0, 300, "Ada");
    // Keeps two samples of 20 bytes, which end at 0.2 s and 8 units, and adds one at 0.3 s and
    // 9000 units.
    tooFast["car_positions"] =
        engine::toBase64(fixture::positions().substr(0, 40) +
                         modes::packPositions(std::vector<float>{0.3f, 0, 9000, 0, 0}));
    Json noBytes = fixture::houseRide(0, 300, "Bea");
    noBytes.erase("ingame_data");
    // Called directly because the helper insists that every ride is taken. The two bad rides are
    // skipped without costing the good one in the same list.
    EXPECT_EQ(service.addHouseRides(engine::dumpJson(
                  Json::array({tooFast, noBytes, fixture::houseRide(0, 300, "Cyd")}))),
              1u);
    EXPECT_EQ(found(0, 300).Opponent.Name, "Cyd");
}

TEST_F(MatchStore, OverHttpTheFormsAreAnsweredAndBodiesBounded) {
    addHouseRides({fixture::houseRide(2, 300, "Ada")});
    server::HttpFront front(service);
    // Port 0 lets the system choose a free port, which bind() returns. It is bound before the
    // thread starts, so the client knows where to connect.
    const int port = front.bind("127.0.0.1", 0);
    std::thread running([&] { front.run(); });
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(5);

    const auto reply = client.Post("/cmd/findgame",
                                   engine::encodeForm({{"user_id", "0"},
                                                       {"user_level", "7"},
                                                       {"room_id", "2"},
                                                       {"car_data", fixture::card(300)},
                                                       {"multiplayer_version", "3"}}),
                                   "application/x-www-form-urlencoded");
    // An httplib result is false when no response arrived, and must be tested before it is
    // dereferenced.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    const GameData match = GameData::fromJson(reply->body);
    EXPECT_EQ(match.Opponent.Name, "Ada");

    const auto saved = client.Post("/cmd/savegame", engine::encodeForm(saveForm(match)),
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200) << saved->body;

    // The field name and its equals sign add 14 bytes to a value that already fills the limit, so
    // the body is just over it.
    const auto huge = client.Post(
        "/cmd/savegame", "car_positions=" + std::string(server::HttpFront::largestBody, 'A'),
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    const auto plain = client.Post("/cmd/findgame", "{}", "application/json");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 415);
    const auto garbage =
        client.Post("/cmd/findgame", "%%%&&&==", "application/x-www-form-urlencoded");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->status, 400);
    // One house ride and one saved ride: the three refused requests stored nothing.
    EXPECT_EQ(service.rideCount(2), 2u);

    // stop() has to come first, since join() waits for run() to return.
    front.stop();
    running.join();
}

}  // namespace
