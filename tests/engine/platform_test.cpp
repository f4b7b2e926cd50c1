/*
 * Tests the engine's platform layer: stored preferences, HTTP, opening addresses, key input, JSON
 * reading and text formats. The preference tests restart the engine over the same folder, so a
 * value read afterwards must have come from the file. The HTTP tests talk to a server inside the
 * test itself, and the JSON and format tests are plain calls that need no engine.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/input/input.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

NAMED_ENUM(Fruit, Apple, Pear)

class PrefsTest : public EngineTest {
protected:
    fs::path file = folder.path / "preferences.db";
};

/// While it lasts, no file of this process can grow: the disk is as good as full.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers the soft limit alone. The hard limit stays as it was, because an ordinary process
        // could not raise it again afterwards.
        const rlimit full{0, usual.rlim_max};
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }
    // A copy would put the usual limit back as soon as it was destroyed, while the original was
    // still meant to hold.
    FullDisk(const FullDisk&) = delete;

    rlimit usual{};
};

TEST_F(PrefsTest, ValuesOutliveARestartInAFileOfTheOwnersAlone) {
    const Pref<Fruit> fruit{"{}_fruit_{}"};
    Prefs::setInt("gone", 1);
    // Gets "gone" stored before it is deleted, so the restart shows that deletion reaches the file
    // as well.
    frames();
    Prefs::deleteAll();
    Prefs::setFloat("whole float", 2);
    // Five bytes: two digits, a zero and the two bytes of é. The length is given so that the text
    // does not end at the zero.
    Prefs::setString("text", std::string{"12\0é", 5});
    // The first argument looks like a placeholder itself. It must be put in as it is, giving the
    // key "{}_fruit_3".
    fruit.of("{}", 3).set(Fruit::Pear);
    restart();
    EXPECT_FALSE(Prefs::hasKey("gone"));
    EXPECT_EQ(Prefs::getFloat("whole float"), 2);
    EXPECT_EQ(Prefs::getString("text"), std::string("12\0é", 5));
    EXPECT_EQ(Prefs::getString("{}_fruit_3"), "Pear");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, AnUnusableValueReadsAsItsDefaultWithOneWarning) {
    // February has no 30th, so this text fails as a date, and it is neither a number nor a Fruit
    // either.
    for (const char* key : {"int", "enum", "date"}) Prefs::setString(key, "2026-02-30");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Prefs::getInt("int", 5), 5);
        EXPECT_EQ(Prefs::getEnum("enum", Fruit::Pear), Fruit::Pear);
        EXPECT_EQ(Prefs::getDate("date", DateTime{9}), DateTime{9});
    }
    // Six reads but three warnings: one for each key, not one for each read.
    EXPECT_THAT(takeLog(LogLevel::warning), SizeIs(3));
}

TEST_F(PrefsTest, ADamagedFileIsKeptAside) {
    ASSERT_TRUE(writeFile(file, "this is no database, but it was the player's"));
    restart();
    // The unreadable bytes must survive unchanged in the file moved aside, while a new database
    // takes their place.
    EXPECT_EQ(readFile(Prefs::movedAside()), "this is no database, but it was the player's");
    Prefs::setInt("coins", 3);
    restart();
    EXPECT_EQ(Prefs::getInt("coins"), 3);
}

TEST_F(PrefsTest, WritesThatMeetAFullDiskAreStoredOnceTheyCanBe) {
    Prefs::setInt("coins", 1);
    // Puts 1 on disk first, so that reading 2 at the end can come from nothing but the later
    // write.
    frames();
    {
        const FullDisk full;
        Prefs::setInt("coins", 2);
        run(5);
    }
    EXPECT_TRUE(Prefs::isFailing());
    EXPECT_EQ(Prefs::getInt("coins"), 2);
    // Five seconds of failing leave one warning, not one for every try.
    EXPECT_THAT(takeLog(LogLevel::warning), ElementsAre(HasSubstr("cannot save")));

    // Longer than the 2 s between tries, so the waiting change is written while the engine still
    // runs.
    run(3);
    EXPECT_FALSE(Prefs::isFailing());
    // Drops the engine before the restart, so the value has to be on disk already and cannot be
    // owed to a normal quit.
    engine.reset();  // with no farewell
    restart();
    EXPECT_EQ(Prefs::getInt("coins"), 2);
}

TEST_F(PrefsTest, AChangeThatMetAFullDiskIsStoredByAQuitThatComesBeforeTheNextTry) {
    Prefs::setInt("coins", 1);
    frames();
    {
        const FullDisk full;
        Prefs::setInt("coins", 2);
        // One frame is enough to make the write fail; the change is then still waiting when the
        // restart comes.
        frames();
    }
    ASSERT_TRUE(Prefs::isFailing());
    EXPECT_THAT(takeLog(LogLevel::warning), ElementsAre(HasSubstr("cannot save")));
    restart();  // room again, and a quit at once, well before the next try after 2 s
    EXPECT_EQ(Prefs::getInt("coins"), 2);
    EXPECT_FALSE(Prefs::isFailing());
}

TEST_F(PrefsTest, AKillInTheMiddleOfACommitLeavesAWholeFrame) {
    // The letter follows from n, so the text shows which round of writing it belongs to: n = 27
    // gives 'b' again. Its 200,000 bytes make each commit long enough to be interrupted.
    const auto bulk = [](int n) { return std::string(200'000, char('a' + n % 26)); };
    for (int round = 0; round < 12; ++round) {
        const int before = Prefs::getInt("first");
        // The delay grows from 0 to 370 x 11 = 4070 microseconds, so the rounds interrupt the
        // writing at different moments.
        killWhileWriting(std::chrono::microseconds(370 * round), [&](const auto& ready) {
            for (int n = before + 1;; ++n) {  // next to all of this loop's time goes to commits
                Prefs::setInt("first", n);
                Prefs::setString("middle", bulk(n));
                Prefs::setInt("zlast", n);
                frames();
                // Reported after the first full frame, which is why at least one new number must
                // be stored below.
                if (n == before + 1) ready();
            }
        });
        const int stored = Prefs::getInt("first");
        ASSERT_GT(stored, before);
        // The three keys are set in the same frame, so they must be stored together or not at all.
        // A mix of old and new values would mean half a commit was kept.
        ASSERT_EQ(Prefs::getInt("zlast"), stored);
        ASSERT_TRUE(Prefs::getString("middle") == bulk(stored));
    }
}

class HttpTest : public EngineTest {
protected:
    HttpReply await(const HttpRequest& request) {
        // The limit on frames turns a request that does not finish into a failed check instead of
        // an endless wait.
        for (int i = 0; i < 700 && !request.isDone(); ++i) frames();
        EXPECT_TRUE(request.isDone());
        return request.reply();
    }

    LoopbackServer server{[](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.path == "/echo") return {200, request.fields.find("name")->second};
        // One byte more than the client accepts.
        if (request.path == "/huge") return {200, std::string(Http::largestReply + 1, 'x')};
        return {404, "no such page", request.path == "/silent"};
    }};
};

TEST_F(HttpTest, AFormArrivesWholeAndItsAnswerComesBack) {
    // The value is made of characters that mean something in a form or lie outside ASCII;
    // unescaped, the & would split it into two fields.
    const HttpReply reply = await(Http::post(server.url("/echo"), {{"name", "a&b=c +é"}}));
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "a&b=c +é");
}

TEST_F(HttpTest, ErrorsOversizeRepliesAndOtherSchemesFail) {
    EXPECT_EQ(await(Http::get(server.url("/missing"))).error, "HTTP status 404");
    for (const std::string& url : {server.url("/huge"), std::string{"file:///etc/hostname"}}) {
        EXPECT_FALSE(await(Http::get(url)).ok()) << url;
    }
}

TEST_F(HttpTest, ASilentServerTimesOut) {
    EXPECT_EQ(await(Http::get(server.url("/silent"))).error, "timed out");
    EXPECT_NEAR(Time::realTime(), 10, 0.1);
}

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OnlyWebAndStoreAddressesAreOpened) {
    EXPECT_TRUE(System::openUrl("https://example.org/?a=1"));
    EXPECT_TRUE(System::openUrl("market://details?id=x"));
    // Turned down are other schemes, text in front of the scheme, a line break inside the address
    // and an empty one.
    for (const char* url :
         {"file:///etc/passwd", "-x http://a", "javascript:1", "http://a\nb", ""}) {
        EXPECT_FALSE(System::openUrl(url)) << url;
    }
}

TEST_F(PlatformTest, ATapOnAKeyIsASmallCorrectionAndIsNeverLost) {
    Input::feedKey(Key::Right, true);
    frames(3);
    // The axis climbs gradually: three frames leave it under 0.3, and half a second more brings it
    // to 1.
    EXPECT_THAT(Input::horizontal(), testing::AllOf(testing::Gt(0), testing::Lt(0.3)));
    run(0.5f);
    EXPECT_EQ(Input::horizontal(), 1);
    // Pressed and released between two frames, the key must still show both changes in the next
    // one.
    Input::feedKey(Key::C, true);
    Input::feedKey(Key::C, false);
    frames();
    EXPECT_TRUE(Input::wasPressed(Key::C) && Input::wasReleased(Key::C));
    // No release of Right is fed after this. The pause itself has to let go of the held key, so
    // the axis falls back to 0.
    engine->setPaused(true);
    engine->setPaused(false);
    run(0.5f);
    EXPECT_EQ(Input::horizontal(), 0);
}

TEST(Json, BadDataIsNamedWithItsSourceAndKey) {
    // 3000000000 is above 2,147,483,647, the largest 32-bit int, so it has to be refused, not
    // wrapped round.
    const JsonReader bikes =
        JsonReader::parse(R"({"bikes": [{"price": 3}, {"price": 3000000000}]})", "b.json");
    EXPECT_EQ(bikes["bikes"].items()[0].get<int>("price"), 3);
    EXPECT_THAT([&] { bikes["bikes"].items()[1].get<int>("price"); },
                ThrowsMessage<DataError>("b.json: bikes[1].price: the number is too large"));
    EXPECT_THAT([] { Assets::json("nothing.json"); },
                ThrowsMessage<DataError>(HasSubstr("assets/nothing.json")));
    // Nesting this deep must give no value rather than use up the stack.
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, MalformedTextIsPlacedByLineAndColumn) {
    // At the last character of what the reader did not expect, and what it expected.
    const struct {
        const char *text, *complaint;
    } cases[] = {
        {"{\n  \"price\": 3,\n  \"name\" \"scooter\"\n}",
         "b.json: not valid JSON at line 3, column 18: syntax error while parsing object separator"
         " - unexpected string literal; expected ':'"},
        {"{\"price\": 3,}",
         "b.json: not valid JSON at line 1, column 13: syntax error while"
         " parsing object key - unexpected '}'; expected string literal"},
        {"[1,\n",
         "b.json: not valid JSON at line 2, column 1: syntax error while parsing value"
         " - unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { JsonReader::parse(c.text, "b.json"); },
                    ThrowsMessage<DataError>(c.complaint))
            << c.text;
    }
}

TEST(Json, AMissingKeyIsCalledMissingAndAnUnknownOneIsWarnedOf) {
    const JsonReader bike = JsonReader::parse(
        R"({"price": 3, "paints": [{"colour": "#ff0000", "shine": 1}], "stats": {"speed": 2},)"
        R"( "pirce": 4, "extra": {"deep": 1}})",
        "b.json");
    EXPECT_THAT([&] { bike.get<int>("name"); }, ThrowsMessage<DataError>("b.json: name: missing"));
    EXPECT_THAT([&] { bike["stats"].get<float>("grip"); },
                ThrowsMessage<DataError>("b.json: stats.grip: missing"));
    // A default turns a missing key from an error into a value.
    EXPECT_EQ(bike.get("tyres", 5), 5);

    std::vector<engine::LogLine> logged;
    // The sink writes to a local list by reference, so it has to be taken off again before the
    // test returns.
    engine::Log::sink([&](const engine::LogLine& line) { logged.push_back(line); });
    bike.get<int>("price");
    bike["paints"].items()[0].get<std::string>("colour");
    // Taking the whole object counts as reading everything in it, so stats.speed is not reported.
    // An unread object such as "extra" is named once, without its inner keys.
    bike["stats"].json();
    EXPECT_THAT(bike.warnUnknownKeys(), ElementsAre("paints[0].shine", "pirce", "extra"));
    engine::Log::sink({});
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[1].level, engine::LogLevel::warning);
    EXPECT_EQ(logged[1].text, "b.json: pirce: an unknown key, which nothing reads");
}

// Formatting rounds halves away from zero, so -0.5 becomes -1, and a result of zero loses its
// minus sign. roundToInt instead takes a half to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
TEST(Formats, NumbersRoundAsPlayersExpect) {
    EXPECT_EQ(formatFixed(2.345f, 2), "2.35");
    EXPECT_EQ(formatFixed(-0.5, 0), "-1");
    EXPECT_EQ(formatFixed(-0.004, 2), "0.00");
    EXPECT_EQ(formatThousands(-123456), "-123,456");
    EXPECT_EQ(formatThousands(2147483647), "2,147,483,647");
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(3.5), 4);
}

// Capitals can change more than single letters: ß becomes two, Turkish i keeps its dot, and Greek
// drops the accent. The result may therefore differ in length from the text.
TEST(Formats, CapitalsFollowTheirLanguagesRules) {
    const struct {
        const char *text, *language, *capitals;
    } cases[] = {
        {"kiste öffnen", "de", "KISTE ÖFFNEN"},
        {"straße", "de", "STRASSE"},
        {"istanbul", "tr", "İSTANBUL"},
        {"istanbul", "en", "ISTANBUL"},
        {"ελληνικά", "el", "ΕΛΛΗΝΙΚΑ"},
        {"привет", "ru", "ПРИВЕТ"},
        {"打开箱子 case 3", "zh", "打开箱子 CASE 3"},
        {"", "en", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(capitals(c.text, c.language), c.capitals) << c.text;
    // Names and keys keep to ASCII whatever the language.
    EXPECT_EQ(toUpper("öffnen"), "öFFNEN");
}

TEST(Formats, TextsAndBytesSurviveTheirEncodings) {
    EXPECT_EQ(decodeUtf8("aé中\xF0\x9F\x8F\x8D"), U"aé中\U0001F3CD");
    EXPECT_EQ(encodeUtf8(U"aé中\U0001F3CD"), "aé中\xF0\x9F\x8F\x8D");
    // The overlong pair and the character cut short at the end each become one replacement mark,
    // and the z between them survives.
    EXPECT_EQ(decodeUtf8("\xC0\x80z\xE4\xB8"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(toBase64("ride"), "cmlkZQ==");
    EXPECT_EQ(fromBase64("cmlkZQ=="), "ride");
    // In turn: padding cut short, padding in the middle, a character outside the alphabet, and
    // padding with no data.
    for (const char* bad : {"cmlkZQ=", "cm=kZQ==", "cml*ZQ==", "===="})
        EXPECT_FALSE(fromBase64(bad)) << bad;
    // The added second carries through minutes and hours into the next day.
    EXPECT_EQ(DateTime::parse("2026-03-01T23:59:59")->addSeconds(1).toIso(), "2026-03-02T00:00:00");
}

}  // namespace
