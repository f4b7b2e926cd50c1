#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/developer_screen.h"
#include "services/bridge/records.h"

// Screens of plain buttons with which a developer works the maker's services by hand. Nothing in
// the game opens them: each lives in a scene of its own.

namespace services {

/// Ad mediation: start it, show and take down the banner, ask for an interstitial.
class AdmobTest : public engine::ui::DeveloperScreen {
private:
    void onEnable() override;
    void onDisable() override;
    void onGui() override;
    void interstitialClicked(const std::string& network);
};

/// Purchases: ask the store for two products, buy one of each kind, consume one.
class BillingTest : public engine::ui::DeveloperScreen {
private:
    void onEnable() override;
    void onDisable() override;
    void onGui() override;
    void inventoryLoaded(const std::vector<Purchase>& purchases);
    void purchaseEnded(bool success);
};

/// The maker's event log and A/B tests, and a button that wipes the preferences.
class AnalyticsDemo : public engine::ui::DeveloperScreen {
private:
    void start() override;
    void onGui() override;
};

/// The publisher's more-games widget, and a way back to the start of the game.
class TestScene : public engine::Component {
public:
    std::string startScene;  // the game's first scene

    void onBtnClickListener();

private:
    void awake() override;
};

/// The width and caption of the A/B button for a device in these groups of the two tests.
struct AbButtonLook {
    float width;
    std::string caption;
};
AbButtonLook abButtonLook(int buttonSizeGroup, int buttonTextGroup);

/// The text kept in a cloud save: its bytes two at a time, low byte first, as 16-bit characters
/// written out in UTF-8. A last odd byte stands alone as a character of its own.
std::string snapshotText(std::string_view bytes);
/// The bytes of a text as `snapshotText` reads them.
std::string snapshotBytes(std::string_view text);

/// Gifts and cloud saves: lists the gifts that the bridge reports and shows the loaded save.
class level : public engine::ui::DeveloperScreen {
public:
    const std::optional<std::vector<GiftRequest>>& giftList() const { return gifts; }
    const std::string& savedText() const { return data; }

    void hede(const std::vector<GiftRequest>& requests) { gifts = requests; }
    void received() {}
    void snapshotListUserRequestedNewSnapshotEvent();
    void snapshotListUserSelectedSnapshotEvent(const SnapshotMetadata&) {}
    void loadSnapshotSucceededEvent(const Snapshot& snapshot);

private:
    void onEnable() override;
    void onDisable() override;
    void onGui() override;

    std::optional<std::vector<GiftRequest>> gifts;
    std::string data;
    std::string filename = "save1";
};

}  // namespace services
