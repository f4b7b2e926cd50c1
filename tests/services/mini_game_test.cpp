/*
 * Runs the mini-game edition against a publisher's server on loopback and checks what it asks for,
 * in what order, and what it makes of each reply. The server is built first, because the game's
 * constructor writes its address into a settings file that the driver then starts from. A test
 * starts the game, waits until the SDK is ready, and reads three records: the server's requests,
 * the log gathered so far and the calls taken from the driver. A reply the test leaves out becomes
 * a 404, so failing requests need no setting up.
 */
#include <fstream>
#include <map>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "services/publisher/qv_utils.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

using services::QvUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Compared as a whole line, prefix included, so that counting it tells how many times the SDK came
// up.
constexpr const char* ready = "[QvCommon]:组件初始化成功！";

/// The publisher's server on loopback: each request ("m") gets its reply, or a 404.
struct PublisherServer {
    // Declared before the server, whose handler reads it through `this`: it is built first and
    // destroyed last. The captured pointer also means this object must stay where it was built.
    std::map<std::string, LoopbackServer::Reply> replies;
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        // A request without "m" takes the same path as one with an unlisted "m": both end in the
        // 404.
        const auto m = request.fields.find("m");
        const auto found = m == request.fields.end() ? replies.end() : replies.find(m->second);
        return found == replies.end() ? LoopbackServer::Reply{404, "", false} : found->second;
    }};

    explicit PublisherServer(std::map<std::string, LoopbackServer::Reply> answers)
        : replies(std::move(answers)) {}

    // The "m" of each request in order of arrival. Requests answered with a 404 are in it too:
    // with no replies at all it still gives login, gconfig.
    std::vector<std::string> asked() const {
        std::vector<std::string> ms;
        for (const auto& request : server.requests())
            ms.push_back(request.fields.find("m")->second);
        return ms;
    }
};

/// The mini-game edition on a folder whose settings name the server.
struct MiniGame {
    // Outlives the driver, which is declared after it and so destroyed first, while its data
    // folder still exists.
    tools::TemporaryFolder folder;
    std::optional<tools::Driver> driver;
    std::vector<engine::LogLine> log;

    explicit MiniGame(const PublisherServer& server) {
        const engine::Json settings{{"publisherServer", server.server.url("/")}};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the driver is built on the folder.
        std::ofstream{folder.path / "settings.json"} << settings.dump();
        tools::Driver::Options options;
        options.engine.dataFolder = folder.path;
        options.engine.platform = engine::Platform::minigame;
        driver.emplace(options);
    }

    /// Starts, and waits for the SDK to be declared ready.
    bool startAndWait() {
        driver->start();
        // The result is kept from the wait alone; the further step only lets what follows
        // readiness reach the log before it is taken.
        const bool done = driver->stepUntil([] { return QvUtils::checkCommonIsInit(); }, 10);
        driver->step(1);
        take();
        return done;
    }

    // Appends to what was taken before, so counts and searches cover the whole run and not just
    // the last step.
    void take() {
        for (auto& line : driver->takeLog()) log.push_back(line);
    }
    int count(const std::string& text) const {
        return int(std::ranges::count(log, text, &engine::LogLine::text));
    }
    std::string allText() const {
        std::string all;
        for (const auto& line : log) all += line.text + "\n";
        return all;
    }
};

}  // namespace

// The uid arrives as the text "57", goes into the address of the next request and is stored as the
// number 57.
TEST(MiniGameTool, LogsInOnceAndTakesTheServersConfiguration) {
    PublisherServer server{{{"login", {200, R"({"uid":"57"})"}},
                            {"gconfig", {200, R"({"marker":"from the server"})"}}}};
    MiniGame game{server};
    ASSERT_TRUE(game.startAndWait());
    EXPECT_THAT(server.asked(), ElementsAre("login", "gconfig"));
    const auto requests = server.server.requests();
    const auto device = engine::parseJson(requests[0].fields.find("device_data")->second);
    ASSERT_TRUE(device);
    EXPECT_EQ((*device)["model"], "Simulated device");
    const std::string code = requests[0].fields.find("code")->second;
    // Every text contains the empty one, so an empty code would make the search below meaningless.
    EXPECT_FALSE(code.empty());
    EXPECT_THAT(game.allText(), Not(HasSubstr(code))) << "the login code is never logged";
    // The second request already carries the uid from the first reply, so the configuration is
    // asked for only after the login has ended.
    EXPECT_THAT(requests[1].target, HasSubstr("&channel=wechat&device_uid=0&uid=57&"));
    EXPECT_EQ(engine::Prefs::getInt("st_key_uid"), 57);
    EXPECT_EQ(QvUtils::getConfigStrValue("marker", ""), "from the server");
    EXPECT_EQ(game.count(ready), 1);
    std::vector<std::string> local;  // the edition's own section, said before the server answers
    for (const auto& line : game.log) {
        if (line.text.starts_with("[QvCommon]:本地配置文件：")) local.push_back(line.text);
    }
    // The local section is logged once and still has its own app_id, although the server's
    // configuration is taken later.
    ASSERT_EQ(local.size(), 1u);
    EXPECT_THAT(local[0], HasSubstr(R"("app_id":"velocrest-minigame")"));
}

TEST(MiniGameTool, AStoredUserSkipsTheLogin) {
    PublisherServer server{{{"gconfig", {200, "{}"}}}};
    MiniGame game{server};
    // Stored after the driver is built and before the start, so the SDK finds the user when it
    // first looks. A login would still show in the list of requests, as the server notes those it
    // answers with a 404.
    engine::Prefs::setInt("st_key_uid", 57);
    ASSERT_TRUE(game.startAndWait());
    EXPECT_THAT(server.asked(), ElementsAre("gconfig"));
    EXPECT_THAT(server.server.requests()[0].target, HasSubstr("uid=57&game_version="));
}

