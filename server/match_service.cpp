/*
 * Hands out stored rides as opponents and takes in new ones, kept in a SQLite file. `answer`
 * locks, checks the version and picks a command; a find or rematch chooses a ride and passes it to
 * `handOut`, which remembers the match under a number and a key. A later `save` must name that
 * match and repeat its values before its ride is checked and stored. Open matches live in memory
 * only, while rides persist. Bad input travels as a thrown `Refusal`, which `answer` turns into a
 * reply, so the private steps rely on its lock and its handlers.
 */
#include "server/match_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/crypto.h"
#include "server/ride_check.h"

namespace server {

using engine::HttpForm;
using engine::HttpReply;
using engine::Json;

namespace {

constexpr int protocolVersion = 3;

/// A request that is refused, with its status and the reason in words.
struct Refusal {
    int status;
    std::string reason;
};

HttpReply reply(int status, std::string body) {
    return {.status = status, .body = std::move(body), .error = {}};
}

/// The fields of a form, each given at most once.
class Fields {
public:
    explicit Fields(const HttpForm& form) {
        for (const auto& [name, value] : form) {
            // A repeated name is refused even when both values agree, so no later check depends on
            // which of the two was kept.
            if (!fields.emplace(name, value).second)
                throw Refusal{400, "\"" + name + "\" is given twice"};
        }
    }

