/*
 * Sends messages by name to the VantorelManager node and checks which typed events come out and
 * what is logged. A payload is text that is read as a flag, a number, plain text or JSON, and one
 * that cannot be read raises no event. Handlers are added together with an owning object, here a
 * Heard or a Buyer, which collects what arrives. IAB builds on the same messages: it holds a
 * waiting completion, which the results of purchases and consumptions settle.
 */
#include "engine/platform/native.h"
#include "services/bridge/iab.h"
#include "services/bridge/vantorel_manager.h"
#include "support/engine_test.h"

using services::VantorelManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Notes what each event brings, as text.
struct Heard : engine::Object {
    // One entry for each event raised, so the size also tells how often that happened.
    std::vector<std::string> values;

    // Works for an event with any argument types that fmt can print. The object registers itself
    // as the owner of the handler, which writes into it.
    template <class... Args>
    void listen(Event<Args...>& event) {
        event.add(this, [this](const Args&... args) {
            // Each argument is followed by a semicolon, so ("Busy", 7) becomes "Busy;7;". An event
            // without arguments still adds an empty line and can be counted.
            std::string line;
            ((line += fmt::format("{};", args)), ...);
            values.push_back(line);
        });
    }
};

}  // namespace

class BridgeTest : public EngineTest {
protected:
    // The node has to exist before a message can be addressed to it.
    BridgeTest() { VantorelManager::ensureExists(); }

    // Runs the engine's frames after sending, so that callers can look at the results straight
    // away.
    void send(const std::string& method, const std::string& payload) {
        engine::Native::send("VantorelManager", method, payload);
        frames();
    }

    Heard heard;
};

TEST_F(BridgeTest, TakesFortyOneMessagesOnOneKeptNode) {
    // Pins the size of the message table, so this number has to change when a message is added or
    // removed.
    EXPECT_EQ(VantorelManager::messageCount(), 41u);
    // A second call must find the existing node and not add another one.
    VantorelManager::ensureExists();
    EXPECT_EQ(Scene::root().getAllInChildren<VantorelManager>().size(), 1u);
}

TEST_F(BridgeTest, FlagsAndNumbersAreReadByTheirRules) {
    heard.listen(VantorelManager::connectivityChangedEvent);
    heard.listen(VantorelManager::mailStatusChangedEvent);
    heard.listen(VantorelManager::authenticationFailedEvent);
    // Flags compare the whole text, so "1 " and "success" are false, yet they still raise their
    // event. A number may have spaces around it, but "abc" and 99999999999, which is too large for
    // a 32-bit int, raise nothing and leave a warning each. Nine messages therefore give seven
    // values.
    const struct {
        const char *method, *payload;
    } cases[] = {
        {"connectivityChanged", "1"},
        {"connectivityChanged", "true"},
        {"connectivityChanged", "1 "},
        {"connectivityChanged", ""},
        {"mailStatus", "Success"},
        {"mailStatus", "success"},
        {"authenticationFailed", " -3 "},
        {"authenticationFailed", "abc"},
        {"authenticationFailed", "99999999999"},
    };
    for (const auto& each : cases) send(each.method, each.payload);
    EXPECT_THAT(heard.values,
                ElementsAre("true;", "false;", "false;", "false;", "true;", "false;", "-3;"));
    EXPECT_EQ(takeLog(engine::LogLevel::warning).size(), 2u);
}

TEST_F(BridgeTest, AFailedPurchaseTakesItsResultAndItsResponseAsTextOrNumber) {
    heard.listen(VantorelManager::purchaseFailedEvent);
    send("purchaseFailed", R"({"result":"Item unavailable","response":7})");
    send("purchaseFailed", R"({"result":"Busy","response":"7"})");
    // A response that is missing or is not a number drops the whole message, so the last two add
    // nothing.
    send("purchaseFailed", R"({"result":"No code"})");
    send("purchaseFailed", R"({"result":"Bad code","response":"seven"})");
    EXPECT_THAT(heard.values, ElementsAre("Item unavailable;7;", "Busy;7;"));
}

