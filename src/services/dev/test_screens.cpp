/*
 * Draws button screens that call the ad, billing, analytics and cloud-save services and log or
 * show what comes back. Screens that await bridge results add handlers to the static events of
 * VantorelManager in onEnable and remove them by owner in onDisable. onGui lays out the controls
 * and runs a button's action in the pass that reports the press. Two helpers convert a cloud save
 * between 16-bit characters in bytes and UTF-8 text for the level screen.
 */
#include "services/dev/test_screens.h"

#include "engine/core/text.h"
#include "engine/platform/prefs.h"
#include "services/analytics/analytics.h"
#include "services/bridge/facades.h"
#include "services/bridge/iab.h"
#include "services/bridge/vantorel_manager.h"
#include "services/publisher/qv_ad_parame.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

// A layout of this size fills the screen; its buttons stand in one column in the middle.
constexpr Vec2 smallLayout{480, 400};
// The column is centred across the layout: (480 - 384) / 2 = 48 is left free on either side.
constexpr float columnX = 48, columnY = 40, columnWidth = 384, columnHeight = 400;

constexpr std::string_view consumable = "new_coin_6", nonConsumable = "new_coin_5";

}  // namespace

void AdmobTest::onEnable() {
    VantorelManager::mediationInterstitialClickedEvent.add(this, &AdmobTest::interstitialClicked);
}

void AdmobTest::onDisable() {
    // The event is static and outlives the screen, so the handler must be taken off here; the
    // screen is the key under which it was added.
    VantorelManager::mediationInterstitialClickedEvent.remove(this);
    DeveloperScreen::onDisable();
}

void AdmobTest::interstitialClicked(const std::string& network) {
    Log::info("Clicked: {}", network);
}

void AdmobTest::onGui() {
    layoutSize(smallLayout);
    beginColumn({columnX, columnY, columnWidth, columnHeight});
    if (button("Init")) Mediation::Init();
    if (button("Create banner")) Mediation::CreateBanner(AdPlacement::BottomCenter);
    if (button("Destroy Banner")) Mediation::DestroyBanner();
    if (button("Request Interstitial")) Mediation::RequestInterstitial();
    button("Display Interstitial");  // the mediation shows an interstitial by itself once loaded
}

void BillingTest::onEnable() {
    // The event hands over purchases and products; the lambda drops the products, which this
    // screen does not use.
    VantorelManager::queryInventorySucceededEvent.add(
        this, [this](const std::vector<Purchase>& purchases, const std::vector<SkuInfo>&) {
            inventoryLoaded(purchases);
        });
}

void BillingTest::onDisable() {
    VantorelManager::queryInventorySucceededEvent.remove(this);
    DeveloperScreen::onDisable();
}

void BillingTest::inventoryLoaded(const std::vector<Purchase>& purchases) {
    // Only the count is logged, because the purchases themselves hold tokens and signatures.
    Log::info("{}", purchases.size());
}

void BillingTest::purchaseEnded(bool success) {
    Log::info("Success: {}", success ? "True" : "False");
}

void BillingTest::onGui() {
    layoutSize(smallLayout);
    beginColumn({columnX, columnY, columnWidth, columnHeight});
    // Made anew in each pass, yet it can outlast the pass: purchaseProduct takes a copy, and
    // copies share one event behind a shared pointer. With the screen as owner, a late result does
    // not reach a screen that is gone.
    const IAB::Completion ended{
        this, [this](bool success, const std::string&) { purchaseEnded(success); }};
    if (button("Request Product Data"))
        IAB::queryInventory({std::string{consumable}, std::string{nonConsumable}});
    if (button("Purchase Consumable"))
        IAB::purchaseProduct(consumable, IAB::CONSUMABLE_PAYLOAD, ended);
    if (button("Purchase Nonconsumable"))
        IAB::purchaseProduct(nonConsumable, IAB::NON_CONSUMABLE_PAYLOAD, ended);
    if (button("Consume Product")) IAB::consumeProduct(nonConsumable);
}

// The two groups act independently, one on the width and the other on the caption: groups 1 and 2
// give 200 and "AB B". Size groups other than 0 and 1 get 300, and text groups outside 0 to 2 get
// the caption "AB Grubu".
AbButtonLook abButtonLook(int buttonSizeGroup, int buttonTextGroup) {
    const float width = buttonSizeGroup == 0 ? 150.f : buttonSizeGroup == 1 ? 200.f : 300.f;
    switch (buttonTextGroup) {
        case 1: return {width, "AB A"};
        case 2: return {width, "AB B"};
        case 0: return {width, "AB SIKINTILI"};
        default: return {width, "AB Grubu"};
    }
}

void AnalyticsDemo::start() {
    Log::info("start");
    AnalyticsBuilder& builder = *Analytics::Builder;
    // The test names must match those that onGui passes to GetGroupForABTest. Build ends the
    // chain, after the log level and the tests are set.
    builder.SetLogLevel(LogLevel::DEBUG)
        .SetAbTests({ABTest{0.2f, "buttonSize", 5}, ABTest{1.0f, "buttonText", 2}})
        .Build();
}