    // The view points into this object's map, so it must not be used after the `Fields` is gone.
    std::optional<std::string_view> optional(std::string_view name) const {
        const auto found = fields.find(name);
        if (found == fields.end()) return std::nullopt;
        return found->second;
    }
    std::string_view text(std::string_view name) const {
        if (const auto value = optional(name)) return *value;
        throw Refusal{400, fmt::format("\"{}\" is missing", name)};
    }
    int whole(std::string_view name, int low, int high) const {
        const std::string_view value = text(name);
        int number = 0;
        // `from_chars` skips no blanks and takes no plus sign. "12a" stops at the "a", short of
        // the end, and a number too large for an int sets the fault; both are refused.
        const auto [end, fault] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (fault != std::errc{} || end != value.data() + value.size() || number < low ||
            number > high)
            throw Refusal{
                400, fmt::format("\"{}\" must be a whole number from {} to {}", name, low, high)};
        return number;
    }
    float real(std::string_view name) const {
        // `strtof` needs a terminated text, which a view does not promise, hence the copy.
        const std::string value(text(name));
        char* end = nullptr;
        const float number = std::strtof(value.c_str(), &end);
        // "1e99" overflows to infinity, and "nan" parses too, so the finite check is needed after
        // a successful parse.
        if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(number))
            throw Refusal{400, fmt::format("\"{}\" must be a finite number", name)};
        return number;
    }
    bool flag(std::string_view name) const { return whole(name, 0, 1) == 1; }
    std::string bytes(std::string_view name) const {
        std::optional<std::string> decoded = engine::fromBase64(text(name));
        if (!decoded) throw Refusal{400, fmt::format("\"{}\" is not Base64", name)};
        return std::move(*decoded);
    }

private:
    std::map<std::string, std::string, std::less<>> fields;
};

std::string floatText(float value) {
    char text[32];
    // `to_chars` gives the shortest text that reads back as the same float and adds no terminator,
    // so the string ends at the returned pointer.
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

/// A JSON number whose shortest text is the float's own.
double exact(float value) {
    // Widening 0.1f directly would give 0.10000000149011612 in the JSON; going through the text
    // "0.1" gives the double that prints as 0.1.
    return std::strtod(floatText(value).c_str(), nullptr);
}

/// The bike card, checked and written again in its own order.
std::string checkedCard(std::string_view text) {
    const std::optional<Json> card = engine::parseJson(text);
    if (!card || !card->is_object()) throw Refusal{400, "\"car_data\" is not a bike card"};
    // Only the keys checked below are copied, so anything else a client puts on the card is
    // neither stored nor sent to opponents.
    Json clean = Json::object();
    const auto model = card->find("CarModel");
    // The order matters: the value is read only once it is known to exist and to be a string. The
    // limit of 64 counts bytes, not characters.
    const bool modelFits = model != card->end() && model->is_string() &&
                           !model->get<std::string>().empty() &&
                           model->get<std::string>().size() <= 64;
    if (!modelFits) throw Refusal{400, "the bike card names no model"};
    clean["CarModel"] = *model;
    for (const char* key : {"CarPR", "ColorID", "DecalID", "TireID"}) {
        const auto value = card->find(key);
        // 3.0 is refused, as it is not an integer in JSON. The upper bound also lets callers read
        // "CarPR" as an int.
        if (value == card->end() || !value->is_number_integer() || *value < 0 || *value > 100000)
            throw Refusal{400, fmt::format("the bike card's \"{}\" is not a whole number", key)};
        clean[key] = *value;
    }
    for (const char* key : {"MaxSpeed", "Braking", "Handling", "Acceleration", "Nitro"}) {
        const auto value = card->find(key);
        // Checked after narrowing to float, because a value that is finite as a double can still
        // be too large for one.
        if (value == card->end() || !value->is_number() ||
            !std::isfinite(float(value->get<double>())))
            throw Refusal{400, fmt::format("the bike card's \"{}\" is not a number", key)};
        clean[key] = exact(float(value->get<double>()));
    }
    return engine::dumpJson(clean);
}

/// Riders are known by name alone, since every player's id is the same; the service makes one.
std::string riderName() {
    static constexpr const char* first[] = {"Ari",  "Bo",   "Cato", "Dara", "Edda", "Finn",
                                            "Goro", "Hana", "Ivo",  "Juno", "Kai",  "Lior",
                                            "Mira", "Nils", "Oona", "Pax",  "Remy", "Sami",
                                            "Tova", "Uli",  "Vera", "Wim",  "Yara", "Zeno"};
    static constexpr const char* last[] = {"Ashdown", "Brisk",  "Corra", "Dunmore", "Ely",
                                           "Fenwick", "Garrow", "Holt",  "Imber",   "Jessop",
                                           "Kestrel", "Lowry",  "Marsh", "Norrey",  "Orwin",
                                           "Pike",    "Quill",  "Rook",  "Strand",  "Thorne"};
    const std::string bytes = engine::secureRandomBytes(3);
    // A char may be signed, so the byte is made unsigned before the remainder, which then stays a
    // valid index. The bytes 25, 3 and 200 give 1, 3 and 20, so "Bo Dunmore 30".
    const auto pick = [&](int at, std::size_t count) { return std::uint8_t(bytes[at]) % count; };
    return fmt::format("{} {} {}", first[pick(0, std::size(first))], last[pick(1, std::size(last))],
                       10 + pick(2, 90));
}

/// A code of the game's own list, written as the game writes it, so that the rider's flag shows.
std::string riderCountry() {
    static constexpr const char* countries[] = {"DE", "FR", "GB", "IT", "ES", "NL", "SE", "NO",
                                                "PL", "BR", "US", "CA", "JP", "KR", "CN", "IN"};
    // 256 is a multiple of the 16 codes, so each is equally likely.
    return countries[std::uint8_t(engine::secureRandomBytes(1)[0]) % std::size(countries)];
}

/// The same text, in a time that does not depend on where they differ.
bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Gathers the differing bits and goes on, where leaving at the first mismatch would show in
    // the time taken.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= (unsigned char)(a[i] ^ b[i]);
    return difference == 0;
}

// `std::get` throws when the column holds another type, so the column numbers used by callers have
// to follow the order of their SELECT.
std::int64_t whole(const engine::Database::Value& value) {
    return std::get<std::int64_t>(value);
}
std::string text(const engine::Database::Value& value) {
    return std::get<std::string>(value);
}

/// Lets go of a statement's rows when the reading is done, so that no read stays open.
struct Finished {
    engine::Database::Statement& statement;
    // Runs on each way out of the enclosing scope, also when a `Refusal` is thrown. In WAL mode an
    // unfinished read would keep SQLite from resetting its log.
    ~Finished() { statement.bind({}); }
};

}  // namespace

// `positions` and `events` hold the decoded bytes, not Base64. `rating` repeats the card's "CarPR"
// so that SQL can sort by it, and `finish` comes from `checkRide`.
struct MatchService::Ride {
    int room = 0, rating = 0, level = 0, seed = 0;
    float speed = 1, finish = 0;
    bool isPlayer1 = true;
    std::string rider, country, card, positions, events;
};