TEST_F(BridgeTest, EachMessageRaisesItsOwnEventAndNothingWhenIgnored) {
    Heard succeeded, loaded;
    succeeded.listen(VantorelManager::incrementAchievementSucceededEvent);
    heard.listen(VantorelManager::incrementAchievementFailedEvent);
    // This message is accepted but ignored. Were its event raised, there would be an entry here
    // even without arguments.
    loaded.listen(VantorelManager::mediationRewardedLoadedEvent);
    send("incrementAchievementFailed", "speed_demon");
    send("mediationRewardedLoaded", "");
    EXPECT_THAT(heard.values, ElementsAre("speed_demon;"));
    EXPECT_THAT(succeeded.values, IsEmpty());
    EXPECT_THAT(loaded.values, IsEmpty());
}

TEST_F(BridgeTest, AnInventoryIsLoggedOnlyWhenHeardAndWithoutItsSecrets) {
    const std::string inventory =
        R"({"purchases":[{"productId":"vlt.premiumcase","purchaseToken":"tok-123",)"
        R"("signature":"sig-456"}]})";
    // Nobody listens yet, so there must be no log line.
    send("queryInventorySucceeded", inventory);
    EXPECT_THAT(takeLog(engine::LogLevel::info), IsEmpty());

    std::vector<std::string> products;
    // Starts at a value that the payload cannot give, so the zero below shows that the handler
    // ran.
    std::size_t skuCount = 99;
    VantorelManager::queryInventorySucceededEvent.add(
        &heard, [&](const std::vector<services::Purchase>& purchases,
                    const std::vector<services::SkuInfo>& skus) {
            for (const auto& purchase : purchases) products.push_back(purchase.productId);
            skuCount = skus.size();
        });
    send("queryInventorySucceeded", inventory);
    EXPECT_THAT(products, ElementsAre("vlt.premiumcase"));
    EXPECT_EQ(skuCount, 0u) << "no skus key gives an empty list";
    const auto lines = takeLog(engine::LogLevel::info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::StartsWith("JSON: "));
    EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr("tok-123")));
    EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr("sig-456")));
}

TEST_F(BridgeTest, EverySecretOfAReceiptIsBlankedInTheLogAndTheRestKept) {
    // The store's receipt as it is copied whole into originalJson, which carries the token too.
    const auto receipt = [](const std::string& n) {
        // This copy is stored as text inside originalJson, where blanking the outer purchaseToken
        // does not reach. That is why the whole of originalJson has to be blanked.
        const engine::Json original = {
            {"orderId", "GPA." + n}, {"productId", "vlt.coins" + n}, {"purchaseToken", "tok-" + n}};
        return engine::Json{{"packageName", "com.velocrest"},
                            {"orderId", "GPA." + n},
                            {"productId", "vlt.coins" + n},
                            {"developerPayload", "consume"},
                            {"type", "inapp"},
                            {"purchaseTime", 1772366400000},
                            {"purchaseState", 0},
                            {"purchaseToken", "tok-" + n},
                            {"signature", "sig-" + n},
                            {"originalJson", engine::dumpJson(original)}};
    };
    // An empty handler is enough: the inventory is logged only when someone listens.
    VantorelManager::queryInventorySucceededEvent.add(&heard, [](const auto&, const auto&) {});
    // Two receipts show that the blanking goes beyond the first purchase.
    const engine::Json inventory = {{"purchases", {receipt("1"), receipt("2")}},
                                    {"skus", engine::Json::array()}};
    send("queryInventorySucceeded", engine::dumpJson(inventory));

    const auto lines = takeLog(engine::LogLevel::info);
    ASSERT_EQ(lines.size(), 1u);
    for (const char* secret : {"tok-", "sig-"}) EXPECT_THAT(lines[0], Not(HasSubstr(secret)));
    // Parsing what follows the prefix shows that the line is still valid JSON after the blanking.
    const auto logged = engine::parseJson(lines[0].substr(std::string("JSON: ").size()));
    ASSERT_TRUE(logged) << lines[0];
    ASSERT_EQ((*logged)["purchases"].size(), 2u);
    for (const auto& purchase : (*logged)["purchases"]) {
        for (const char* secret : {"purchaseToken", "signature", "originalJson"})
            EXPECT_EQ(purchase[secret], "***") << secret;
        for (const char* kept : {"packageName", "orderId", "productId", "purchaseTime"})
            EXPECT_NE(purchase[kept], "***") << kept;
    }
    EXPECT_EQ((*logged)["purchases"][1]["productId"], "vlt.coins2");
}