void AnalyticsDemo::onGui() {
    // The buttons stand 50 apart, at 20, 70, 120 and 170, which leaves a gap of 20 between rows of
    // height 30.
    constexpr float x = 10, height = 30, width = 150;
    if (button("SetUserProperty", Area{x, 20, width, height})) {
        Analytics::SetUserProperty("hodo", "safasf");
        Analytics::SetUserProperty("hede", "saf");
    }
    if (button("Log Sample Event", Area{x, 70, width, height})) {
        Analytics::LogPurchase("deneme", 5.47, "TRY");
        Analytics::LogPurchase("deneme2", 5.43, "TRY", {{"store", "garage"}});
    }
    // Asked again in each pass, so the button follows a change of group without a restart of the
    // screen.
    const AbButtonLook look = abButtonLook(Analytics::GetGroupForABTest("buttonSize"),
                                           Analytics::GetGroupForABTest("buttonText"));
    if (button(look.caption, Area{x, 120, look.width, height}))
        Analytics::LogButton("demo", "abtestbutton");
    if (button("DELETE PREFS", Area{x, 170, width, height})) {
        // This wipes every stored preference, not only those of analytics.
        engine::Prefs::deleteAll();
        Log::error("AnalyticsDemo  DeleteAll");
    }
}

void TestScene::awake() {
    QvAdParame place{&node(), 0, 400, -1, -1, 0.8f};
    QvUtils::showMoreGamesWidget(place);
}

void TestScene::onBtnClickListener() {
    // With no scene name set, the button does nothing.
    if (!startScene.empty()) Scene::load(startScene);
}

// For example, the bytes 41 00 AC 20 become U+0041 and U+20AC, the text "A€", which takes four
// bytes in UTF-8.
std::string snapshotText(std::string_view bytes) {
    std::u32string characters;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // The cast to an unsigned byte matters: where char is signed, AC would turn negative and
        // spoil the bits above it.
        const auto low = std::uint8_t(bytes[i]);
        // An odd last byte gets zero as its high half, so 41 alone still reads as "A".
        const auto high = i + 1 < bytes.size() ? std::uint8_t(bytes[i + 1]) : 0;
        // The shift binds tighter than the or: AC and 20 give 0x2000 | 0xAC = 0x20AC.
        characters.push_back(char32_t(low | high << 8));
    }
    return engine::encodeUtf8(characters);
}

// The low byte goes first, as snapshotText expects: "A€" gives 41 00 AC 20, two bytes for each
// character however long its UTF-8 form is.
std::string snapshotBytes(std::string_view text) {
    std::string bytes;
    for (const char32_t character : engine::decodeUtf8(text)) {
        bytes.push_back(char(character & 0xff));
        bytes.push_back(char(character >> 8 & 0xff));
    }
    return bytes;
}

void level::onEnable() {
    using M = VantorelManager;
    // Each add here needs its remove in onDisable. Being subscribed also makes the bridge parse
    // these payloads, which it skips while nobody listens.
    M::giftsLoadedEvent.add(this, &level::hede);
    M::requestReceivedEvent.add(this, &level::received);
    M::snapshotListUserRequestedNewSnapshotEvent.add(
        this, &level::snapshotListUserRequestedNewSnapshotEvent);
    M::snapshotListUserSelectedSnapshotEvent.add(this,
                                                 &level::snapshotListUserSelectedSnapshotEvent);
    M::loadSnapshotSucceededEvent.add(this, &level::loadSnapshotSucceededEvent);
}

// Every handler goes with the screen, so none is left behind to answer for it.
void level::onDisable() {
    using M = VantorelManager;
    M::giftsLoadedEvent.remove(this);
    M::requestReceivedEvent.remove(this);
    M::snapshotListUserRequestedNewSnapshotEvent.remove(this);
    M::snapshotListUserSelectedSnapshotEvent.remove(this);
    M::loadSnapshotSucceededEvent.remove(this);
    DeveloperScreen::onDisable();
}

void level::loadSnapshotSucceededEvent(const Snapshot& snapshot) {
    // A save without Data shows as empty text. Either way the loaded text replaces what was typed
    // into the field.
    data = snapshotText(snapshot.Data.value_or(""));
}

void level::snapshotListUserRequestedNewSnapshotEvent() {
    [[maybe_unused]] const std::string bytes = snapshotBytes(data);  // not saved anywhere yet
}

void level::onGui() {
    layoutSize(smallLayout);
    beginColumn({columnX, columnY, columnWidth, columnHeight});
    // The field returns the text as edited, so it must be stored back, or the typing would be lost
    // on the next pass.
    data = textField(data);
    filename = textField(filename);
    button("SEND");
    button("WISH");
    // Clearing removes the list altogether, so the check below ends the pass until giftsLoaded
    // brings a new one.
    if (button("CLEAR")) gifts.reset();
    button("LOAD");
    if (!gifts) return;
    for (const GiftRequest& gift : *gifts) {
        // The buttons serve as labels: their presses are ignored.
        button(fmt::format("{} {} {} {} {}", gift.ID, gift.PayLoad, enumName(gift.Type),
                           gift.SenderName, gift.SenderIconURI));
    }
}

}  // namespace services