MatchService::MatchService(const std::filesystem::path& databaseFile, ServiceLimits given)
    : limits(given),
      database([&] {
          engine::Database opened(databaseFile);
          // The tables must exist before the statements below are prepared, so they are made while
          // the database member is being initialised. With full synchronisation in WAL mode a
          // commit is synced to disk before it returns, so a ride answered with "stored" outlasts
          // a killed process. An existing file keeps its rides.
          opened.execute(
              "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
              "PRAGMA busy_timeout=5000;"
              "CREATE TABLE IF NOT EXISTS rides(id INTEGER PRIMARY KEY,"
              " room INTEGER NOT NULL, rating INTEGER NOT NULL, rider TEXT NOT NULL,"
              " country TEXT NOT NULL, level INTEGER NOT NULL, car TEXT NOT NULL,"
              " seed INTEGER NOT NULL, speed REAL NOT NULL, is_p1 INTEGER NOT NULL,"
              " positions BLOB NOT NULL, events BLOB NOT NULL, finish REAL NOT NULL,"
              " house INTEGER NOT NULL);"
              "CREATE INDEX IF NOT EXISTS rides_by_rating ON rides(room, rating);"
              "CREATE INDEX IF NOT EXISTS rides_by_rider ON rides(room, rider);"
              "CREATE INDEX IF NOT EXISTS rides_by_age ON rides(room, house, id);");
          return opened;
      }()),
      insertRide(database.prepare(
          "INSERT INTO rides(room, rating, rider, country, level, car, seed, speed, is_p1,"
          " positions, events, finish, house) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)")),
      dropOldRides(database.prepare(
          "DELETE FROM rides WHERE id IN (SELECT id FROM rides WHERE room = ? AND house = 0"
          " ORDER BY id DESC LIMIT -1 OFFSET ?)")),
      ridesAbove(database.prepare("SELECT id, rating FROM rides WHERE room = ? AND rating >= ?"
                                  " ORDER BY rating ASC LIMIT 4")),
      ridesBelow(database.prepare("SELECT id, rating FROM rides WHERE room = ? AND rating < ?"
                                  " ORDER BY rating DESC LIMIT 4")),
      rideOfRider(database.prepare(
          "SELECT id FROM rides WHERE room = ? AND rider = (SELECT rider FROM rides WHERE id = ?)"
          " ORDER BY random() LIMIT 1")),
      readRide(database.prepare("SELECT room, rider, country, level, car, seed, speed, is_p1,"
                                " positions, events FROM rides WHERE id = ?")),
      countRides(database.prepare("SELECT count(*) FROM rides WHERE room = ?")),
      anyRide(database.prepare("SELECT 1 FROM rides LIMIT 1")),
      nextGameID(1 + int(std::uint16_t(engine::secureRandomBytes(2)[0]) << 12)) {}

HttpReply MatchService::answer(std::string_view path, const HttpForm& form) {
    try {
        // Held for the whole request: the prepared statements, the open matches and the next game
        // number are shared by all the threads that call in.
        const std::lock_guard held(lock);
        const Fields fields(form);
        // Comes before the path, so a wrong or missing version gets 400 even for an unknown
        // command.
        if (fields.whole("multiplayer_version", protocolVersion, protocolVersion) !=
            protocolVersion)
            throw Refusal{400, "unknown version"};
        if (path == "/cmd/findgame") {
            // Without a "type", or with any other value, the request is an ordinary find.
            return fields.optional("type") == "rematch" ? rematch(form) : find(form);
        }
        if (path == "/cmd/savegame") return save(form);
        return reply(404, "there is no such command");
    } catch (const Refusal& refusal) {
        return reply(refusal.status, refusal.reason);
    } catch (const engine::DatabaseError& failure) {
        // The cause goes to the log; the client learns only that the store failed.
        engine::Log::error("The match store failed: {}", failure.what());
        return reply(503, "the match store failed");
    }
}

std::optional<std::int64_t> MatchService::nearestRide(int room, int rating) {
    std::vector<std::pair<int, std::int64_t>> near;  // distance, ride
    // Takes up to four rides on each side, so at most eight. A ride of exactly the asked rating
    // comes only from `ridesAbove`, so none is listed twice.
    for (engine::Database::Statement* side : {&ridesAbove, &ridesBelow}) {
        const Finished finished{side->bind({std::int64_t{room}, std::int64_t{rating}})};
        while (side->step())
            near.emplace_back(std::abs(int(whole(side->column(1))) - rating),
                              whole(side->column(0)));
    }
    if (near.empty()) return std::nullopt;
    std::ranges::sort(near);
    // The spread is added to the nearest distance, not to the rating, so a room with any ride
    // gives an opponent however far off it is. For 500 with a spread of 15, rides at 510, 480 and
    // 530 lie 10, 20 and 30 away; the cut is 25, and one of the first two is drawn.
    const int farthest = near.front().first + limits.ratingSpread;
    std::erase_if(near, [&](const auto& ride) { return ride.first > farthest; });
    return near[std::uint8_t(engine::secureRandomBytes(1)[0]) % near.size()].second;
}