TEST(MiniGameTool, ARequestThatFailsOrCannotBeReadStillEndsInOneStart) {
    // Its app_id differs from the local one, so reading that single value afterwards tells which
    // configuration won.
    const LoopbackServer::Reply good{200, R"({"app_id":"from the server"})"};
    const struct {
        const char* name;
        std::map<std::string, LoopbackServer::Reply> replies;
        const char* appId;  // the server's configuration, or the local one
    } cases[] = {
        {"login not JSON", {{"login", {200, "<html>"}}, {"gconfig", good}}, "from the server"},
        {"uid not a number",
         {{"login", {200, R"({"uid":"fifty"})"}}, {"gconfig", good}},
         "from the server"},
        {"login refused", {{"login", {500, ""}}, {"gconfig", good}}, "from the server"},
        {"configuration cut short",
         {{"login", {200, R"({"uid":5})"}}, {"gconfig", {200, "{\"a\":"}}},
         "velocrest-minigame"},
        {"configuration a list",
         {{"login", {200, R"({"uid":5})"}}, {"gconfig", {200, "[1]"}}},
         "velocrest-minigame"},
        {"nothing answers", {}, "velocrest-minigame"},
    };
    // A failed login must not stop the configuration request, and a failed configuration must
    // leave the local one in force. "[1]" is valid JSON but not an object, so it counts as a
    // failure too.
    for (const auto& each : cases) {
        // Each case has its own server and game, so the ready line is counted over one start.
        PublisherServer server{each.replies};
        MiniGame game{server};
        ASSERT_TRUE(game.startAndWait()) << each.name;
        EXPECT_THAT(server.asked(), ElementsAre("login", "gconfig")) << each.name;
        EXPECT_EQ(game.count(ready), 1) << each.name;
        EXPECT_EQ(QvUtils::getConfigStrValue("app_id", ""), each.appId) << each.name;
        EXPECT_THAT(game.driver->errors, IsEmpty()) << each.name;
    }
}

TEST(MiniGameTool, ReportsAndEventsPutEncodedValuesInTheAddress) {
    PublisherServer server{{{"login", {200, R"({"uid":"8"})"}},
                            {"gconfig", {200, "{}"}},
                            {"revent", {200, "ok"}},
                            {"rlevel", {200, "ok"}}}};
    MiniGame game{server};
    ASSERT_TRUE(game.startAndWait());
    (*QvUtils::qvTool)->sendEvent("race started&paid=1");
    (*QvUtils::qvTool)->ReportLevel("complete", 3);
    game.driver->step(1);
    const auto requests = server.server.requests();
    ASSERT_EQ(requests.size(), 4u);
    // The two go out together, so either may arrive first.
    using Request = std::ranges::range_value_t<decltype(requests)>;
    // The "&" after the method keeps one name from matching the start of a longer one. When
    // nothing matches, an empty request comes back and the checks on its target fail.
    const auto sent = [&](const std::string& method) {
        const auto found = std::ranges::find_if(requests, [&](const auto& request) {
            return request.target.find("m=" + method + "&") != std::string::npos;
        });
        return found == requests.end() ? Request{} : *found;
    };
    const auto event = sent("revent"), level = sent("rlevel");
    EXPECT_THAT(event.target, HasSubstr("m=revent&event=race%20started%26paid%3D1&qv=true"));
    // Left unencoded, the "&paid=1" in the event's name would have reached the server as a field
    // of its own.
    EXPECT_EQ(event.fields.count("paid"), 0u);
    EXPECT_THAT(level.target, HasSubstr("m=rlevel&level_id=3&status=complete&"));
}

TEST(MiniGameTool, VibratesShortOrLong) {
    PublisherServer server{{{"gconfig", {200, "{}"}}}};
    MiniGame game{server};
    ASSERT_TRUE(game.startAndWait());
    // Drops the calls made during the start, so that only the two vibrations are compared.
    game.driver->takeCalls();
    QvUtils::vibrate(services::VibrateType::Short);
    QvUtils::vibrate(services::VibrateType(7));
    std::vector<std::string> methods;
    for (const auto& call : game.driver->takeCalls()) methods.push_back(call.method);
    EXPECT_THAT(methods, ElementsAre("vibrateShort", "vibrateLong"));
}

TEST(MiniGameAgent, AVideoPaysWhenWatchedAndTellsThePlayerWhenClosedEarly) {
    PublisherServer server{{{"gconfig", {200, "{}"}}}};
    MiniGame game{server};
    ASSERT_TRUE(game.startAndWait());
    // The callbacks need an engine object as their owner, and this one lives to the end of the
    // test.
    struct Player : engine::Object {
        int paid = 0;
        std::vector<std::string> refusals;
    } player;
    const services::RewardVideoCallBack video{
        {&player, [&] { ++player.paid; }},
        {&player, [&](const std::string& message) { player.refusals.push_back(message); }}};
    QvUtils::adManager->showReardVideoAd(video);
    // Long enough for the video to play out and pay.
    game.driver->step(6);
    EXPECT_EQ(player.paid, 1);
    QvUtils::adManager->showReardVideoAd(video);
    game.driver->step(1);
    // Pressed after one second's step, before the video has been watched. The six that follow
    // would show a late payment, yet the count stays at 1.
    game.driver->press("VideoCard.buttonCloseClicked");
    game.driver->step(6);
    EXPECT_EQ(player.paid, 1);
    EXPECT_THAT(player.refusals, ElementsAre("播放完整激励视频才能获取到奖励！"));
}