TEST_F(BridgeTest, BadPayloadsAreDroppedAndTheNextMessageWorks) {
    std::vector<services::Purchase> bought;
    VantorelManager::purchaseSucceededEvent.add(
        &heard, [&](const services::Purchase& purchase) { bought.push_back(purchase); });
    // The brackets are balanced, so this is well-formed JSON that can be refused only for its
    // depth.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // Besides broken text and values that are not objects, these include fields of the wrong type,
    // a time too large for an integer and a purchase state out of range. Each of the nine leaves
    // one warning.
    for (const std::string& bad :
         {std::string{}, std::string{"{\"productId\":"}, std::string{"[]"}, std::string{"null"},
          std::string{R"({"productId":5})"}, std::string{R"({"purchaseTime":"soon"})"},
          std::string{R"({"purchaseTime":1e300})"}, std::string{R"({"purchaseState":9})"}, deep}) {
        send("purchaseSucceeded", bad);
    }
    // A null field counts as absent, so this record is complete enough to be delivered.
    send("purchaseSucceeded", R"({"productId":"vlt.starter_pack","purchaseTime":null})");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].productId, "vlt.starter_pack");
    EXPECT_EQ(bought[0].developerPayload, "") << "no payload: a consumable";
    EXPECT_EQ(takeLog(engine::LogLevel::warning).size(), 9u);

    std::size_t gifts = 0;
    VantorelManager::giftsLoadedEvent.add(
        &heard, [&](const std::vector<services::GiftRequest>& list) { gifts = list.size(); });
    // One bad element drops the whole list, while an element that merely lacks a field is
    // accepted. The single warning shows that the first message was the one dropped.
    send("giftsLoaded", R"([{"ID":"1","Type":1},null])");
    send("giftsLoaded", R"([{"ID":"1","Type":1},{"ID":"2"}])");
    EXPECT_EQ(gifts, 2u);
    EXPECT_EQ(takeLog(engine::LogLevel::warning).size(), 1u);
}