HttpReply MatchService::find(const HttpForm& form) {
    const Fields fields(form);
    // These two are checked for form only; their values play no part in the choice.
    fields.whole("user_id", 0, INT32_MAX);
    fields.whole("user_level", 0, 10000);
    const int room = fields.whole("room_id", 0, limits.lastRoom);
    // The text was just written by `checkedCard`, so it parses and has a "CarPR".
    const Json card = *engine::parseJson(checkedCard(fields.text("car_data")));
    const std::optional<std::int64_t> ride = nearestRide(room, card["CarPR"].get<int>());
    if (!ride) return reply(404, "no ride has been stored for this room yet");
    return handOut(*ride);
}

HttpReply MatchService::rematch(const HttpForm& form) {
    const Fields fields(form);
    checkedCard(fields.text("car_data"));
    const auto match = matches.find(fields.whole("game_id", 0, INT32_MAX));
    if (match == matches.end()) return reply(404, "there is no such match");
    // Draws any ride of the same rider in the same room, perhaps the same one again. If the ride
    // of the first match has been dropped since, the inner SELECT finds no rider and the answer is
    // 404.
    const Finished finished{
        rideOfRider.bind({std::int64_t{match->second.room}, match->second.rideID})};
    if (!rideOfRider.step()) return reply(404, "that opponent has no ride left");
    return handOut(whole(rideOfRider.column(0)));
}

HttpReply MatchService::handOut(std::int64_t rideID) {
    const Finished finished{readRide.bind({rideID})};
    if (!readRide.step()) return reply(404, "that ride is gone");
    // The side is turned round: when the stored ride was player 1, the new player is not. `save`
    // compares against these values, so they have to be the ones sent in the reply.
    const Match match{.room = int(whole(readRide.column(0))),
                      .seed = int(whole(readRide.column(5))),
                      .speed = float(std::get<double>(readRide.column(6))),
                      .isPlayer1 = whole(readRide.column(7)) == 0,
                      .rideID = rideID,
                      .key = engine::newGuid()};
    const int gameID = nextGameID++;
    Json game = {
        {"GameID", gameID},
        {"GameKey", match.key},
        {"RoomID", match.room},
        {"IsPlayer1", match.isPlayer1},
        {"Opponent",
         {{"UserID", 0},
          {"Name", text(readRide.column(1))},
          {"Country", text(readRide.column(2))},
          {"Level", whole(readRide.column(3))},
          {"Wins", 0},
          {"PictureURL", ""},
          {"CarData", *engine::parseJson(text(readRide.column(4)))}}},
        {"MultiplayerData",
         {{"OpponentPositions", engine::toBase64(text(readRide.column(8)))},
          {"IngameData", engine::toBase64(text(readRide.column(9)))}}},
        {"Seed", match.seed},
        {"Speed", exact(match.speed)},
    };
    // `matches` and `matchOrder` must change together, as the queue tells which match is oldest.
    // With a limit of 2, handing out 9 after 7 and 8 forgets 7, and a save for 7 then gets 403.
    matches.emplace(gameID, match);
    matchOrder.push_back(gameID);
    while (matchOrder.size() > limits.openMatches) {
        matches.erase(matchOrder.front());
        matchOrder.pop_front();
    }
    return reply(200, engine::dumpJson(game));
}

HttpReply MatchService::save(const HttpForm& form) {
    const Fields fields(form);
    fields.whole("user_id", 0, INT32_MAX);
    fields.whole("version", 0, INT32_MAX);
    const auto match = matches.find(fields.whole("game_id", 0, INT32_MAX));
    // An unknown number and a wrong key get the same reply.
    if (match == matches.end() || !sameKey(fields.text("game_key"), match->second.key))
        return reply(403, "this match was not handed out here");
    if (match->second.saved) return reply(409, "this match has been saved already");
    const Match& given = match->second;
    // The speeds can be compared exactly, because `handOut` sends the float's shortest text and
    // `real` reads that back to the same float.
    if (fields.whole("room_id", 0, limits.lastRoom) != given.room ||
        fields.whole("seed", INT32_MIN, INT32_MAX) != given.seed ||
        fields.real("speed") != given.speed || fields.flag("is_P1") != given.isPlayer1)
        return reply(400, "the ride is not of this match");
    // Has to be present and 0 or 1, but the result is not kept.
    fields.flag("did_win");
    const bool finished = fields.flag("did_finish");
    // Room, seed, speed and side are taken from the match. The card is checked even if no ride
    // will be stored.
    Ride ride{.room = given.room,
              .level = fields.whole("user_level", 0, 10000),
              .seed = given.seed,
              .speed = given.speed,
              .isPlayer1 = given.isPlayer1,
              .rider = riderName(),
              .country = riderCountry(),
              .card = checkedCard(fields.text("car_data"))};
    // An unfinished ride, or one that lacks either stream, still closes the match but stores
    // nothing.
    const bool recorded = fields.optional("car_positions") && fields.optional("ingame_data");
    if (finished && recorded) {
        ride.positions = fields.bytes("car_positions");
        ride.events = fields.bytes("ingame_data");
        const auto checked =
            checkRide(ride.positions, ride.events, {limits.fastestBike, limits.largestStream});
        // `checkRide` gives either a reason in words or the finish time.
        if (const auto* fault = std::get_if<std::string>(&checked)) return reply(422, *fault);
        ride.finish = std::get<float>(checked);
        ride.rating = engine::parseJson(ride.card)->at("CarPR").get<int>();
        // The insert and the trimming of old rides succeed or fail together.
        database.transaction([&] { store(ride, false); });
    }
    // Set last, so a save that was refused, or that the store failed to keep, can be tried again.
    match->second.saved = true;
    return reply(200, finished && recorded ? "stored" : "taken, with no ride to store");
}