TEST_F(BridgeTest, HandlersShareOneRecordAndRunInTheirOrder) {
    // The addresses are only compared and not read through, so the record need not outlive the
    // handlers' calls.
    std::vector<const services::Purchase*> seen;
    Heard second;
    VantorelManager::purchaseSucceededEvent.add(
        &heard, [&](const services::Purchase& purchase) { seen.push_back(&purchase); });
    VantorelManager::purchaseSucceededEvent.add(
        &second, [&](const services::Purchase& purchase) { seen.push_back(&purchase); });
    send("purchaseSucceeded", R"({"productId":"a"})");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST(BridgeRecords, ReadWhatIsThereAndLeaveTheRestEmpty) {
    using engine::JsonReader;
    const auto snapshot = [](const char* text) {
        return JsonReader::parse(text, "test").as<services::Snapshot>();
    };
    // Empty data is a present, empty string, while a missing key gives no value at all; code that
    // reads a snapshot can tell the two apart. Text that is not Base64 throws.
    EXPECT_EQ(snapshot(R"({"Data":""})").Data, std::string{});
    EXPECT_EQ(snapshot(R"({"Data":"aGk="})").Data, std::string{"hi"});
    EXPECT_EQ(snapshot(R"({"Metadata":{"Name":"slot"}})").Data, std::nullopt);
    EXPECT_THROW(snapshot(R"({"Data":"???"})"), engine::DataError);
    // An unlisted state is kept as its number here, unlike the purchase state 9 that drops its
    // message.
    const auto quest = JsonReader::parse(R"({"state":9})", "test").as<services::Quest>();
    EXPECT_EQ(int(quest.stateEnum()), 9);
}

class BridgePurchases : public BridgeTest {
protected:
    // Stands for whoever starts a purchase. Its completion names the buyer as owner, which ties
    // the callback to the buyer's lifetime.
    struct Buyer : engine::Object {
        std::vector<std::string> results;
        services::IAB::Completion completion() {
            return {this, [this](bool success, const std::string& message) {
                        // Joins the outcome and the message, so a success without a message reads
                        // "true:".
                        results.push_back(fmt::format("{}:{}", success, message));
                    }};
        }
    };
};

TEST_F(BridgePurchases, ACompletionRunsOnceAndAStrayResultPaysNobody) {
    Buyer first, second;
    services::IAB::purchaseProduct("coins", "consume", first.completion());
    // A new purchase takes the place of the one still waiting, so the first buyer hears nothing
    // from here on.
    services::IAB::purchaseProduct("tickets", "consume", second.completion());
    EXPECT_TRUE(services::IAB::isWaiting());
    // The payload "consume" marks a consumable: the purchase is paid but completes only when its
    // consumption is reported.
    send("purchaseSucceeded", R"({"productId":"tickets","developerPayload":"consume"})");
    EXPECT_THAT(second.results, IsEmpty()) << "a consumable waits for its consumption";
    send("consumePurchaseSucceeded", R"({"productId":"tickets"})");
    // The completion has already been used, so this repeat and the late failure after it find
    // nobody waiting.
    send("consumePurchaseSucceeded", R"({"productId":"tickets"})");
    send("purchaseFailed", R"({"result":"late","response":1})");
    EXPECT_THAT(first.results, IsEmpty());
    EXPECT_THAT(second.results, ElementsAre("true:"));
    EXPECT_FALSE(services::IAB::isWaiting());
}

TEST_F(BridgePurchases, EachResultCompletesInItsOwnWay) {
    // The developerPayload of the result decides, not the one passed when buying: "nonconsume"
    // completes at once although the purchase was started with "consume". A failed purchase passes
    // on its result text, while a failed consumption passes no message.
    const struct {
        const char *method, *payload, *expected;
    } cases[] = {
        {"purchaseSucceeded", R"({"developerPayload":"nonconsume"})", "true:"},
        {"purchaseFailed", R"({"result":"Declined","response":3})", "false:Declined"},
        {"consumePurchaseFailed", "oops", "false:"},
    };
    for (const auto& each : cases) {
        Buyer buyer;
        services::IAB::purchaseProduct("id", "consume", buyer.completion());
        // An empty completion does not push out the buyer who is waiting, which is why the results
        // below still arrive.
        services::IAB::purchaseProduct("id", "consume", {});
        send(each.method, each.payload);
        EXPECT_THAT(buyer.results, ElementsAre(each.expected)) << each.method;
    }
}

TEST_F(BridgePurchases, AResultNeverReachesABuyerThatIsGone) {
    auto gone = std::make_unique<Buyer>();
    services::IAB::purchaseProduct("id", "nonconsume", gone->completion());
    // Destroys the owner while its purchase is pending. The result must then end the waiting
    // without calling back into the buyer.
    gone.reset();
    send("purchaseSucceeded", R"({"developerPayload":"nonconsume"})");
    EXPECT_FALSE(services::IAB::isWaiting());
}