void MatchService::store(const Ride& ride, bool house) {
    // The values must stay in the order of the column list in `insertRide`. Callers wrap this in a
    // transaction.
    insertRide
        .bind({std::int64_t{ride.room}, std::int64_t{ride.rating}, ride.rider, ride.country,
               std::int64_t{ride.level}, ride.card, std::int64_t{ride.seed}, double(ride.speed),
               std::int64_t{ride.isPlayer1}, ride.positions, ride.events, double(ride.finish),
               std::int64_t{house}})
        .step();
    // Skips the newest `ridesPerRoom` player rides of the room and deletes the rest: with a limit
    // of 3 and ids 1 to 5, it keeps 5, 4 and 3. House rides are not counted and not dropped.
    dropOldRides.bind({std::int64_t{ride.room}, std::int64_t(limits.ridesPerRoom)}).step();
}

std::size_t MatchService::addHouseRides(std::string_view json) {
    const std::lock_guard held(lock);
    const engine::JsonReader list = engine::JsonReader::parse(json, "house rides");
    std::size_t stored = 0;
    // One transaction spans the whole list, so many rides cost one commit. The overload called
    // here takes no lock, since this one holds it.
    database.transaction([&] { stored = addHouseRides(list); });
    return stored;
}

std::size_t MatchService::addHouseRides(const engine::JsonReader& list) {
    std::size_t stored = 0;
    for (const engine::JsonReader& entry : list.items()) {
        // The handlers sit inside the loop, so a bad entry is logged and left out while the others
        // are still stored.
        try {
            Ride ride{.room = entry.get<int>("room_id"),
                      .level = entry.get<int>("user_level"),
                      .seed = entry.get<int>("seed"),
                      .speed = entry.get<float>("speed"),
                      .isPlayer1 = entry.get<bool>("is_P1"),
                      .rider = entry.get<std::string>("rider"),
                      .country = entry.get<std::string>("country"),
                      .card = checkedCard(engine::dumpJson(entry["car_data"].json()))};
            const auto bytes = [&](const char* key) {
                std::optional<std::string> decoded =
                    engine::fromBase64(entry.get<std::string>(key));
                entry.check(decoded.has_value(), std::string(key) + ": expected Base64");
                return std::move(*decoded);
            };
            ride.positions = bytes("car_positions");
            ride.events = bytes("ingame_data");
            const auto checked =
                checkRide(ride.positions, ride.events, {limits.fastestBike, limits.largestStream});
            if (const auto* fault = std::get_if<std::string>(&checked)) entry.fail(*fault);
            ride.finish = std::get<float>(checked);
            // Taken from the card, as in `save`, so house rides and player rides are matched by
            // the same number.
            ride.rating = engine::parseJson(ride.card)->at("CarPR").get<int>();
            store(ride, true);
            ++stored;
        } catch (const engine::DataError& fault) {
            engine::Log::warning("A house ride is left out: {}", fault.what());
        } catch (const Refusal& refusal) {
            engine::Log::warning("A house ride is left out: {}", refusal.reason);
        }
    }
    return stored;
}

bool MatchService::isEmpty() {
    const std::lock_guard held(lock);
    // Asks for a single row, so the answer does not take longer as the store grows.
    const Finished finished{anyRide.bind({})};
    return !anyRide.step();
}

std::size_t MatchService::rideCount(int room) {
    const std::lock_guard held(lock);
    const Finished finished{countRides.bind({std::int64_t{room}})};
    // A count gives one row even for an empty room, with 0 in it, so the step needs no check.
    countRides.step();
    return std::size_t(whole(countRides.column(0)));
}

}  // namespace server
